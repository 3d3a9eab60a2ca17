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

Matrix4 Transform::localToWorldMatrix() const {
  Matrix4 m = Matrix4::TRS(localPosition_, localEuler_, localScale_);
  for (const Transform* p = parent(); p; p = p->parent())
    m = Matrix4::TRS(p->localPosition_, p->localEuler_, p->localScale_) * m;
  return m;
}

Vector3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->localToWorldMatrix().MultiplyPoint(localPosition_) : localPosition_;
}

void Transform::set_position(Vector3 world) {
  const Transform* p = parent();
  localPosition_ = p ? p->worldToLocalMatrix().MultiplyPoint(world) : world;
}

Vector3 Transform::eulerAngles() const {
  Vector3 e = localEuler_;
  for (const Transform* p = parent(); p; p = p->parent()) e += p->localEuler_;
  return e;
}

void Transform::set_eulerAngles(Vector3 world) {
  const Transform* p = parent();
  localEuler_ = p ? world - p->eulerAngles() : world;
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
