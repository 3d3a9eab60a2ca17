/*
 * Derives world matrices, positions, angles and scales from the local values, and passes hierarchy
 * calls on to the owning GameObject, since no tree links are kept here. The local setters ignore a
 * write of an equal value; otherwise they raise the change counter and mark the subtree stale.
 * World setters convert through the parent and end in the local setters, so they follow the same
 * path.
 */
#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"

namespace platform {

Transform* Transform::parent() const {
  GameObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  owner_->SetParent(parent ? parent->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const { return owner_->childCount(); }

Transform* Transform::GetChild(int index) const { return &owner_->GetChild(index)->transform(); }

Transform* Transform::Find(std::string_view path) const {
  GameObject* g = owner_->FindChild(path);
  return g ? &g->transform() : nullptr;
}

void Transform::set_localPosition(Vector3 p) {
  if (p == localPosition_) return;
  localPosition_ = p;
  Invalidate();
}

void Transform::set_localEulerAngles(Vector3 e) {
  if (e == localEuler_) return;
  localEuler_ = e;
  Invalidate();
}

void Transform::set_localScale(Vector3 s) {
  if (s == localScale_) return;
  localScale_ = s;
  Invalidate();
}

void Transform::Invalidate() {
  // Raised once per change, even when the subtree is already stale and MarkStale() returns at
  // once.
  ++changes_;
  MarkStale();
}

void Transform::MarkStale() {
  if (worldStale_) return;  // the subtree is stale already
  worldStale_ = inverseStale_ = true;
  for (const auto& child : owner_->children()) child->transform().MarkStale();
}

const Matrix4& Transform::localToWorldMatrix() const {
  if (worldStale_) {
    const Transform* p = parent();
    const Matrix4 local = Matrix4::TRS(localPosition_, localEuler_, localScale_);
    // The recursive call refreshes stale ancestors first. The parent stands on the left, so a
    // point goes through the local matrix before the parent's.
    world_ = p ? p->localToWorldMatrix() * local : local;
    worldStale_ = false;
  }
  return world_;
}

const Matrix4& Transform::worldToLocalMatrix() const {
  // Reading the world matrix clears only worldStale_, so inverseStale_ still tells that the
  // inverse is out of date.
  if (worldStale_ || inverseStale_) {
    inverse_ = localToWorldMatrix().InverseAffine();
    inverseStale_ = false;
  }
  return inverse_;
}

Vector3 Transform::position() const { return localToWorldMatrix().Translation(); }

void Transform::set_position(Vector3 world) {
  const Transform* p = parent();
  set_localPosition(p ? p->worldToLocalMatrix().MultiplyPoint(world) : world);
}

Vector3 Transform::eulerAngles() const {
  Vector3 e = localEuler_;
  for (const Transform* p = parent(); p; p = p->parent()) e += p->localEuler_;
  return e;
}

void Transform::set_eulerAngles(Vector3 world) {
  const Transform* p = parent();
  // Undoes the sum made in eulerAngles(): with a parent total of 30 and 90 wanted, the local angle
  // becomes 60.
  set_localEulerAngles(p ? world - p->eulerAngles() : world);
}

Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  for (const Transform* p = parent(); p; p = p->parent()) s = Vector3::Scale(s, p->localScale_);
  return s;
}

int Transform::GetSiblingIndex() const { return owner_->siblingIndex(); }
void Transform::SetSiblingIndex(int index) { owner_->SetSiblingIndex(index); }
void Transform::SetAsLastSibling() { owner_->SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { owner_->SetSiblingIndex(0); }

}  // namespace platform
