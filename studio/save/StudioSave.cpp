/*
 * Gathers the objects in the picture into one record, stores it as JSON, and rebuilds the picture
 * from such a record. Saving completes in one call. Loading places stickers, bubbles, frames and
 * background at once, then leaves the avatars to a coroutine that spans frames. Both directions
 * work on the pools given to Init, so that call comes first. Sibling positions are collected
 * during placing and applied only when the last avatar is done.
 */
#include "studio/save/StudioSave.h"

#include <algorithm>

#include "studio/objects/CharacterImage.h"
#include "studio/objects/SpeechBubble.h"
#include "studio/objects/Sticker.h"
#include "studio/objects/StudioFrame.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/data/Settings.h"

namespace brisora {

namespace {

// Filters by type and by the object's own active flag, keeping pool order.
template <class T>
std::vector<T*> InPicture(const StudioSave::Objects& pool) {
  std::vector<T*> out;
  for (const auto& weak : pool)
    if (auto* obj = dynamic_cast<T*>(weak.get()); obj && obj->gameObject()->activeSelf()) out.push_back(obj);
  return out;
}

template <class Record>
Record Placement(const StudioObject& obj, StudioObjectType type) {
  Record r;
  // Assigns only the base part of the record; the kind's own fields are filled in by the caller.
  static_cast<StudioObjectData&>(r) = obj.GetData();
  r.studioObjectType = type;
  return r;
}

}  // namespace

void StudioSave::Init(Objects stickerObjectPool, Objects speechBubblePool, Objects characterImagePool,
                      Objects framePool, StudioBackground* studioBackground) {
  stickerObjectPool_ = std::move(stickerObjectPool);
  speechBubblePool_ = std::move(speechBubblePool);
  characterImagePool_ = std::move(characterImagePool);
  framePool_ = std::move(framePool);
  studioBackground_ = studioBackground;
}

// Lists follow pool order, not drawing order; each record's siblingIndex holds the latter.
StudioSaveData StudioSave::Collect() const {
  StudioSaveData out;
  for (Sticker* s : InPicture<Sticker>(stickerObjectPool_)) {
    StickerData r(s->GetData());
    r.studioObjectType = StudioObjectType::STICKER;
    r.index = s->Index();
    if (LocalPathImage* loader = s->GetLocalPathImage()) r.path = loader->Path();
    out.studioObjectDataList.push_back(std::move(r));
  }
  for (SpeechBubble* b : InPicture<SpeechBubble>(speechBubblePool_)) {
    auto r = Placement<SpeechBubbleData>(*b, StudioObjectType::SPEECH_BUBBLE);
    if (platform::ui::InputField* field = b->InputField()) r.bubbleText = field->text();
    r.index = b->Index();
    out.speechBubbleDataList.push_back(std::move(r));
  }
  for (StudioFrame* f : InPicture<StudioFrame>(framePool_)) {
    auto r = Placement<FrameData>(*f, StudioObjectType::FRAME);
    r.index = f->Index();
    r.path = f->Path();
    out.frameDataList.push_back(std::move(r));
  }
  for (CharacterImage* c : InPicture<CharacterImage>(characterImagePool_)) {
    auto r = Placement<CharacterImageData>(*c, StudioObjectType::CHARACTER_IMAGE);
    r.index = 0;
    r.characterPose = c->PoseName();
    r.characterData = c->GetCharacterData();
    out.characterImageDataList.push_back(std::move(r));
  }
  // Without a background object the record keeps its defaults, index 1 and no path.
  BackgroundImageData background;
  if (StudioBackground* bg = studioBackground_.get()) background = {bg->Index(), bg->ImagePath()};
  out.backgroundImageData = background;
  return out;
}

// The event is raised last, so listeners find the new data already in the settings.
void StudioSave::Save() {
  data_ = Collect();
  platform::data::Settings& settings = platform::data::Settings::Instance();
  settings.SetString(kSettingKey, data_.ToJson());
  settings.Save();
  OnSaveCompleteEvent.Invoke();
}

// Missing or unreadable text returns before Load, so data_ and the picture stay as they are and
// OnLoadCompleteEvent is not raised.
void StudioSave::LoadEdtingData() {
  const std::string text = platform::data::Settings::Instance().GetString(kSettingKey);
  if (text.empty()) return;
  auto record = StudioSaveData::FromJson(text);
  if (!record.ok()) {
    platform::Log::Warning("studio: stored picture unreadable, starting empty: " + record.error());
    return;
  }
  data_ = record.value();
  Load();
}

void StudioSave::SetData(const StudioSaveData& record) {
  data_ = StudioSaveData(record);
  Load();
}

// The two lists run in parallel: entry i of one belongs to entry i of the other, so they are
// filled and cleared together.
void StudioSave::Remember(StudioObject* obj, int siblingIndex) {
  spawnedStudioObjectList_.emplace_back(obj);
  spawnedSiblingIndexList_.push_back(siblingIndex);
}

// Record i goes to pool slot i. With 25 records and 20 slots, the last 5 are dropped with a
// warning. A slot already in the picture is skipped along with its record, so a full restore needs
// emptied pools.
template <class Record>
void StudioSave::Place(const std::vector<Record>& records, const Objects& pool, const char* kind) {
  if (records.size() > pool.size())
    platform::Log::Warning(std::string("studio: ") + std::to_string(records.size() - pool.size()) + " " + kind +
                           " records beyond the pool dropped");
  const size_t n = std::min(records.size(), pool.size());
  for (size_t i = 0; i < n; ++i) {
    StudioObject* obj = pool[i].get();
    if (!obj || obj->InPicture()) continue;
    // SetActive moves the object to the layer's origin, so it must come before SetData, which sets
    // the saved position.
    obj->SetActive();
    obj->SetData(records[i]);
    // Comes after SetData, once the saved scale, possibly mirrored, is in place.
    if (auto* bubble = dynamic_cast<SpeechBubble*>(obj)) bubble->TextFlip();
    Remember(obj, records[i].siblingIndex);
  }
}

// Returning from here does not mean the load is finished: restoring_ stays true until
// LoadCharacters ends.
void StudioSave::Load() {
  restoring_ = true;
  spawnedStudioObjectList_.clear();
  spawnedSiblingIndexList_.clear();
  Place(data_.studioObjectDataList, stickerObjectPool_, "sticker");
  Place(data_.speechBubbleDataList, speechBubblePool_, "speech bubble");
  Place(data_.frameDataList, framePool_, "frame");
  // A record without a background falls back to catalogue picture 1.
  if (StudioBackground* bg = studioBackground_.get()) bg->SetBackground(data_.backgroundImageData.value_or(BackgroundImageData{}));
  StartCoroutine(LoadCharacters());
}

platform::Routine StudioSave::LoadCharacters() {
  // Holds the avatars back while the capture camera is busy; with no camera there is no wait.
  co_await platform::WaitWhile([this] {
    CharacterCaptureCamera* cam = characterCaptureCamera.get();
    return cam && cam->IsRunning();
  });
  const auto& records = data_.characterImageDataList;
  if (records.size() > characterImagePool_.size())
    platform::Log::Warning("studio: avatar records beyond the pool dropped");
  const size_t n = std::min(records.size(), characterImagePool_.size());
  for (size_t i = 0; i < n; ++i) {
    auto* image = dynamic_cast<CharacterImage*>(characterImagePool_[i].get());
    if (!image || image->InPicture()) continue;
    const CharacterImageData record = records[i];
    image->SetActive();
    image->SetCharacter(record.characterData,
                        record.characterPose.empty() ? CharacterImage::kDefaultPose : record.characterPose);
    image->SetData(record);
    Remember(image, record.siblingIndex);
    // Avatars load one at a time. The InPicture test ends the wait if the avatar is put back in
    // its pool meanwhile.
    co_await platform::WaitWhile([image] { return image->IsLoading() && image->InPicture(); });
  }
  co_await platform::NextFrame{};
  // Applied after everything is placed, because each object added or selected earlier would shift
  // the order. Objects that left the picture during the wait are passed over, leaving their pool's
  // order alone.
  for (size_t i = 0; i < spawnedStudioObjectList_.size(); ++i)
    if (StudioObject* obj = spawnedStudioObjectList_[i].get(); obj && obj->InPicture())
      obj->transform().SetSiblingIndex(spawnedSiblingIndexList_[i]);
  spawnedStudioObjectList_.clear();
  spawnedSiblingIndexList_.clear();
  // Cleared before the event, so listeners see the restore as finished.
  restoring_ = false;
  OnLoadCompleteEvent.Invoke();
}

}  // namespace brisora
