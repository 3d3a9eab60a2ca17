/*
 * Keeps the selection frame and its handle fitted to one weakly held object, target_. SetTarget
 * shows the frame and SetHandle answers handle drags by changing the object's angle first and its
 * scale second. Frame and handle are then derived from the object again, never the other way
 * round, so code that changes the object elsewhere must call Refresh. DisableTarget hides the
 * frame, whether called directly or by the object's own disable listener.
 */
#include "studio/editing/StudioObjectScaler.h"

#include <cmath>

#include "platform/core/App.h"
#include "platform/core/GameObject.h"

namespace brisora {

namespace {

constexpr float kDegrees = 180.0f / 3.14159265358979f;

// Counter-clockwise with y up: {1, 0} turned by 90 degrees gives {0, 1}.
platform::Vector2 Rotate(platform::Vector2 v, float degrees) {
  const float a = degrees / kDegrees;
  return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

platform::Vector2 Flat(platform::Vector3 v) { return {v.x, v.y}; }

}  // namespace

StudioObjectScaler* StudioObjectScaler::Instance() { return platform::App::CurrentSingleton<StudioObjectScaler>(); }

StudioObject* StudioObjectScaler::TargetGraffitiObject() {
  StudioObjectScaler* scaler = Instance();
  return scaler ? scaler->Target() : nullptr;
}

void StudioObjectScaler::Awake() {
  app().services().ClaimSingleton(this);
  if (StudioObjectScalerHandle* h = handle.get())
    handleDrag_.Add(h->DragEvent.Subscribe(this, [this](platform::Vector2 p) { SetHandle(p); }));
  gameObject()->SetActive(false);
}

void StudioObjectScaler::OnDestroy() { app().services().ReleaseSingleton(this); }

void StudioObjectScaler::Update() {
  if (StudioObject* obj = target_.get()) transform().set_position(obj->transform().position());
}

void StudioObjectScaler::SetTarget(StudioObject* obj, platform::ui::RectTransform* rect) {
  if (!obj) return;
  targetRectTransform = rect;
  target_ = obj;
  gameObject()->SetActive(true);
  // target_ must be set by now, because the two fitting calls below read it and return at once
  // when it is empty.
  transform().set_position(obj->transform().position());
  CarculatingRect();
  SetHandlePositionForce();
  transform().SetAsLastSibling();
  ConnectTargetEvent.Invoke(obj);
  // One release listener per object however often it is selected again.
  if (StudioObject* listened = listened_.get()) listened->RemoveDisableListener(listenerId_);
  // Kept apart from target_, which DisableTarget clears while leaving the listener attached; the
  // next SetTarget can still find the old object and remove it.
  listened_ = obj;
  listenerId_ = obj->AddDisableListener(this, [this] { DisableTarget(); });
}

void StudioObjectScaler::CarculatingRect() {
  StudioObject* obj = target_.get();
  if (!obj) return;
  // The absolute value keeps the frame's size positive when the scale is negative: 100 x 50 at y
  // scale -2 gives 200 x 100.
  const float sy = std::fabs(obj->transform().localScale().y);
  if (platform::ui::RectTransform* own = scalerRect.get()) own->set_sizeDelta(obj->RectSize() * sy);
  transform().set_localEulerAngles({0, 0, obj->ZAngle()});
}

void StudioObjectScaler::SetHandlePositionForce() {
  StudioObject* obj = target_.get();
  StudioObjectScalerHandle* h = handle.get();
  if (!obj || !h) return;
  const platform::Vector2 size = obj->RectSize();
  // One scale serves both axes here, and CarculatingRect takes y, so handle and frame meet while
  // |x| equals |y|. Unscaled 200 x 100 turned by 90 degrees moves the corner from (100, -50) to
  // (50, 100).
  const float sx = std::fabs(obj->transform().localScale().x);
  const platform::Vector2 corner = Rotate({size.x * 0.5f * sx, -(size.y * 0.5f * sx)}, obj->ZAngle());
  const platform::Vector2 at = Flat(obj->transform().position()) + corner;
  h->transform().set_position({at.x, at.y, 0});
}

float StudioObjectScaler::SnapAngle(float e) {
  // 93 leaves 3 and becomes 90, while 88 leaves 88 and stays. fmod keeps the sign, so a negative
  // angle would always pass this test; hence the [0, 360) range.
  if (std::fmod(e, 90.0f) < kSnapDegrees) return std::trunc(e / 90.0f) * 90.0f;
  return e;
}

void StudioObjectScaler::RotateFix() {
  if (StudioObject* obj = target_.get()) obj->SetZAngle(SnapAngle(obj->ZAngle()));
}

void StudioObjectScaler::SetHandle(platform::Vector2 p) {
  StudioObject* obj = target_.get();
  if (!obj) return;
  const platform::Vector2 d = p - Flat(obj->transform().position());
  // A finger exactly on the centre gives no direction to turn to.
  if (d.x == 0 && d.y == 0) return;
  const platform::Vector2 size = obj->RectSize();
  // The x axis towards the handle, then further by the corner's angle so that the corner points at it.
  const float towards = std::atan2(d.y, d.x) * kDegrees;
  // The unturned corner lies this far below the x axis. For a square it is 45, so a finger
  // straight to the right gives 0 + 45, which brings the corner round to 0.
  const float corner = size.x > 0 ? std::atan2(size.y, size.x) * kDegrees : 0;
  obj->SetZAngle(towards + corner);
  obj->SetZAngle(obj->ZAngle());
  RotateFix();
  GetAfterDistance(p);
  CarculatingRect();
  // Snapping or the scale limits can leave the corner away from the finger, so the handle is put
  // back on the corner after both.
  SetHandlePositionForce();
}

void StudioObjectScaler::GetAfterDistance(platform::Vector2 handlePos) {
  StudioObject* obj = target_.get();
  if (!obj) return;
  const platform::Vector2 d = handlePos - Flat(obj->transform().position());
  const float distance = std::sqrt(d.x * d.x + d.y * d.y);
  const platform::Vector2 size = obj->RectSize();
  platform::Vector3 s = obj->transform().localScale();
  const float hx = size.x * s.x * 0.5f, hy = size.y * s.x * -0.5f;
  // Half the diagonal at the present scale. 200 x 150 at scale 1 gives 125, so a finger 250 away
  // doubles the scale.
  const float c = std::sqrt(hx * hx + hy * hy);
  if (c <= 0) return;
  s = s * (distance / c);
  // The whole vector is multiplied to keep the ratio of x to y: a y of 8 with maxScale 5 scales
  // everything by 5/8.
  if (s.y < minScale) s = s * (minScale / s.y);
  else if (s.y > maxScale) s = s * (maxScale / s.y);
  s.z = 1;
  obj->transform().set_localScale(s);
}

void StudioObjectScaler::DisableTarget() {
  targetRectTransform.Reset();
  target_.Reset();
  // Raised after the target is cleared, so subscribers that ask for Target() get null.
  DisconnectTargetEvent.Invoke();
  gameObject()->SetActive(false);
}

void StudioObjectScaler::SetDisable() {
  StudioObject* obj = target_.get();
  if (!obj) return;
  obj->SetDisable();
  DisableTarget();
}

void StudioObjectScaler::Flip() {
  if (StudioObject* obj = target_.get()) {
    obj->Flip();
    SetHandlePositionForce();
  }
}

void StudioObjectScaler::SetLayerFront() {
  StudioObject* obj = target_.get();
  if (!obj) return;
  platform::Transform& t = obj->transform();
  // Index 2 of 4 children becomes 3; the last child, or an object without a parent, stays put.
  if (t.parent() && t.GetSiblingIndex() < t.parent()->childCount() - 1) t.SetSiblingIndex(t.GetSiblingIndex() + 1);
}

void StudioObjectScaler::SetLayerBack() {
  StudioObject* obj = target_.get();
  if (!obj) return;
  platform::Transform& t = obj->transform();
  if (t.GetSiblingIndex() > 0) t.SetSiblingIndex(t.GetSiblingIndex() - 1);
}

void StudioObjectScaler::Refresh() {
  CarculatingRect();
  SetHandlePositionForce();
}

}  // namespace brisora
