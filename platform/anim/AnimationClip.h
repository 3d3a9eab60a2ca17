#pragma once
// Transform curves over time: each curve moves one axis of the local position, rotation (Euler
// degrees) or scale of an object named by its path under the animated object. A relative clip
// moves objects away from the pose they had when it started (position and rotation added, scale
// multiplied); otherwise the curve values are the local values themselves. Read from JSON:
//
// {
//   "length": 1.2, "relative": true,
//   "curves": [{"path": "bone_f_r_upperarm", "property": "rotation", "axis": "z",
//               "keys": [{"time": 0, "value": 0}, {"time": 0.4, "value": -135, "ease": "InOutSine"},
//                        {"time": 1.2, "value": 0}]}]
// }
//
// Properties: position, rotation, scale; axes x, y, z. A path with '/' is a path of child names;
// a plain name is the first object of that name at or below the animated object, depth first.
// "length" defaults to the time of the last key; "ease" (how a key moves to the next) to Linear.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/data/Result.h"

namespace platform::anim {

class AnimationClip {
 public:
  enum class Property : uint8_t { LocalPosition, LocalEulerAngles, LocalScale };

  struct Curve {
    std::string path;
    Property property = Property::LocalEulerAngles;
    int axis = 2;  // 0 x, 1 y, 2 z
    AnimationCurve curve;
  };

  AnimationClip() = default;
  AnimationClip(std::vector<Curve> curves, float length, bool relative);

  static data::Result<AnimationClip> Parse(std::string_view json);

  const std::vector<Curve>& curves() const { return curves_; }
  float length() const { return length_; }  // seconds
  bool relative() const { return relative_; }

 private:
  std::vector<Curve> curves_;
  float length_ = 0;
  bool relative_ = false;
};

}  // namespace platform::anim
