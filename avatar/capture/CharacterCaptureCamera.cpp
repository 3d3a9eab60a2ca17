/*
 * Turns requests for avatar pictures into coroutines that share one hidden stage. A request passes
 * Begin, then runs Single for one picture or Batch for several; both set up the avatar, render,
 * yield a frame and read the target back. isRunning is the lock between requests and is released
 * before the caller's callback runs. Results go to the player's portrait list, to
 * characterTextureList or straight to the callback, depending on the request.
 */
#include "avatar/capture/CharacterCaptureCamera.h"

#include <string>
#include <utility>

#include "avatar/rig/Character.h"
#include "avatar/rig/CharacterDirection.h"
#include "avatar/rig/CharacterHairMovement.h"
#include "avatar/pose/CharacterPose.h"
#include "avatar/items/CharacterSlots.h"
#include "online/player/User.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"

namespace brisora {

using platform::render::RenderTexture;
using platform::render::Texture;

namespace {

// Far from every scene's cameras, so the hidden avatar never shows on screen.
constexpr platform::Vector3 kStagePosition{10000, 0, 0};

// Null both when there is no user and when the user has no slots, so callers need a single check.
CharacterSlots* PlayerSlots() {
  User* user = User::Instance();
  return user ? user->characterSlots : nullptr;
}

}  // namespace

// Checks the lock but does not take it: isRunning is set by Single, StartBatch or InitCaptureAll.
// The object is activated here because the coroutine is then started on it.
bool CharacterCaptureCamera::Begin() {
  if (isRunning) {
    platform::Log::Warning("capture camera busy: request refused");
    return false;
  }
  gameObject()->SetActive(true);
  return true;
}

// Switches the camera object and the avatar together. The capture object has its own active state,
// set by Begin and StorePortrait. Either weak reference may be gone, and the other is still
// switched.
void CharacterCaptureCamera::SetStage(bool active) {
  if (platform::render::Camera* cam = renderCamera.get()) cam->gameObject()->SetActive(active);
  if (CharacterDirection* avatar = character.get()) avatar->gameObject()->SetActive(active);
}

// Front and side rigs are separate characters, so both get the record; otherwise a pose that turns
// the avatar could show the previous outfit.
void CharacterCaptureCamera::Dress(const CharacterData& record) {
  CharacterDirection* avatar = character.get();
  if (!avatar) return;
  if (CharacterCody::Character* front = avatar->FrontCharacter()) front->SetPartsData(record);
  if (CharacterCody::Character* side = avatar->SideCharacter()) side->SetPartsData(record);
}

void CharacterCaptureCamera::Pose(const CharacterPoseData& pose) {
  if (CharacterPose* driver = characterPose.get()) driver->SetCharacterPose(pose);
}

void CharacterCaptureCamera::RenderOnce(int width, int height) {
  if (platform::render::Camera* cam = renderCamera.get()) Shoot(*cam, character.get(), width, height);
}

void CharacterCaptureCamera::Shoot(platform::render::Camera& cam, CharacterDirection* avatar, int width, int height) {
  const auto& target = cam.targetTexture();
  // Shots of one size reuse the target. Going from 256x256 to 384x512 replaces it, so a reader
  // must copy the pixels before the next shot.
  if (!target || target->width() != width || target->height() != height)
    cam.set_targetTexture(RenderTexture::Create(width, height));
  // The bent hair shows its resting sway, whatever ran before this shot.
  if (avatar)
    for (CharacterHairMovement* hair : avatar->gameObject()->GetComponentsInChildren<CharacterHairMovement>())
      hair->Settle();
  // The explicit call is what draws, since Build leaves the camera disabled.
  cam.Render();
}

// Null when the camera is gone or has not rendered to a target yet. Callers pass the size they
// gave RenderOnce, so the copy is normally one to one.
CharacterCaptureCamera::TexturePtr CharacterCaptureCamera::ReadTarget(int width, int height) {
  platform::render::Camera* cam = renderCamera.get();
  if (!cam || !cam->targetTexture()) return nullptr;
  return LoadTexture(*cam->targetTexture(), width, height);
}

CharacterCaptureCamera::TexturePtr CharacterCaptureCamera::LoadTexture(RenderTexture& target, int textureSizeX,
                                                                       int textureSizeY) {
  return CopyTarget(app(), target, textureSizeX, textureSizeY);
}

// Scales on the renderer first, then reads back. ReadPixels copies from the active target without
// resizing, so the content must already have the picture's size.
CharacterCaptureCamera::TexturePtr CharacterCaptureCamera::CopyTarget(platform::App& app, RenderTexture& target,
                                                                      int textureSizeX, int textureSizeY) {
  if (textureSizeX <= 0 || textureSizeY <= 0) return nullptr;
  platform::render::Renderer& renderer = platform::render::Renderer::Of(app);
  std::shared_ptr<RenderTexture> scaled = renderer.GetTemporary(textureSizeX, textureSizeY);
  renderer.Blit(target, *scaled);
  // The active target is shared state: it is saved here and restored after the read, before the
  // temporary goes back, so it is not left pointing at a released texture.
  RenderTexture* previous = RenderTexture::active();
  RenderTexture::set_active(scaled.get());
  auto picture = Texture::Create(textureSizeX, textureSizeY);
  const bool read = picture->ReadPixels({0, 0, static_cast<float>(textureSizeX), static_cast<float>(textureSizeY)}, 0, 0);
  picture->Apply();
  RenderTexture::set_active(previous);
  renderer.ReleaseTemporary(scaled);
  // A failed read gives null rather than a picture with undefined content.
  return read ? picture : nullptr;
}

// Parameters are taken by value because the coroutine resumes after its caller has returned, when
// references would dangle. A count of 0 skips the loop and goes straight to `finish`.
platform::Routine CharacterCaptureCamera::Batch(int count, std::function<void(int)> prepare,
                                                std::function<void(TexturePtr)> collect, std::function<void()> finish,
                                                int width, int height) {
  for (int i = 0; i < count; ++i) {
    prepare(i);
    RenderOnce(width, height);
    // Spreads the work at one item per frame: five items yield five times. The target is read
    // after the yield, before the next item can overwrite it.
    co_await platform::NextFrame{};
    collect(ReadTarget(width, height));
  }
  // State is reset before the callback so that it may start the next request.
  isRunning = false;
  // Must come before `finish`: a request started from the callback turns the stage on, and
  // switching it off afterwards would hide that capture's avatar.
  SetStage(false);
  finish();
}

// Expects Begin to have succeeded. Pictures gather in characterTextureList, so index i matches
// item i; a failed read adds a null and keeps the later ones aligned.
void CharacterCaptureCamera::StartBatch(int count, std::function<void(int)> prepare, TexturesCallback callBack,
                                        int width, int height) {
  SetStage(true);
  isRunning = true;
  characterTextureList.clear();
  auto collect = [this](TexturePtr picture) { characterTextureList.push_back(std::move(picture)); };
  auto finish = [this, callBack = std::move(callBack)] {
    // The callback gets a reference to the member list, which the next batch clears; a caller that
    // keeps the pictures must copy the list.
    if (callBack) callBack(characterTextureList);
  };
  StartCoroutine(Batch(count, std::move(prepare), collect, std::move(finish), width, height));
}

void CharacterCaptureCamera::InitCaptureAll(std::function<void()> callBack, int textureSizeX, int textureSizeY) {
  CharacterSlots* slots = PlayerSlots();
  // Tested before Begin, so a call with nothing to render gets its callback even while another
  // capture runs.
  if (!slots || !slots->CharacterProfileTextures().empty()) {
    if (callBack) callBack();
    return;
  }
  if (!Begin()) return;
  SetStage(true);
  isRunning = true;
  // The records are taken now; a slot list that changes meanwhile does not move the batch.
  auto records = std::make_shared<std::vector<CharacterData>>(slots->CharacterPartsDataList());
  // The slots object may be destroyed between frames, so the batch holds it weakly and drops the
  // remaining pictures if it goes.
  platform::Weak<CharacterSlots> owner(slots);
  auto prepare = [this, records](int i) { Dress((*records)[static_cast<size_t>(i)]); };
  auto collect = [owner](TexturePtr picture) {
    if (CharacterSlots* s = owner.get()) s->CharacterProfileTextures().push_back(std::move(picture));
  };
  auto finish = [callBack = std::move(callBack)] {
    if (callBack) callBack();
  };
  // Uses Batch directly instead of StartBatch because the pictures go into the portrait list,
  // leaving characterTextureList alone.
  StartCoroutine(Batch(static_cast<int>(records->size()), std::move(prepare), std::move(collect), std::move(finish),
                       textureSizeX, textureSizeY));
}

// Completion of UpdateCapture and AddCapture. With three portraits, index 1 is replaced in both
// modes; index 7 is appended as index 3 by ReplaceOrAppend, while Replace logs a warning and
// changes nothing. A null picture leaves the list as it is.
void CharacterCaptureCamera::StorePortrait(TexturePtr picture, int selectIdx, Store store,
                                           const std::function<void()>& callBack) {
  // Ends the capture that Single left open for requests without a pose. It comes first so that
  // every return below leaves the lock free and the callback can start the next request.
  isRunning = false;
  gameObject()->SetActive(false);
  if (!picture) return;
  CharacterSlots* slots = PlayerSlots();
  if (!slots) return;
  auto& portraits = slots->CharacterProfileTextures();
  const bool exists = selectIdx >= 0 && static_cast<size_t>(selectIdx) < portraits.size();
  if (exists) portraits[static_cast<size_t>(selectIdx)] = std::move(picture);
  else if (store == Store::ReplaceOrAppend) portraits.push_back(std::move(picture));
  else platform::Log::Warning("capture camera: no portrait " + std::to_string(selectIdx) + " to replace");
  if (callBack) callBack();
}

void CharacterCaptureCamera::UpdateCapture(CharacterData codyData, int selectIdx, std::function<void()> callBack,
                                           int textureSizeX, int textureSizeY) {
  if (!Begin()) return;
  auto done = [this, selectIdx, callBack = std::move(callBack)](TexturePtr picture) {
    StorePortrait(std::move(picture), selectIdx, Store::Replace, callBack);
  };
  // No pose is passed, so the avatar keeps the one it has; the same holds for AddCapture.
  StartCoroutine(Single(std::move(codyData), std::nullopt, std::move(done), textureSizeX, textureSizeY));
}

void CharacterCaptureCamera::AddCapture(CharacterData codyData, int selectIdx, std::function<void()> callBack,
                                        int textureSizeX, int textureSizeY) {
  if (!Begin()) return;
  auto done = [this, selectIdx, callBack = std::move(callBack)](TexturePtr picture) {
    StorePortrait(std::move(picture), selectIdx, Store::ReplaceOrAppend, callBack);
  };
  StartCoroutine(Single(std::move(codyData), std::nullopt, std::move(done), textureSizeX, textureSizeY));
}

void CharacterCaptureCamera::LoadCapture(CharacterData codyData, CharacterPoseData cPose, TextureCallback callBack,
                                         int textureSizeX, int textureSizeY) {
  if (!Begin()) return;
  StartCoroutine(Single(std::move(codyData), std::move(cPose), std::move(callBack), textureSizeX, textureSizeY));
}

// Takes the record and pose by value, as they must survive the yield. With a pose it releases the
// lock itself; without one, StorePortrait does so through `done`.
platform::Routine CharacterCaptureCamera::Single(CharacterData record, std::optional<CharacterPoseData> pose,
                                                 TextureCallback done, int width, int height) {
  SetStage(true);
  isRunning = true;
  if (pose) Pose(*pose);
  Dress(record);
  RenderOnce(width, height);
  co_await platform::NextFrame{};
  // With no receiver the read-back is skipped, and the lock is released below because no
  // completion will run.
  TexturePtr picture = done ? ReadTarget(width, height) : nullptr;
  SetStage(false);
  // Without a pose the portrait completion ends the capture.
  if (pose || !done) isRunning = false;
  if (done) done(std::move(picture));
}

// Changes the pose alone, so the avatar must already wear the wanted outfit from an earlier
// capture.
void CharacterCaptureCamera::CapturePose(std::vector<CharacterPoseData> poseData, TexturesCallback callBack,
                                         int textureSizeX, int textureSizeY) {
  if (!Begin()) return;
  const int count = static_cast<int>(poseData.size());
  // Shared ownership keeps the list alive for the whole batch and makes copies of the `prepare`
  // function cheap.
  auto poses = std::make_shared<std::vector<CharacterPoseData>>(std::move(poseData));
  StartBatch(count, [this, poses](int i) { Pose((*poses)[static_cast<size_t>(i)]); }, std::move(callBack),
             textureSizeX, textureSizeY);
}

void CharacterCaptureCamera::CaptureInstanceCharacter(std::vector<CharacterData> datas, TexturesCallback callBack,
                                                      int textureSizeX, int textureSizeY) {
  if (!Begin()) return;
  const int count = static_cast<int>(datas.size());
  auto records = std::make_shared<std::vector<CharacterData>>(std::move(datas));
  StartBatch(count, [this, records](int i) { Dress((*records)[static_cast<size_t>(i)]); }, std::move(callBack),
             textureSizeX, textureSizeY);
}

// Creates stage, then avatar with pose driver, then capture object with the camera as its child.
// Moving the capture object therefore moves the camera, which is how the icon tool reframes it.
CharacterCaptureCamera* CharacterCaptureCamera::Build(platform::GameObject* parent, const char* name) {
  platform::GameObject* stage = platform::GameObject::Create(std::string(name) + "Stage", parent);
  stage->transform().set_localPosition(kStagePosition);

  CharacterDirection* avatar = CharacterDirection::Build(stage, "character");
  auto* pose = avatar->gameObject()->AddComponent<CharacterPose>();
  pose->characterDirection = avatar;

  platform::GameObject* holder = platform::GameObject::Create(name, stage);
  holder->transform().set_localPosition(kDefaultCameraPos);
  auto* capture = holder->AddComponent<CharacterCaptureCamera>();
  auto* cam = platform::GameObject::Create("renderCamera", holder)->AddComponent<platform::render::Camera>();
  cam->set_orthographicSize(kDefaultOrthographicSize);
  // A transparent clear leaves the area around the avatar empty in the picture.
  cam->set_backgroundColor(platform::Color::Clear());
  cam->set_enabled(false);  // draws only on request
  capture->renderCamera = cam;
  capture->character = avatar;
  capture->characterPose = pose;

  // Needs renderCamera and character assigned above; earlier it would find null references and
  // leave the stage visible.
  capture->SetStage(false);
  holder->SetActive(false);
  return capture;
}

}  // namespace brisora
