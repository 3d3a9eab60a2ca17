/*
 * Reads an animation clip from JSON and checks it. JsonRead fills plain records, ReadCurve and
 * ReadKeys turn each curve record into a typed curve, and Parse gathers them and works out the
 * length. The first error ends the parse, so a caller gets a whole clip or a message, never part
 * of a clip.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/data/Json.h"

namespace platform::anim {

namespace {

struct KeyRecord {
  // NAN marks a time or value that was not given; ReadKeys rejects it, where a default of 0 would
  // pass as a real key.
  float time = NAN;
  float value = NAN;
  std::string ease = "Linear";
};
BRISORA_RECORD(KeyRecord, time, value, ease)

struct CurveRecord {
  std::string path;
  std::string property;
  std::string axis;
  std::vector<KeyRecord> keys;
};
BRISORA_RECORD(CurveRecord, path, property, axis, keys)

struct ClipRecord {
  // Optional, so that a given length of 0 differs from no length at all.
  std::optional<float> length;
  bool relative = false;
  std::vector<CurveRecord> curves;
};
BRISORA_RECORD(ClipRecord, length, relative, curves)

using Property = AnimationClip::Property;

std::optional<Property> PropertyNamed(std::string_view s) {
  if (s == "position") return Property::LocalPosition;
  if (s == "rotation") return Property::LocalEulerAngles;
  if (s == "scale") return Property::LocalScale;
  return std::nullopt;
}

// The index matches Curve::axis; -1 is an unknown name, which ReadCurve rejects.
int AxisNamed(std::string_view s) { return s == "x" ? 0 : s == "y" ? 1 : s == "z" ? 2 : -1; }

data::Result<AnimationCurve> ReadKeys(const CurveRecord& r) {
  if (r.keys.empty()) return data::Error{"has no keys"};
  std::vector<AnimationCurve::Keyframe> keys;
  for (const KeyRecord& k : r.keys) {
    const auto ease = EaseNamed(k.ease);
    // isfinite is needed beside the comparison, since NAN < 0 is false and would get through.
    if (!std::isfinite(k.time) || k.time < 0 || !std::isfinite(k.value))
      return data::Error{"has a key without a time of at least 0 and a value"};
    if (!ease) return data::Error{"has an unknown ease " + k.ease};
    keys.push_back({k.time, k.value, *ease});
  }
  return AnimationCurve(std::move(keys));
}

data::Result<AnimationClip::Curve> ReadCurve(const CurveRecord& r) {
  const auto property = PropertyNamed(r.property);
  const int axis = AxisNamed(r.axis);
  // Prefix that completes the messages of ReadKeys, as in "curve arm rotation.z has no keys".
  const std::string what = "curve " + r.path + " " + r.property + "." + r.axis + " ";
  if (r.path.empty()) return data::Error{"a curve has no path"};
  if (!property) return data::Error{what + "has an unknown property"};
  if (axis < 0) return data::Error{what + "has an unknown axis"};
  auto curve = ReadKeys(r);
  if (!curve) return data::Error{what + curve.error()};
  return AnimationClip::Curve{r.path, *property, axis, std::move(curve.value())};
}

// Two curves are on one channel when they drive the same axis of the same property at the same
// path. Parse refuses that, as the two would compete for one value.
bool SameChannel(const AnimationClip::Curve& a, const AnimationClip::Curve& b) {
  return a.path == b.path && a.property == b.property && a.axis == b.axis;
}

}  // namespace

AnimationClip::AnimationClip(std::vector<Curve> curves, float length, bool relative)
    : curves_(std::move(curves)), length_(length), relative_(relative) {}

data::Result<AnimationClip> AnimationClip::Parse(std::string_view json) {
  auto rec = data::JsonRead<ClipRecord>(json);
  if (!rec) return data::Error{rec.error()};
  std::vector<Curve> curves;
  float lastKey = 0;
  for (const CurveRecord& r : rec->curves) {
    auto curve = ReadCurve(r);
    if (!curve) return data::Error{curve.error()};
    for (const Curve& c : curves)
      if (SameChannel(c, *curve)) return data::Error{"curve " + r.path + " " + r.property + "." + r.axis + " appears twice"};
    // Curves may end at different times; the latest end is kept. This reads the curve before it is
    // moved away below.
    lastKey = std::max(lastKey, curve->curve.duration());
    curves.push_back(std::move(curve.value()));
  }
  // With last keys at 0.4 and 1.2 and no length given, the clip lasts 1.2 seconds. A given length
  // wins, even if it is shorter than the last key.
  const float length = rec->length.value_or(lastKey);
  if (!std::isfinite(length) || length < 0) return data::Error{"a clip's length must be at least 0"};
  return AnimationClip(std::move(curves), length, rec->relative);
}

}  // namespace platform::anim
