#include "platform/anim/RotatePlugin.h"

#include "platform/anim/ValuePlugin.h"

namespace platform::anim {

void RotatePlugin::Start(bool relative) {
  from_ = property_.Get();
  if (relative) {
    end_ = from_ + to_;
    last_ = end_;
  } else if (shortest_) {
    end_ = {from_.x + DeltaAngle(from_.x, to_.x), from_.y + DeltaAngle(from_.y, to_.y),
            from_.z + DeltaAngle(from_.z, to_.z)};
    last_ = to_;  // written as asked (10, not 370), so callers read back the angle they gave
  } else {
    end_ = last_ = to_;
  }
}

void RotatePlugin::Apply(float p) {
  property_.Set(p == 1 ? last_ : LerpValue(from_, end_, p));
}

}  // namespace platform::anim
