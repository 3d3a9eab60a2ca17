#pragma once
// Position, rotation (Euler degrees) and scale of a GameObject relative to its parent. The world
// matrix and its inverse are cached: a change marks the transform and its whole subtree stale
// (a stale transform's descendants are always stale), and the next read recomputes the chain.

#include <cstdint>
#include <string_view>

#include "platform/core/Math.h"

namespace platform {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;
  ~Transform() { ++changes_; }

  GameObject* gameObject() const { return owner_; }
  Transform* parent() const;
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* GetChild(int index) const;
  Transform* Find(std::string_view path) const;

  Vector3 localPosition() const { return localPosition_; }
  void set_localPosition(Vector3 p);
  Vector3 localEulerAngles() const { return localEuler_; }
  void set_localEulerAngles(Vector3 e);
  Vector3 localScale() const { return localScale_; }
  void set_localScale(Vector3 s);

  Vector3 position() const;
  void set_position(Vector3 world);
  Vector3 eulerAngles() const;  // sum of the chain's angles (exact for rotations about one axis)
  void set_eulerAngles(Vector3 world);
  Vector3 lossyScale() const;

  const Matrix4& localToWorldMatrix() const;
  const Matrix4& worldToLocalMatrix() const;
  Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
  Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }
  void Translate(Vector3 d) { set_localPosition(localPosition_ + d); }

  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();

  // The parent changed (GameObject calls this): the cached matrices of the subtree are stale.
  void ParentChanged() { Invalidate(); }

  // Counts the changes made on this thread to any transform's local values or parent, and the
  // transforms gone: a reader that saw the same count before sees every world as it was then
  // (an App's objects are changed on its own thread).
  static uint64_t changes() { return changes_; }

 private:
  void Invalidate();
  void MarkStale();

  static inline thread_local uint64_t changes_ = 0;

  GameObject* owner_;
  Vector3 localPosition_{};
  Vector3 localEuler_{};
  Vector3 localScale_{1, 1, 1};
  mutable Matrix4 world_, inverse_;
  mutable bool worldStale_ = true, inverseStale_ = true;
};

}  // namespace platform
