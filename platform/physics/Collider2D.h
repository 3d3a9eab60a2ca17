#pragma once
// A 2D area on a GameObject that physics queries find and trigger contacts use. It is in its
// App's Physics2D while enabled on an active object (and not destroyed). Its world area follows
// the transform at the moment of the query: the offset goes through the transform, the size
// takes the absolute world scale, rotation is ignored (boxes stay axis-aligned).

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/Shape2D.h"

namespace platform::physics {

class Physics2D;

class Collider2D : public Component {
 public:
  Collider2D() = default;
  Collider2D(const Collider2D& o);  // the settings; a copy joins the world on its own

  Vector2 offset() const { return offset_; }
  void set_offset(Vector2 o) { offset_ = o; }
  bool isTrigger() const { return isTrigger_; }
  void set_isTrigger(bool t) { isTrigger_ = t; }

  // The area in world units now; `z`, when given, gets the world z of its centre (queries list
  // lower z first: nearer the camera).
  Shape2D WorldShape(float* z = nullptr) const;
  // In the world (enabled, active, not destroyed).
  bool inWorld() const { return world_ != nullptr; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The area around `centre` at the object's absolute world `scale`.
  virtual Shape2D AreaAt(Vector2 centre, Vector2 scale) const = 0;

 private:
  friend class Physics2DWorld;
  Vector3 WorldCentre(Vector3* scale) const;

  Vector2 offset_;
  bool isTrigger_ = false;
  Physics2D* world_ = nullptr;
  int slot_ = -1;  // the world's bookkeeping
};

}  // namespace platform::physics
