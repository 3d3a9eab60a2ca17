#pragma once
// Who a callback belongs to. A callback registered with an owner runs only while the owner lives:
// a scene object stops owning once Destroy() reaches it (itself or an ancestor), another owner
// once its last shared_ptr is gone; the callback is then dropped unrun. An owner made from a null
// or empty handle is already gone. Check alive() on the App's loop (scene objects die there).

#include <cstdint>
#include <memory>
#include <utility>

#include "platform/core/Object.h"
#include "platform/core/Weak.h"

namespace platform {

class Owner {
 public:
  // No owner: for callbacks whose captures cannot dangle.
  Owner() = default;
  // A GameObject or Component.
  Owner(const Object* object) : kind_(Kind::Object), life_(object ? object->life() : nullptr) {}  // NOLINT
  template <class T>
  Owner(const Weak<T>& handle) : Owner(static_cast<const Object*>(handle.get())) {}  // NOLINT
  // Anything kept by shared_ptr.
  Owner(std::weak_ptr<void> token) : kind_(Kind::Token), token_(std::move(token)) {}  // NOLINT
  template <class T>
  Owner(const std::weak_ptr<T>& token) : Owner(std::weak_ptr<void>(token)) {}  // NOLINT
  template <class T>
  Owner(const std::shared_ptr<T>& token) : Owner(std::weak_ptr<void>(token)) {}  // NOLINT

  bool alive() const {
    switch (kind_) {
      case Kind::None: return true;
      case Kind::Object: return life_ && life_->alive && !life_->destroyed;
      case Kind::Token: return !token_.expired();
    }
    return false;
  }
  bool owned() const { return kind_ != Kind::None; }

 private:
  enum class Kind : uint8_t { None, Object, Token };
  Kind kind_ = Kind::None;
  std::shared_ptr<ObjectLife> life_;
  std::weak_ptr<void> token_;
};

// Wraps a one-shot answer so that it does nothing once `owner` is gone (for facilities that take a
// plain callback: permissions, gallery, share sheet, HTTP).
template <class Fn>
auto Owned(Owner owner, Fn fn) {
  return [owner = std::move(owner), fn = std::move(fn)](auto&&... args) mutable {
    if (owner.alive()) fn(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace platform
