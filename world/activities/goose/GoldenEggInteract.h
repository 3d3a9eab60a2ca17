#pragma once
// The golden egg's spot: offered to the own avatar (not banned) while the egg is out; a click
// claims it for the local player. Auto-hides after 3 s; the button reads "Take the egg".

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "world/activities/core/ApprochInteract.h"

namespace brisora {

class GoldenEgg;
class GoldenGooseManager;

class GoldenEggInteract : public platform::Behaviour<GoldenEggInteract, ApprochInteract> {
 public:
  static constexpr const char* kLabelKey = "word_take_egg";

  platform::Weak<GoldenEgg> goldenEgg;
  platform::Weak<GoldenGooseManager> manager;

  void Awake() override;
  bool CheckAbleToInteraction() override;
  void ActiveInteract(bool active) override;
  void UpdateInteractState() override { ActiveInteract(false); }
  void OnClickedInteraction() override;
};

}  // namespace brisora
