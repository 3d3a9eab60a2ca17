#pragma once
// The avatar of the customisation scene: dressed from the selected slot, every change mirrored into
// the slot list, and the outfit from the scene's start (or last save) kept for leaving unsaved.

#include "records/avatar/CharacterData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

class CharacterDirection;
class PoseAnimManager;

class CustomCharacter : public platform::Behaviour<CustomCharacter> {
 public:
  platform::Weak<brisora::CharacterDirection> characterDirection;
  platform::Weak<brisora::PoseAnimManager> poseAnimManager;
  platform::Weak<platform::ui::RectTransform> characterPositionUI;
  bool isInit = false;

  brisora::CharacterDirection* CharacterDirection() const { return characterDirection.get(); }
  brisora::PoseAnimManager* PoseAnimManager() const { return poseAnimManager.get(); }
  void BeforeCharacterData(const CharacterData& data) { beforeCharacterData_ = CharacterData(data); }
  const CharacterData& BeforeData() const { return beforeCharacterData_; }

  void Init();
  void Release();
  // The selected slot's list entry becomes a copy of the front rig's record.
  void RestoreCharacterData();
  // The selected slot's list entry becomes a copy of the before-outfit.
  void SetBeforeCharacterData();
  // Default outfit keeping the before-outfit's heart count, on both rigs.
  void ResetCharacterCody();

 private:
  void PlaceAvatar();
  CharacterData beforeCharacterData_;
  platform::Subscription codyChanged_;
};

}  // namespace brisora
