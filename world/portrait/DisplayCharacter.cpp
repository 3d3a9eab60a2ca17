/*
 * Draws an avatar off screen and hands the pictures back as textures. Build sets up a rig and two
 * cameras under one stage and leaves it inactive; DisplayCharacterManager shows it while its queue
 * runs. Both public requests are refused while `rendering_` is set and otherwise start the same
 * Render routine, which dresses the rig, shoots and calls back.
 */
#include "world/portrait/DisplayCharacter.h"

#include <utility>

#include "avatar/capture/CharacterCaptureCamera.h"
#include "avatar/rig/CharacterDirection.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "world/character/Character.h"

namespace brisora {

using platform::GameObject;
using platform::render::Camera;

namespace {

// Away from the world, the capture stage and every scene camera.
constexpr platform::Vector3 kStagePosition{-10000, 0, 0};
// Camera places over the rig's feet and their orthographic half-heights (the rig stands about
// 4.7 units tall; its face is centred near 3.4).
constexpr platform::Vector3 kWholeBodyCamera{0, 2.35f, -10}, kFaceCamera{0, 3.4f, -10};
constexpr float kWholeBodySizeUnits = 2.6f, kFaceSizeUnits = 1.2f;

Camera* AddCamera(GameObject* parent, const char* name, platform::Vector3 at, float size, int pixels) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().set_localPosition(at);
  auto* cam = go->AddComponent<Camera>();
  cam->set_orthographicSize(size);
  cam->set_backgroundColor(platform::Color::Clear());
  cam->set_targetTexture(platform::render::RenderTexture::Create(pixels, pixels));
  cam->set_enabled(false);  // draws only on request
  return cam;
}

}  // namespace

DisplayCharacter* DisplayCharacter::Build(GameObject* parent) {
  GameObject* stage = GameObject::Create("DisplayCharacter", parent);
  stage->transform().set_position(kStagePosition);
  auto* display = stage->AddComponent<DisplayCharacter>();
  display->charDirection = CharacterDirection::Build(stage, "charDirection");
  display->wholeBodyCamera = AddCamera(stage, "wholeBodyCamera", kWholeBodyCamera, kWholeBodySizeUnits, kWholeBodySize);
  display->faceCamera = AddCamera(stage, "faceCamera", kFaceCamera, kFaceSizeUnits, kFaceSize);
  stage->SetActive(false);
  return display;
}

void DisplayCharacter::InitCharacterForInfo() {
  tr = &transform();
  // Render never turns the rig, so this has to run before the first shot for portraits to face
  // front.
  if (CharacterDirection* rig = charDirection.get()) rig->SetFront();
}

// Puts the same parts on the front and the side view; a view the rig lacks is passed over.
void DisplayCharacter::Dress(const CharacterData& data) {
  CharacterDirection* rig = charDirection.get();
  if (!rig) return;
  if (CharacterCody::Character* front = rig->FrontCharacter()) front->SetPartsData(data);
  if (CharacterCody::Character* side = rig->SideCharacter()) side->SetPartsData(data);
}

// Draws into the camera's own target, then copies the pixels out. The next shot reuses that
// target, so handing it out directly would let a later player's picture replace an earlier one.
DisplayCharacter::TexturePtr DisplayCharacter::Shoot(Camera* cam, int size) {
  if (!cam) return nullptr;
  CharacterCaptureCamera::Shoot(*cam, charDirection.get(), size, size);
  return CharacterCaptureCamera::CopyTarget(app(), *cam->targetTexture(), size, size);
}

bool DisplayCharacter::UpdataDisplayCharacter(const world::Character& c, PortraitCallback callback) {
  if (rendering_) {
    platform::Log::Warning("portrait renderer busy: request refused");
    return false;
  }
  StartCoroutine(Render(c.worldCharInfo().charData, std::move(callback), true));
  return true;
}

bool DisplayCharacter::CaptureWholeBody(const CharacterData& cData, std::function<void(TexturePtr)> callback) {
  if (rendering_) return false;
  // Fits the one-texture callback to Render's two-texture form. The dropped face is null anyway,
  // since Render is told to skip it.
  auto whole = [callback = std::move(callback)](TexturePtr w, TexturePtr) {
    if (callback) callback(std::move(w));
  };
  StartCoroutine(Render(cData, std::move(whole), false));
  return true;
}

// Takes its arguments by value because it outlives the call that started it: the frame's own
// copies stay valid if the avatar goes during a wait.
platform::Routine DisplayCharacter::Render(CharacterData data, PortraitCallback callback, bool withFace) {
  rendering_ = true;
  Dress(data);
  co_await platform::NextFrame{};  // the rig updates
  TexturePtr whole = Shoot(wholeBodyCamera.get(), kWholeBodySize);
  TexturePtr face = withFace ? Shoot(faceCamera.get(), kFaceSize) : nullptr;
  co_await platform::NextFrame{};
  // Lowered before the callback, so that the receiver can ask for the next render from inside it.
  rendering_ = false;
  if (callback) callback(std::move(whole), std::move(face));
}

}  // namespace brisora
