#pragma once
// Keeps the picture being edited: Save() collects every object in the picture (pool order, kind
// by kind) and the background into `data` and stores its JSON under the setting "StudioData";
// a restore places stickers, speech bubbles and frames at once, sets the background, then renders
// the avatar images one after another (after the renderer is idle) and finally puts every
// restored object back at its stored sibling position. Records beyond a pool's size are dropped;
// an unreadable stored text restores nothing.

#include <string>
#include <vector>

#include "avatar/capture/CharacterCaptureCamera.h"
#include "studio/objects/StudioBackground.h"
#include "studio/objects/StudioObject.h"
#include "studio/records/StudioSaveData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"

namespace brisora {

class StudioSave : public platform::Behaviour<StudioSave> {
 public:
  StudioSave() = default;
  StudioSave(const StudioSave&) = delete;

  using Objects = std::vector<platform::Weak<StudioObject>>;
  static constexpr const char* kSettingKey = "StudioData";

  platform::Weak<CharacterCaptureCamera> characterCaptureCamera;  // scene
  platform::Event<> OnSaveCompleteEvent;
  platform::Event<> OnLoadCompleteEvent;

  const StudioSaveData& Data() const { return data_; }
  bool IsRestoring() const { return restoring_; }

  void Init(Objects stickerObjectPool, Objects speechBubblePool, Objects characterImagePool, Objects framePool,
            StudioBackground* studioBackground);
  void Save();
  void LoadEdtingData();
  void SetData(const StudioSaveData& record);

  // The picture as a record, without storing it.
  StudioSaveData Collect() const;

 private:
  void Load();
  template <class Record>
  void Place(const std::vector<Record>& records, const Objects& pool, const char* kind);
  platform::Routine LoadCharacters();
  void Remember(StudioObject* obj, int siblingIndex);

  StudioSaveData data_;
  Objects stickerObjectPool_, speechBubblePool_, characterImagePool_, framePool_;
  platform::Weak<StudioBackground> studioBackground_;
  std::vector<platform::Weak<StudioObject>> spawnedStudioObjectList_;
  std::vector<int> spawnedSiblingIndexList_;
  bool restoring_ = false;
};

}  // namespace brisora
