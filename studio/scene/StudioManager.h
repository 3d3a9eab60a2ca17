#pragma once
// The studio scene's root. It starts the studio behind the BLOCK panel (pose pictures first, then
// the lists, the pools, the avatar list and the picture being edited), resets the picture on
// request, rebuilds a picture from a record, and on the way back to the lobby stores the picture
// before the switch and asks for an automatic advertisement.

#include <functional>
#include <string_view>

#include "avatar/capture/CharacterCaptureCamera.h"
#include "avatar/items/ChoicePopup.h"
#include "studio/editing/StudioObjectScaler.h"
#include "studio/editing/StudioObjectUIMouse.h"
#include "studio/lists/NoticeBar.h"
#include "studio/lists/StudioListUIContainer.h"
#include "studio/objects/CharacterImageSpawner.h"
#include "studio/objects/FrameSpawner.h"
#include "studio/objects/SpeechBubbleSpawner.h"
#include "studio/objects/StickerSpawner.h"
#include "studio/objects/StudioBackground.h"
#include "studio/save/StudioSave.h"
#include "studio/scene/StudioCanvasContainer.h"
#include "studio/slots/StudioSlotDataContainer.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"

namespace brisora {

class StudioManager : public platform::Behaviour<StudioManager> {
 public:
  StudioManager() = default;
  StudioManager(const StudioManager&) = delete;

  using MoveScene = std::function<void(std::string_view)>;

  platform::Weak<StudioSave> studioSave;                            // scene
  platform::Weak<StudioListUIContainer> studioListUIContainer;      // scene
  platform::Weak<CharacterCaptureCamera> characterCaptureCamera;    // scene
  platform::Weak<StudioCanvasContainer> studioCanvasContainer;      // scene
  platform::Weak<StickerSpawner> stickerSpawner;                    // scene
  platform::Weak<SpeechBubbleSpawner> speechBubbleSpawner;          // scene
  platform::Weak<CharacterImageSpawner> characterImageSpawner;      // scene
  platform::Weak<FrameSpawner> frameSpawner;                        // scene
  platform::Weak<StudioBackground> studioBackground;                // scene
  platform::Weak<StudioObjectScaler> studioObjectScaler;            // scene
  platform::Weak<StudioObjectUIMouse> studioObjectUIMouse;          // scene
  platform::Weak<ChoicePopup> choicePopup;                          // scene
  platform::Weak<NoticeBar> noticeBar;                              // scene
  MoveScene moveScene;                                              // scene
  StudioSlotDataContainer studioSlotDataContainer;

  static StudioManager* Instance();
  // True once the start-up sequence has lowered the BLOCK panel.
  bool IsStarted() const { return started_; }

  void OnClickReset();
  void ResetStudio();
  void Load(const StudioSaveData& studioSaveData);
  // Restores the slot's composition into the editor; an empty slot does nothing.
  void LoadSlot(int index);
  // Stores the picture (and the edit record) in slot `index` with a preview of the screen drawn
  // without the studio's controls, then calls `done`. False (and no call) while a capture runs.
  bool SaveSlot(int index, std::function<void()> done = {});
  bool IsSavingSlot() const { return savingSlot_; }
  void ToLobby();
  void OnFailSpawnObjectCallback();

  void Start() override;
  void OnDestroy() override;

 private:
  platform::Routine StartUp();
  platform::Routine SlotCapture(int index, std::function<void()> done);
  void DressPoseAvatar();
  platform::Routine EnsurePortraits();
  std::vector<StudioObjectPool*> Pools() const;

  bool started_ = false;
  bool savingSlot_ = false;
  bool portraitsDone_ = false;
  platform::SubscriptionSet spawnFails_;
};

}  // namespace brisora
