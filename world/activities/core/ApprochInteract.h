#pragma once
// Base of the interaction spots: a trigger area on the spot's object and a button panel. Only the
// own avatar's position marker (tag "CharacterPosition") entering or leaving the area counts;
// most kinds refuse a banned player. ShowPanel (the auto-hide kinds) hides the panel again after
// 3 s; the panel hides with the spot's object. Subclasses override the virtual operations; the
// panel's button calls OnClickedInteraction.

#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "platform/physics/TriggerReceiver2D.h"
#include "platform/render/Sprite.h"
#include "world/activities/core/ApprochInteractType.h"

namespace brisora {
namespace world {
class Character;
}

class ApprochInteract : public platform::Component, public platform::physics::TriggerReceiver2D {
 public:
  static constexpr const char* kMarkerTag = "CharacterPosition";
  static constexpr int kMarkerLayer = 9;  // "CharPosition", the marker's layer
  static constexpr float kPanelSeconds = 3.0f;

  platform::Weak<platform::GameObject> interactionUIPanel;
  ApprochInteractType approchInteractType = ApprochInteractType::CHAIR;
  std::string labelKey;  // the text key the button shows
  std::shared_ptr<platform::render::Sprite> buttonSprite;  // shown by the button in place of its text

  // Creation contract: InitApprochInteract, ActiveInteract(false), then the type.
  void Create(ApprochInteractType type);

  virtual void InitApprochInteract() {}
  virtual void ActiveInteract(bool active) { SetPanel(active); }
  virtual bool CheckAbleToInteraction() { return false; }
  virtual void UpdateInteractState() {}
  virtual void OnClickedInteraction() {}

  bool panelShown() const;
  // A spot whose object hides (an egg taken, a hunt's object gone) drops its panel: it is not
  // offered again until the own avatar enters anew.
  void OnDisable() override;
  void OnTriggerEnter2D(platform::physics::Collider2D& other) override;
  void OnTriggerExit2D(platform::physics::Collider2D& other) override;

  // The avatar whose marker `other` is, when it is this client's own avatar.
  static world::Character* OwnAvatarOf(const platform::physics::Collider2D& other);
  // Banned from world actions: the warning popup opens and the answer is true.
  static bool RefuseBanned();
  static bool Banned();

 protected:
  // Whether entry asks the ban test (the garden flower and the tutorial egg do not).
  virtual bool AsksBan() const { return true; }
  virtual void EnterOwnAvatar();
  virtual void ExitOwnAvatar() { ActiveInteract(false); }
  void SetPanel(bool active);
  // Shows the panel and restarts the 3 s auto-hide.
  void ShowPanelForAWhile();
  platform::Routine ProcessDuractionPanel();
  // The own avatar's command path, for the spots that start activities.
  static world::Character* MyCharacter();
};

}  // namespace brisora
