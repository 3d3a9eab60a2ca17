/*
 * Applies clip curves to object transforms and undoes them. Bind resolves the controller's
 * targets, Enter records which axes a state takes along with their earlier values, and Sample
 * writes the curves on each advance. Enter must run before Sample, since relative clips build on
 * the recorded rest values.
 */
#include "platform/anim/ClipBindings.h"

#include <string>

#include "platform/core/Log.h"

namespace platform::anim {

namespace {

using Property = AnimationClip::Property;

float& Axis(Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

uint8_t Bit(int axis) { return static_cast<uint8_t>(1u << axis); }

}  // namespace

// A path with a slash goes to FindChild; a bare name is searched depth first, starting with `root`
// itself, and the first match wins.
GameObject* ClipBindings::Find(GameObject* root, std::string_view path) {
  if (path.find('/') != std::string_view::npos) return root->FindChild(path);
  if (root->name() == path) return root;
  for (const auto& child : root->children())
    if (GameObject* found = Find(child.get(), path)) return found;
  return nullptr;
}

void ClipBindings::Bind(GameObject* root, const AnimatorController* controller) {
  Clear();
  bound_ = true;
  if (!controller) return;
  for (const AnimatorController::Target& t : controller->targets()) {
    GameObject* object = root ? Find(root, t.path) : nullptr;
    if (!object) {
      ++missing_;
      Log::Warning("animator on " + (root ? root->name() : std::string("?")) + ": no object " + t.path +
                   " for its curves");
    }
    // A missing object still gets an entry, because curveTargets refers to targets by position.
    targets_.push_back({object, t.property, {}, 0, 0});
  }
}

void ClipBindings::Clear() {
  // Must come first, as the rest values are lost with the targets.
  Restore();
  targets_.clear();
  missing_ = 0;
  bound_ = false;
}

Vector3 ClipBindings::Get(const Target& t) {
  const Transform& tr = t.object.get()->transform();
  switch (t.property) {
    case Property::LocalPosition: return tr.localPosition();
    case Property::LocalEulerAngles: return tr.localEulerAngles();
    case Property::LocalScale: return tr.localScale();
  }
  return {};
}

void ClipBindings::Set(const Target& t, Vector3 v) {
  Transform& tr = t.object.get()->transform();
  switch (t.property) {
    case Property::LocalPosition: tr.set_localPosition(v); break;
    case Property::LocalEulerAngles: tr.set_localEulerAngles(v); break;
    case Property::LocalScale: tr.set_localScale(v); break;
  }
}

void ClipBindings::Hand(Target& t, uint8_t mask) {
  if (!mask || !t.object) return;
  // Starts from the current vector so that axes outside the mask keep their present values.
  Vector3 v = Get(t);
  for (int a = 0; a < 3; ++a)
    if (mask & Bit(a)) Axis(v, a) = Axis(t.rest, a);
  Set(t, v);
}

void ClipBindings::Enter(const AnimatorController::State& state) {
  if (state.clip)
    for (size_t i = 0; i < state.curveTargets.size(); ++i)
      targets_[state.curveTargets[i]].next |= Bit(state.clip->curves()[i].axis);
  for (Target& t : targets_) {
    // If axes is 011 and next is 110, x is handed back, z is newly recorded, and y keeps its old
    // rest value instead of taking an animated one.
    Hand(t, t.axes & ~t.next);
    const uint8_t taken = t.next & ~t.axes;
    if (taken && t.object) {
      Vector3 now = Get(t);
      for (int a = 0; a < 3; ++a)
        if (taken & Bit(a)) Axis(t.rest, a) = Axis(now, a);
    }
    t.axes = t.next;
    t.next = 0;
  }
}

void ClipBindings::Sample(const AnimatorController::State& state, float clipTime) {
  if (!state.clip) return;
  const bool relative = state.clip->relative();
  const auto& curves = state.clip->curves();
  for (size_t i = 0; i < curves.size(); ++i) {
    Target& t = targets_[state.curveTargets[i]];
    if (!t.object) continue;
    const float value = curves[i].curve.Evaluate(clipTime);
    Vector3 v = Get(t);
    const float rest = Axis(t.rest, curves[i].axis);
    // Works from the rest value, not the current one, so frames do not add up. With rest 2 and
    // curve value 1.5, a scale becomes 3 and a position 3.5.
    Axis(v, curves[i].axis) = !relative ? value : t.property == Property::LocalScale ? rest * value : rest + value;
    Set(t, v);
  }
}

void ClipBindings::Restore() {
  for (Target& t : targets_) {
    Hand(t, t.axes);
    // With no axes marked, a second Restore writes nothing.
    t.axes = 0;
  }
}

}  // namespace platform::anim
