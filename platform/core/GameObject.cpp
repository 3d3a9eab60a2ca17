/*
 * Keeps the object tree: a parent's child list, or the scene's root list, owns each object, and
 * parent_ and scene_ point back. Moving an object transfers that ownership between lists and then
 * brings the transform, scene and active state into line. Active changes flow down the tree and
 * reach components through the App's RefreshComponent.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/App.h"
#include "platform/core/Component.h"
#include "platform/core/Scene.h"

namespace platform {

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  return App::Current().CreateGameObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view name) { return App::Current().Find(name); }

GameObject::GameObject(App& app, std::string name) : Object(std::move(name)), app_(&app), transform_(*this) {}

GameObject::~GameObject() {
  // Children first, then components, each marked dead before the memory goes.
  children_.clear();
  components_.clear();
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  // The back pointer and the list entry come before the refresh, because hooks run by it may ask
  // for the object or its components.
  raw->gameObject_ = this;
  components_.push_back(std::move(c));
  app_->RefreshComponent(raw);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  // Moving an object under itself or a descendant would cut the branch off from its scene in a
  // loop of owners.
  if (newParent == parent_ || newParent == this || (newParent && newParent->IsChildOf(this))) return;
  // World values are read while the old parent still applies; after the move they could not be
  // recovered.
  const Vector3 worldPos = transform_.position();
  const Vector3 worldEuler = transform_.eulerAngles();
  const Vector3 worldScale = transform_.lossyScale();

  std::vector<std::unique_ptr<GameObject>>& from = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == this; });
  // Ownership is taken out before the erase, which would otherwise delete this object.
  std::unique_ptr<GameObject> self = std::move(*it);
  from.erase(it);

  Scene* newScene = newParent ? newParent->scene_ : scene_;
  parent_ = newParent;
  (newParent ? newParent->children_ : newScene->roots_).push_back(std::move(self));
  transform_.ParentChanged();
  if (newScene != scene_) {
    // An explicit stack visits the whole branch, so descendants never keep pointing at the old
    // scene.
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
      GameObject* g = stack.back();
      stack.pop_back();
      g->scene_ = newScene;
      for (auto& ch : g->children_) stack.push_back(ch.get());
    }
  }
  if (worldPositionStays) {
    transform_.set_position(worldPos);
    transform_.set_eulerAngles(worldEuler);
    // World scale 2 under a parent of scale 4 gives local scale 0.5. An axis where the parent's
    // scale is zero keeps the world value, avoiding a division by zero.
    const Vector3 ps = newParent ? newParent->transform_.lossyScale() : Vector3::One();
    transform_.set_localScale({ps.x ? worldScale.x / ps.x : worldScale.x, ps.y ? worldScale.y / ps.y : worldScale.y,
                               ps.z ? worldScale.z / ps.z : worldScale.z});
  }
  // Last, so hooks that run here see the final parent, scene and placement.
  UpdateActiveInHierarchy(newParent ? newParent->activeInHierarchy_ : true);
}

GameObject* GameObject::FindChild(std::string_view path) const {
  const GameObject* cur = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Empty parts are skipped, so "/a//b" finds the same child as "a/b"; an empty path returns
    // this object.
    if (part.empty()) continue;
    // The first match in sibling order is final: if it lacks the next part, a later sibling of the
    // same name is not tried.
    const GameObject* next = nullptr;
    for (const auto& ch : cur->children_)
      if (ch->name() == part) {
        next = ch.get();
        break;
      }
    if (!next) return nullptr;
    cur = next;
  }
  return const_cast<GameObject*>(cur);
}

int GameObject::siblingIndex() const {
  const auto& sib = parent_ ? parent_->children_ : scene_->roots_;
  for (size_t i = 0; i < sib.size(); ++i)
    if (sib[i].get() == this) return static_cast<int>(i);
  return 0;
}

void GameObject::SetSiblingIndex(int index) {
  auto& sib = parent_ ? parent_->children_ : scene_->roots_;
  const int cur = siblingIndex();
  index = std::clamp(index, 0, static_cast<int>(sib.size()) - 1);
  if (cur == index) return;
  std::unique_ptr<GameObject> self = std::move(sib[cur]);
  sib.erase(sib.begin() + cur);
  // The index counts places after the removal: moving A to 2 in A, B, C leaves B, C, then inserts
  // A at the end.
  sib.insert(sib.begin() + index, std::move(self));
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* g = parent_; g; g = g->parent_)
    if (g == ancestor) return true;
  return false;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
  const bool now = parentActive && activeSelf_;
  // Descendants depend on this object only through this flag, so an unchanged value ends the walk.
  if (now == activeInHierarchy_) return;
  // Stored before the refreshes so that hooks read the new state.
  activeInHierarchy_ = now;
  // Hooks may add or remove components and children: walk by index.
  for (size_t i = 0; i < components_.size(); ++i) app_->RefreshComponent(components_[i].get(), !now);
  for (size_t i = 0; i < children_.size(); ++i) {
    GameObject* ch = children_[i].get();
    // Passes the member and not the local value, since a hook may have switched this object again
    // meanwhile.
    ch->UpdateActiveInHierarchy(activeInHierarchy_);
  }
}

}  // namespace platform
