#pragma once
// A handle to an object that reads as empty once the object is gone (never dangles).

#include <memory>
#include <type_traits>

#include "platform/core/Object.h"

namespace platform {

template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}  // NOLINT
  Weak(T* obj) { Reset(obj); }  // NOLINT: converts like a plain pointer
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Weak(const Weak<U>& o) : ptr_(o.raw()), life_(o.life_token()) {}  // NOLINT

  void Reset(T* obj = nullptr) {
    ptr_ = obj;
    life_ = obj ? static_cast<const Object*>(obj)->life() : nullptr;
  }
  T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Weak& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

  // For conversions between handle types.
  T* raw() const { return ptr_; }
  const std::shared_ptr<ObjectLife>& life_token() const { return life_; }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<ObjectLife> life_;
};

}  // namespace platform
