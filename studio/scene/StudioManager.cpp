/*
 * Runs the studio scene: a start-up coroutine readies the parts in dependency order, and
 * afterwards the public calls reset, load, store and leave the picture. StudioSave turns the
 * picture into a record and back, while the slot container keeps the stored compositions, so
 * LoadSlot and SlotCapture pass records between the two. StartUp raises the BLOCK panel before the
 * slow steps and lowers it at the end, and `started_` becomes true only then.
 */
#include "studio/scene/StudioManager.h"

#include <chrono>
#include <future>

#include "app/ads/AdManager.h"
#include "app/base/LanguageManager.h"
#include "app/overlay/DataProcessingPanelManager.h"
#include "avatar/items/CharacterSlots.h"
#include "avatar/rig/Character.h"
#include "avatar/rig/CharacterDirection.h"
#include "online/player/User.h"
#include "platform/core/App.h"
#include "platform/render/Screen.h"
#include "studio/capture/StudioScreenShotModule.h"
#include "platform/core/GameObject.h"

namespace brisora {

StudioManager* StudioManager::Instance() { return platform::App::CurrentSingleton<StudioManager>(); }

void StudioManager::Start() { StartCoroutine(StartUp()); }

void StudioManager::OnDestroy() { app().services().ReleaseSingleton(this); }

// The order sticker, speech bubble, avatar image, frame is the order StudioSave::Init takes. A
// missing spawner leaves a null entry instead of being left out, so indexes 0 to 3 keep their
// meaning.
std::vector<StudioObjectPool*> StudioManager::Pools() const {
  std::vector<StudioObjectPool*> pools;
  for (StudioObjectSpawner* s : {static_cast<StudioObjectSpawner*>(stickerSpawner.get()),
                                 static_cast<StudioObjectSpawner*>(speechBubbleSpawner.get()),
                                 static_cast<StudioObjectSpawner*>(characterImageSpawner.get()),
                                 static_cast<StudioObjectSpawner*>(frameSpawner.get())})
    pools.push_back(s ? s->GetStudioObjectPool() : nullptr);
  return pools;
}

void StudioManager::DressPoseAvatar() {
  CharacterCaptureCamera* cam = characterCaptureCamera.get();
  User* user = User::Instance();
  CharacterSlots* slots = user ? user->characterSlots : nullptr;
  CharacterDirection* avatar = cam ? cam->character.get() : nullptr;
  if (!avatar || !slots || slots->CharacterPartsDataList().empty()) return;
  const CharacterData& record = slots->CurrentCharacterData();
  if (CharacterCody::Character* front = avatar->FrontCharacter()) front->SetPartsData(record);
  if (CharacterCody::Character* side = avatar->SideCharacter()) side->SetPartsData(record);
}

platform::Routine StudioManager::EnsurePortraits() {
  CharacterCaptureCamera* cam = characterCaptureCamera.get();
  User* user = User::Instance();
  if (!cam || !user || !user->characterSlots || !user->characterSlots->CharacterProfileTextures().empty()) co_return;
  co_await platform::WaitWhile([cam] { return cam->IsRunning(); });
  // Cleared after the camera is idle and before the capture starts, since the callback may set it
  // at any time from then on.
  portraitsDone_ = false;
  platform::Weak<StudioManager> self(this);
  cam->InitCaptureAll(
      [self] {
        if (StudioManager* me = self.get()) me->portraitsDone_ = true;
      },
      CharacterCaptureCamera::kSlotSize, CharacterCaptureCamera::kSlotSize);
  // The second condition ends the wait when the camera stops without calling back; start-up would
  // otherwise stay behind the panel for good.
  co_await platform::WaitUntil([this, cam] { return portraitsDone_ || !cam->IsRunning(); });
}

platform::Routine StudioManager::StartUp() {
  app().services().ClaimSingleton(this);
  if (FrameSpawner* frames = frameSpawner.get()) frames->Init();
  DataProcessingPanelManager::CallDataProcessing(DataProcessingPanelType::BLOCK,
                                                 LanguageManager::TranslateLanguage("word_now_loading"));
  StudioListUIContainer* lists = studioListUIContainer.get();
  // The avatar gets the player's current parts before the pose list starts, because the pose
  // pictures are taken of it.
  DressPoseAvatar();
  if (lists && lists->studioObjectButtonList) lists->studioObjectButtonList->Init();
  if (lists && lists->poseButtonList) {
    PoseButtonList* poses = lists->poseButtonList.get();
    poses->Init();
    co_await platform::WaitUntil([poses] { return poses->IsInit(); });
  }
  if (lists && lists->expressionButtonList) lists->expressionButtonList->Init();
  if (lists && lists->emoticonButtonList) lists->emoticonButtonList->Init();
  if (StudioBackground* bg = studioBackground.get()) bg->Init();
  for (StudioObjectSpawner* s : {static_cast<StudioObjectSpawner*>(characterImageSpawner.get()),
                                 static_cast<StudioObjectSpawner*>(speechBubbleSpawner.get()),
                                 static_cast<StudioObjectSpawner*>(stickerSpawner.get()),
                                 static_cast<StudioObjectSpawner*>(frameSpawner.get())})
    if (s) spawnFails_.Add(s->OnFailSpawnEvent.Subscribe(this, [this] { OnFailSpawnObjectCallback(); }));
  spawnFails_.Add(LocalPathImage::RefusedEvent(app()).Subscribe(this, [this] {
    if (NoticeBar* bar = noticeBar.get()) bar->Notice(LanguageManager::TranslateLanguage("studio_note_import_fail"));
  }));
  const std::vector<StudioObjectPool*> pools = Pools();
  auto objects = [](StudioObjectPool* pool) { return pool ? pool->pool : StudioSave::Objects{}; };
  if (StudioSave* save = studioSave.get())
    save->Init(objects(pools[0]), objects(pools[1]), objects(pools[2]), objects(pools[3]), studioBackground.get());
  // The avatar list shows the slots' portraits; a studio reached before any were made renders them.
  co_await EnsurePortraits();
  if (lists && lists->characterImageButtonList) lists->characterImageButtonList->Init();
  // Comes after save->Init, which supplies the pools, and after the portraits, since a restore
  // renders avatar images too.
  if (StudioSave* save = studioSave.get()) save->LoadEdtingData();
  studioSlotDataContainer.Load();
  co_await platform::WaitUntil([this] { return studioSlotDataContainer.IsLoaded(); });
  DataProcessingPanelManager::DoneProcessingData(DataProcessingPanelType::BLOCK);
  started_ = true;
}

void StudioManager::LoadSlot(int index) {
  if (index < 0 || index >= StudioSlotDataContainer::STUDIO_SLOT_MAX_COUNT) return;
  const StudioSlotData& slot = studioSlotDataContainer.studioSlotDatas[static_cast<size_t>(index)];
  // Emptiness is tested here because Load clears the picture first; an empty slot would otherwise
  // wipe it.
  if (!slot.IsEmpty()) Load(slot.studioSaveData);
}

bool StudioManager::SaveSlot(int index, std::function<void()> done) {
  // Also refuses an index out of range. The flag is set before the coroutine starts, so a second
  // call is refused until SlotCapture clears it.
  if (savingSlot_ || index < 0 || index >= StudioSlotDataContainer::STUDIO_SLOT_MAX_COUNT) return false;
  savingSlot_ = true;
  StartCoroutine(SlotCapture(index, std::move(done)));
  return true;
}

platform::Routine StudioManager::SlotCapture(int index, std::function<void()> done) {
  StudioCanvasContainer* canvases = studioCanvasContainer.get();
  std::vector<platform::GameObject*> hidden;
  if (canvases)
    for (auto* go : {canvases->buttonCanvas.get(), canvases->screenShotCanvas.get(), canvases->topButtonCanvas.get()})
      if (go && go->activeSelf()) {
        // Only canvases that were active are noted, so the loop after the capture does not switch
        // on one that was off before.
        go->SetActive(false);
        hidden.push_back(go);
      }
  StudioSave* save = studioSave.get();
  if (save) save->Save();
  // A new frame must be drawn without the controls, and the screen is read only once that frame is
  // finished; capturing at once could still show them.
  co_await platform::NextFrame{};
  co_await platform::WaitForEndOfFrame{};
  const platform::Vector2 screen = platform::render::Screen::size();
  auto capture = StudioScreenShotModule::Capture({0, 0, screen.x, screen.y});
  for (platform::GameObject* go : hidden) go->SetActive(true);
  // Without a capture or a save component the slot stays as it is, yet the flag is cleared and
  // `done` runs.
  if (capture && save) {
    // The preview's scale and PNG encode take tens of milliseconds: a worker makes it.
    std::future<StudioSlotData> making =
        std::async(std::launch::async, [record = save->Collect(), capture] { return StudioSlotData(record, *capture); });
    // Collect() ran on this thread while the lambda was being made, so the worker is handed a
    // finished record instead of reading the scene itself. Polling with a zero wait keeps frames
    // running; `making` lives in the coroutine's frame, so the reference stays valid across the
    // wait.
    co_await platform::WaitUntil(
        [&making] { return making.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    studioSlotDataContainer.SetSlotData(making.get(), index);
  }
  savingSlot_ = false;
  if (done) done();
}

void StudioManager::OnClickReset() {
  ChoicePopup* popup = choicePopup.get();
  if (!popup) return;
  // The callbacks may run after either object is gone, so they hold weak pointers and check them.
  platform::Weak<StudioManager> self(this);
  platform::Weak<ChoicePopup> weakPopup(popup);
  popup->Open(LanguageManager::TranslateLanguage("popup_reset_character_title"),
              LanguageManager::TranslateLanguage("popup_reset_scene_contents"),
              LanguageManager::TranslateLanguage("word_yes"), LanguageManager::TranslateLanguage("word_no"),
              [self, weakPopup] {
                if (StudioManager* me = self.get()) me->ResetStudio();
                if (ChoicePopup* p = weakPopup.get()) p->Close();
              },
              [weakPopup] {
                if (ChoicePopup* p = weakPopup.get()) p->Close();
              });
}

void StudioManager::ResetStudio() {
  if (StudioBackground* bg = studioBackground.get()) bg->SetBackground(1);
  for (StudioObjectPool* pool : {Pools()[0], Pools()[1], Pools()[2], Pools()[3]})
    if (pool) pool->AllDisable();
}

// Clearing first keeps objects of the earlier picture from staying among the restored ones.
void StudioManager::Load(const StudioSaveData& studioSaveData) {
  ResetStudio();
  if (StudioSave* save = studioSave.get()) save->SetData(studioSaveData);
}

void StudioManager::ToLobby() {
  if (StudioSave* save = studioSave.get()) save->Save();
  // An empty function object is skipped, as calling one would throw; the picture is stored by then
  // either way.
  if (moveScene) moveScene("Lobby");
  if (AdManager* ads = AdManager::Instance()) ads->PlayAutoAd(AutoAdType::customize_save);
}

void StudioManager::OnFailSpawnObjectCallback() {
  if (NoticeBar* bar = noticeBar.get()) bar->Notice(LanguageManager::TranslateLanguage("studio_object_spawn_fail"));
}

}  // namespace brisora
