#pragma once
// The chain of pop groups: each group (a pop of three, a blast, a smash) adds one to the chain, the
// second and later groups score their chain points, every power-up button charges by the chain's
// length, and the chain ends 3 s after its last group. Groups less than 2 s apart also climb the
// super-combo ladder, whose step colours the combo text. From the second group on the chain's
// number shows; its hide comes with the chain's end.

#include <vector>

#include "platform/core/Event.h"

namespace brisora {

class ArrangeBoxItem;
class ArrangeBoxScore;

class ArrangeBoxCombo {
 public:
  static constexpr float kChainSeconds = 3;
  static constexpr float kSuperComboSeconds = 2;

  explicit ArrangeBoxCombo(ArrangeBoxScore& score) : score_(score) {}

  std::vector<ArrangeBoxItem*> arrangeBoxItems;  // the power-up buttons
  platform::Event<int> OnShowCombo;               // the chain's number, from 2 on
  platform::Event<> OnHideCombo;

  int ComboCount() const { return comboCount; }
  int SuperComboCount() const { return superComboCount; }
  bool IsSuperCombo() const { return isSuperCombo; }

  void AddCombo();
  void Tick(float dt);

 private:
  void AddSuperCombo();
  void ResetSuperCombo();

  ArrangeBoxScore& score_;
  int comboCount = 0;
  float comboOverSecond = 0;
  bool resetRunning_ = false;
  int superComboCount = 0;
  bool isSuperCombo = false;
};

}  // namespace brisora
