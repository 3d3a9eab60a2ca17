#pragma once
// The tutorial's egg, seen only on this device: fades in when shown and hides itself 10 s later
// unless picked up; picking it up pays 50 coins (5 icons of 10 fly to the counter) once.

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

namespace brisora::world {

class EggForTutorial : public platform::Behaviour<EggForTutorial> {
 public:
  static constexpr int kCoins = 50;
  static constexpr int kIcons = 5;
  static constexpr float kShowSeconds = 10.0f;
  static constexpr float kFadeSeconds = 0.25f;

  float alpha = 0;

  void InitEgg();
  void ActiveEgg(bool show);
  bool shown() const;
  void GetEgg();

 private:
  platform::Routine FadeIn();
  platform::Routine HideLater();
};

}  // namespace brisora::world
