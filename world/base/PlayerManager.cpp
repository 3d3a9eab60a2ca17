/*
 * Turns up to two touches a frame into walking, menus, panning or zooming. LateUpdate reads the
 * touches, the phase handlers update the finger records and the isDrag and isZoom flags, and a
 * tracked touch that ends with neither flag set is tested against the colliders as a tap. Both
 * flags last until no touch is left, so a gesture that became a drag or a pinch can't end as a
 * tap. Walks are commands given to the own avatar, and they bring a panned camera back to it.
 */
#include "world/base/PlayerManager.h"

#include "app/sound/SoundCue.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "world/base/AvatarTapArea.h"
#include "world/base/CameraManager.h"
#include "world/base/DestinationPointerManager.h"
#include "world/base/HoverManager.h"
#include "world/character/CharNoteIconManager.h"
#include "world/character/Character.h"
#include "world/character/CharacterManager.h"
#include "world/layout/WorldLayout.h"

namespace brisora {

using platform::Vector2;
using platform::input::Touch;
using platform::input::TouchPhase;

namespace {

float DistanceSq(Vector2 a, Vector2 b) {
  const Vector2 d = a - b;
  return d.x * d.x + d.y * d.y;
}

world::Character* OwnAvatar() {
  CharacterManager* m = CharacterManager::Instance();
  return m ? m->myCharacter.get() : nullptr;
}

Vector2 Planar(const platform::GameObject& go) {
  const platform::Vector3 p = go.transform().position();
  return {p.x, p.y};
}

}  // namespace

void PlayerManager::InitPlayerMgr() {
  touchIdxPos = {};
  hits_.reserve(8);
}

int PlayerManager::TouchCount() const { return platform::input::Input::Current().touchCount(); }

void PlayerManager::LateUpdate() {
  const auto& input = platform::input::Input::Current();
  if (input.touchCount() > 0) {
    isStartTouch = true;
    ReadTouch(0, input.GetTouch(0));
    if (input.touchCount() > 1) ReadTouch(1, input.GetTouch(1));
  } else if (isStartTouch) {
    // Runs once, on the first frame without touches, so idle frames don't keep clearing the hover
    // flag.
    ResetTouches();
  }
}

void PlayerManager::ReadTouch(int i, const Touch& t) {
  touchIdxPos[static_cast<size_t>(i)].touch = t;
  platform::render::Camera* cam = platform::render::Camera::main();
  if (!cam) return;
  const platform::Vector3 w = cam->ScreenToWorldPoint({t.position.x, t.position.y, 0});
  const Vector2 world{w.x, w.y};
  switch (t.phase) {
    case TouchPhase::Began: BeganTouch(i, world, t.position); break;
    case TouchPhase::Moved: MovedTouch(i, world, t.position); break;
    case TouchPhase::Ended: EndedTouch(i, world, t.position); break;
    default: break;
  }
}

void PlayerManager::ResetTouches() {
  isStartTouch = false;
  for (TouchIdxPosition& r : touchIdxPos) r.IsOn = false;
  isZoom = isDrag = false;
  preScreenPos = preWorldPos = {};
  // A hover flag left set by an element that missed its pointer up would keep new touches from
  // being tracked.
  HoverManager::SetHover(false);
}

bool PlayerManager::OverInterface(Vector2 screen) const {
  // The raycast covers interface elements that don't raise the hover flag themselves.
  return HoverManager::IsHover() || platform::ui::EventSystem::current().RaycastUI(screen) != nullptr;
}

void PlayerManager::BeganTouch(int i, Vector2 world, Vector2 screen) {
  if (OverInterface(screen)) return;
  if (i == 0) {
    startWorldPos = world;
    startScreenPos = screen;
  }
  TouchIdxPosition& r = touchIdxPos[static_cast<size_t>(i)];
  r.WorldPosition = world;
  r.ScreenPosition = screen;
  r.IsOn = true;
  // A second finger that began on the interface has no tracked record, so it starts no pinch.
  if (touchIdxPos[0].IsOn && touchIdxPos[1].IsOn) isZoom = true;
}

void PlayerManager::MovedTouch(int i, Vector2 world, Vector2 screen) {
  TouchIdxPosition& r = touchIdxPos[static_cast<size_t>(i)];
  if (!r.IsOn) return;
  r.WorldPosition = world;
  r.ScreenPosition = screen;
  if (!isZoom) {
    // Squares are compared to spare the root: an offset of (60, 80) is exactly 100 and still a
    // tap, anything beyond is a drag. isDrag then stays set even if the finger comes back.
    if (i == 0 && TouchCount() == 1 && DistanceSq(startScreenPos, screen) > kDragPixels * kDragPixels) {
      isDrag = true;
      ProcessDrag();
    }
  } else if (TouchCount() > 1 && touchIdxPos[0].IsOn && touchIdxPos[1].IsOn) {
    if (CameraManager* cam = cameraMgr.get()) cam->Zoom(touchIdxPos[0].touch, touchIdxPos[1].touch);
  }
}

void PlayerManager::EndedTouch(int i, Vector2 world, Vector2 screen) {
  TouchIdxPosition& r = touchIdxPos[static_cast<size_t>(i)];
  if (!r.IsOn) return;
  CheckTouchCollider(world);
  r.IsOn = false;
  if (i == 0) startWorldPos = startScreenPos = preScreenPos = preWorldPos = {};
}

void PlayerManager::CheckTouchCollider(Vector2 world) {
  // A finger in its ended phase still counts as a touch, so a lone finger gives 1 here and more
  // means another one is down.
  if (HoverManager::IsHover() || TouchCount() > 1 || isDrag || isZoom) return;
  platform::physics::Physics2D::Instance().OverlapPointAll(world, {}, hits_);
  // Closing comes before the hits are handled, so that the tapped avatar's menu can open
  // afterwards and a tap on nothing still closes what was open.
  if (closeTapPopups) closeTapPopups();
  ClosePreviousTarget();
  // Avatars get a pass of their own first, or the ground under them could take the tap, depending
  // on the order of the hits.
  for (platform::physics::Collider2D* hit : hits_) {
    if (!hit->gameObject()->CompareTag(AvatarTapArea::kTag)) continue;
    world::Character* c = hit->gameObject()->GetComponentInParent<world::Character>();
    if (c && TapAvatar(*c)) return;
  }
  for (platform::physics::Collider2D* hit : hits_) {
    // One collider off the no-walk layer is enough to walk there; a point that hits nothing starts
    // no walk.
    if (hit->gameObject()->layer() != WorldLayout::kNoWalkLayer) {
      Move(world);
      return;
    }
  }
}

// True when the tap is taken by another player's avatar (the own avatar lets it fall through).
bool PlayerManager::TapAvatar(world::Character& c) {
  preTargetChar = &c;
  if (&c == OwnAvatar()) return false;
  if (avatarMenu) avatarMenu(&c);
  SoundCue::Play(SoundName::Click, SoundType::EFFECT);
  MoveToCharacter(c);
  return true;
}

void PlayerManager::ClosePreviousTarget() {
  if (!preTargetChar) return;
  if (avatarMenu) avatarMenu(nullptr);
  if (world::Character* previous = preTargetChar.get())
    if (CharNoteIconManager* notes = previous->noteIconMgr.get())
      notes->ActiveNoteIcon(NoteIconType::POINTER, false, 0);
  preTargetChar = nullptr;
}

void PlayerManager::MoveToCharacter(world::Character& c) {
  world::Character* own = OwnAvatar();
  if (!own) return;
  const Vector2 target = Planar(*c.gameObject());
  platform::GameObject* centre = own->centerTargetTr ? own->centerTargetTr.get() : own->gameObject();
  // Stops on the side the own avatar comes from: from x 10 to a target at x 4 it stops at 6. At
  // equal x it takes the smaller side.
  const float side = Planar(*centre).x - target.x > 0 ? kBesideDistance : -kBesideDistance;
  targetCharPos = {target.x + side, target.y};
  if (DestinationPointerManager* marker = destinationPointerMgr.get()) marker->ActivePointer(false, {});
  if (CharNoteIconManager* notes = c.noteIconMgr.get())
    notes->ActiveNoteIcon(NoteIconType::POINTER, true, kPointerSeconds);
  charStarMove.vec = targetCharPos;
  preTargetPos = targetCharPos;
  own->DoBehaviour(charStarMove);
  charMoveCallback.Invoke();
  GlideBackIfMoved();
}

void PlayerManager::Move(Vector2 v) {
  world::Character* own = OwnAvatar();
  // Measured from the last target, not from the avatar: after a walk to (5, 5), a tap at (5.5, 5)
  // gives 0.25, below 1, and is dropped.
  if (!own || DistanceSq(v, preTargetPos) < kMoveMinDistance * kMoveMinDistance) return;
  GlideBackIfMoved();
  // The command object is reused, so it must hold the new target before the avatar is told to run
  // it.
  charStartMove.vec = v;
  preTargetPos = v;
  own->DoBehaviour(charStartMove);
  charMoveCallback.Invoke();
}

void PlayerManager::ProcessDrag() {
  isMovedCamera = true;
  if (CameraManager* cam = cameraMgr.get()) {
    cam->ReleaseFollow();
    // preScreenPos is zero at the first step of a drag, as the resets leave it, and the finger's
    // previous place after that.
    cam->SetCameraPosition(touchIdxPos[0].ScreenPosition, preScreenPos);
  }
  preWorldPos = touchIdxPos[0].WorldPosition;
  preScreenPos = touchIdxPos[0].ScreenPosition;
}

void PlayerManager::GlideBackIfMoved() {
  if (!isMovedCamera) return;
  isMovedCamera = false;
  world::Character* own = OwnAvatar();
  CameraManager* cam = cameraMgr.get();
  if (!own || !cam) return;
  cam->MoveToFollowSmooth(CameraManager::FollowPoint(*own));
}

}  // namespace brisora
