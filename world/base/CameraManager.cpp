/*
 * Drives the camera by one mode: Free leaves it where it is, Glide closes in on the target and
 * then turns into Follow, and Follow copies the target's position in each LateUpdate. A pan ends a
 * glide but not a follow, and the next LateUpdate would overwrite it, so following has to be
 * stopped before panning. InitCameraMgr must run once the CharacterManager exists, or the camera
 * won't pick up the own avatar.
 */
#include "world/base/CameraManager.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "world/character/Character.h"
#include "world/character/CharacterManager.h"

namespace brisora {

using platform::Vector2;
using platform::Vector3;

namespace {

// A squared distance: the glide counts as arrived within about 0.32 units.
constexpr float kGlideArrivedSq = 0.1f;

float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

}  // namespace

void CameraManager::InitCameraMgr() {
  if (!mainCamera) mainCamera = platform::render::Camera::main();
  platform::render::Camera* cam = mainCamera.get();
  if (!cam) return;
  cam->set_orthographicSize(kStartSize);
  cam->set_depth(kCameraZ);
  const Vector3 p = cam->transform().position();
  vecForPosition = {p.x, p.y, kCameraZ};
  cam->transform().set_position(vecForPosition);
  // The own avatar is created later in the world's start; the camera follows it from then on.
  if (CharacterManager* characters = CharacterManager::Instance()) {
    characters->OnCreateMyCharacter.Add(this, [this](world::Character& c) { FollowCharacter(FollowPoint(c)); });
  }
}

platform::GameObject* CameraManager::FollowPoint(world::Character& c) { return c.gameObject(); }

void CameraManager::FollowCharacter(platform::GameObject* target) {
  target_ = target;
  mode_ = target ? Mode::Follow : Mode::Free;
  if (target) PlaceAt({target->transform().position().x, target->transform().position().y});
}

void CameraManager::StopFollowCamera() {
  if (mode_ == Mode::Follow) mode_ = Mode::Free;
}

void CameraManager::StopMoveToFollowCor() {
  if (mode_ == Mode::Glide) mode_ = Mode::Free;
}

void CameraManager::ReleaseFollow() { mode_ = Mode::Free; }

void CameraManager::MoveToFollowSmooth(platform::GameObject* target) {
  target_ = target;
  mode_ = target ? Mode::Glide : Mode::Free;
}

float CameraManager::Bound(int i, bool y) const {
  platform::GameObject* marker = boundaries[static_cast<size_t>(i)].get();
  // A missing marker leaves its side open: the upper limits, 0 and 3, become plus infinity and the
  // lower ones, 1 and 2, minus infinity.
  if (!marker) return y ? (i == 0 ? INFINITY : -INFINITY) : (i == 2 ? -INFINITY : INFINITY);
  const Vector3 p = marker->transform().position();
  return y ? p.y : p.x;
}

void CameraManager::SetCameraPosition(Vector2 current, Vector2 previous) {
  StopMoveToFollowCor();
  platform::render::Camera* cam = mainCamera.get();
  // A previous point practically at (0, 0) moves nothing.
  if (!cam || previous.x * previous.x + previous.y * previous.y < 1e-10f) return;
  const CharacterManager* characters = CharacterManager::Instance();
  if (!characters || !characters->myCharacter) return;
  // Both points are converted before the camera moves, so their difference is the drag in world
  // units. A finger going from world x 2 to 5 shifts the camera by -3, which keeps the ground
  // under the finger.
  const Vector2 p = ScreenToWorld(previous), c = ScreenToWorld(current);
  Vector3 pos = cam->transform().position();
  // Each axis moves only while it stays within its bounds; it is not clamped to them.
  const float y = pos.y + (p.y - c.y);
  // With a top bound of 10, a camera at 9 asked to go to 12 stays at 9.
  if (y >= Bound(1, true) && y <= Bound(0, true)) pos.y = y;
  const float x = pos.x + (p.x - c.x);
  if (x >= Bound(2, false) && x <= Bound(3, false)) pos.x = x;
  PlaceAt({pos.x, pos.y});
}

void CameraManager::Zoom(const platform::input::Touch& first, const platform::input::Touch& second) {
  platform::render::Camera* cam = mainCamera.get();
  if (!cam) return;
  // The deltas give back where the fingers were before this move, so no state is kept between
  // calls.
  const Vector2 firstBefore = first.position - first.deltaPosition;
  const Vector2 secondBefore = second.position - second.deltaPosition;
  const float before = Length(firstBefore - secondBefore);
  const float now = Length(first.position - second.position);
  const float step = Length(first.deltaPosition - second.deltaPosition) * 0.01f;
  // Fingers closing in enlarge the view. If each moves 20 pixels toward the other, the step is 40
  // * 0.01 = 0.4, and a size of 18.5 becomes 18.9.
  const float size = cam->orthographicSize() + (before > now ? step : -step);
  cam->set_orthographicSize(std::clamp(size, kMinSize, kMaxSize));
}

void CameraManager::LateUpdate() {
  platform::GameObject* target = target_.get();
  if (mode_ == Mode::Free) return;
  if (!target) {
    mode_ = Mode::Free;
    return;
  }
  const Vector3 t = target->transform().position();
  vecForFollow = {t.x, t.y, kCameraZ};
  if (mode_ == Mode::Follow) {
    PlaceAt({t.x, t.y});
    return;
  }
  const Vector3 pos = position();
  const Vector2 to{t.x - pos.x, t.y - pos.y};
  const float dist = Length(to);
  const float step = AUTO_MOVE_SPEED * platform::Time::deltaTime();
  // Landing exactly on the target avoids overshooting and also keeps a distance of 0 out of the
  // division below.
  if (dist <= step) PlaceAt({t.x, t.y});
  else PlaceAt(Vector2{pos.x, pos.y} + to * (step / dist));
  // Measured again after the step, so the mode can change in this same frame; Follow closes the
  // small gap left on the next one.
  const Vector3 now = position();
  const float dx = now.x - t.x, dy = now.y - t.y;
  if (dx * dx + dy * dy < kGlideArrivedSq) mode_ = Mode::Follow;
}

void CameraManager::PlaceAt(Vector2 p) {
  vecForPosition = {p.x, p.y, kCameraZ};
  if (platform::render::Camera* cam = mainCamera.get()) cam->transform().set_position(vecForPosition);
}

Vector2 CameraManager::ScreenToWorld(Vector2 screen) const {
  // The camera must be alive here; SetCameraPosition checks that before it calls.
  const Vector3 w = mainCamera->ScreenToWorldPoint({screen.x, screen.y, 0});
  return {w.x, w.y};
}

float CameraManager::size() const {
  const platform::render::Camera* cam = mainCamera.get();
  return cam ? cam->orthographicSize() : 0;
}

Vector3 CameraManager::position() const {
  const platform::render::Camera* cam = mainCamera.get();
  // Without a camera the last position given to PlaceAt stands in.
  return cam ? cam->transform().position() : vecForPosition;
}

}  // namespace brisora
