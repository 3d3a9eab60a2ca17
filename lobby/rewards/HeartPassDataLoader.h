#pragma once
// The heart pass's rules and claimed list: the claimed steps are the user record's
// "clearHeartPass", step indexes joined by "/" in claiming order.

#include <string>
#include <string_view>

#include "lobby/rewards/HeartPassSetting.h"

namespace brisora {

class HeartPassDataLoader {
 public:
  static constexpr int kNoTarget = 1000;

  static bool CheckReceiveReward(std::string_view clearHeartPass, int idx);
  // The signed-in player's claimed list.
  static bool CheckReceiveReward(const HeartPassData& step);
  // Appends the step to the claimed list and saves it.
  static void ReceiveReward(const HeartPassData& step);
  static std::string Appended(std::string_view clearHeartPass, int idx);

  // The look of step `i` with `hearts` received.
  static ResultType Look(const HeartPassSetting& setting, int i, int hearts, bool claimed);
  // The bar of step `i`: from the previous goal to its own (the first from 0), in 0..1.
  static float Fill(const HeartPassSetting& setting, int i, int hearts);
  // The first step still in progress (step 0 never counts), or kNoTarget.
  static int TargetPanel(const HeartPassSetting& setting, int hearts);
  // The horizontal scroll position (0..1) that shows the target panel.
  static float ScrollFor(int target, int panelCount, float visibleWidth, float contentWidth);
};

}  // namespace brisora
