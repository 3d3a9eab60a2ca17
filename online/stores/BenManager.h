#pragma once
// Whether the player is shut out of chat and activities by the ban counter, how long for, and the
// warning popups when a block arrives.

#include <string>

#include "platform/data/DateTime.h"

namespace brisora {

class BenManager {
 public:
  static BenManager& Instance();

  // Seconds of the ban window for a counter; 0 below 8.
  static int WindowSeconds(int benCount);
  // The duration text of the popup ("3" + text of "word_min", ...); empty below 8.
  static std::string DurationText(int benCount);

  // Banned now by the device clock.
  bool CheckBen() const;
  bool CheckBenAt(platform::data::DateTime now) const;
  int RemainSec(platform::data::DateTime now) const;
  void CheckBenPopup() const;

 private:
  static std::string AvatarName();
};

}  // namespace brisora
