#pragma once
// A behaviour attached to a GameObject, with the engine's life-cycle hooks.

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {

class App;
class GameObject;
class Transform;

// Which hooks a component implements, so the loop skips the others.
enum HookBits : uint32_t {
  kHookUpdate = 1u << 0,
  kHookFixedUpdate = 1u << 1,
  kHookLateUpdate = 1u << 2,
  kHookAll = 0xFFFFFFFFu,
};

// Original-to-copy pointers while a template object is copied.
class CloneMap {
 public:
  void Add(const Object* from, Object* to) { map_[from] = to; }
  // The copy of `from` when it was part of the copied tree, else `from` itself.
  template <class T>
  T* Map(T* from) const {
    auto it = map_.find(from);
    return it == map_.end() ? from : static_cast<T*>(it->second);
  }

 private:
  std::unordered_map<const Object*, Object*> map_;
};

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& o);
  ~Component() override = default;

  GameObject* gameObject() const { return gameObject_; }
  Transform& transform() const;
  App& app() const;

  bool enabled() const { return enabled_; }
  void set_enabled(bool e);
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  // Routines owned by this component; they stop when its object is deactivated or destroyed.
  RoutineHandle StartCoroutine(Routine r);
  void StopCoroutine(RoutineHandle& h) { h.Stop(); }
  void StopAllCoroutines();
  // Delayed and repeating calls; they keep running while the object is inactive.
  void Invoke(std::function<void()> fn, float delaySeconds);
  void InvokeRepeating(std::function<void()> fn, float delaySeconds, float repeatSeconds);
  void CancelInvoke();

  // Hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationFocus(bool focused) {}

  // Copying for Instantiate: null when the component cannot be copied.
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }
  // Called on the copy with the original-to-copy map once the whole tree is copied.
  virtual void RemapReferences(const CloneMap& map) {}

  uint32_t hooks() const { return hooks_; }

 protected:
  uint32_t hooks_ = kHookAll;

 private:
  friend class App;
  friend class GameObject;
  friend class RoutineScheduler;

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
  int updateIndex_ = -1, fixedIndex_ = -1, lateIndex_ = -1;
  int routineCount_ = 0;
};

}  // namespace platform

#include "platform/core/GameObject.h"

namespace platform {
template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
}  // namespace platform
