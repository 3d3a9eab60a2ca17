/*
 * Ties a scene tree together by ownership: an object holds its children and components through
 * unique_ptr, while its links to app, scene and parent are plain pointers that own nothing. The
 * templates look up components by dynamic_cast, on the object itself and then down through
 * children_ or up through parent_, and pass over those whose destruction is pending. Downward
 * searches also read the hierarchy's active flag to skip inactive branches.
 */
#pragma once
// A named object in a scene: a transform, components, children, an active flag.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace platform {

class App;
// Only declared here; the include at the bottom of the header brings the full type, which the
// templates need when they are instantiated.
class Component;
class Scene;

class GameObject final : public Object {
 public:
  // Creates an object in the current App: under `parent`, else in the scene being built or the
  // active scene.
  static GameObject* Create(std::string name, GameObject* parent = nullptr);
  // The first active object of this name in the loaded scenes, or null.
  static GameObject* Find(std::string_view name);

  GameObject(App& app, std::string name);
  GameObject(const GameObject&) = delete;
  ~GameObject() override;

  App& app() const { return *app_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene* scene() const { return scene_; }

  // Hierarchy.
  GameObject* parent() const { return parent_; }
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int i) const { return children_[i].get(); }
  // A descendant by "a/b/c" path of names (inactive ones included).
  GameObject* FindChild(std::string_view path) const;
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  bool IsChildOf(const GameObject* ancestor) const;

  // Activity.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  const std::string& tag() const { return tag_; }
  void set_tag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void set_layer(int l) { layer_ = l; }

  // Components.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    // Taken before the move, because c is null once Attach has the ownership. The caller gets a
    // pointer it must not delete.
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  // Returns the first match in the order of components_; asking for a base class also finds
  // derived components. The static_cast compiles only if T is related to Object by inheritance.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !static_cast<const Object*>(t)->destroy_pending()) return t;
    return nullptr;
  }
  // A component pending destruction does not count as present, so a new one is added beside it. T
  // must be constructible without arguments.
  template <class T>
  T* GetOrAddComponent() {
    if (T* t = GetComponent<T>()) return t;
    return AddComponent<T>();
  }
  // Depth first: a match in the first child's whole subtree wins over one on the second child. An
  // inactive start object yields null even if it holds a match itself, unless includeInactive is
  // set.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& ch : children_)
      if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  // Appends to `out` without clearing it, which is what lets the recursion gather the whole
  // subtree in one vector.
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !static_cast<const Object*>(t)->destroy_pending()) out.push_back(t);
    for (const auto& ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    GetComponentsInChildren<T>(out, includeInactive);
    return out;
  }
  // The search starts at this object, not its parent, and ignores the active flags.
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parent_)
      if (T* t = g->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

 private:
  friend class App;
  friend class Scene;
  friend class Transform;

  void Attach(std::unique_ptr<Component> c);
  void UpdateActiveInHierarchy(bool parentActive);

  App* app_;
  Scene* scene_ = nullptr;
  GameObject* parent_ = nullptr;
  // Members are destroyed in reverse order, so what the destructor body leaves goes children
  // first, then components, then the transform.
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
};

}  // namespace platform

#include "platform/core/Component.h"
