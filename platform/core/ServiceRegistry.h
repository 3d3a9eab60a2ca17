#pragma once
// Per-App services and singletons, looked up by type. Services are owned and destroyed in reverse
// order of creation; singletons are weak references to components that registered themselves.

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Weak.h"

namespace platform {

class Service {
 public:
  virtual ~Service() = default;
};

namespace detail {
int NextTypeSlot();
template <class T>
int TypeSlot() {
  static const int slot = NextTypeSlot();
  return slot;
}
}  // namespace detail

class ServiceRegistry {
 public:
  ServiceRegistry() = default;
  ServiceRegistry(const ServiceRegistry&) = delete;
  ServiceRegistry& operator=(const ServiceRegistry&) = delete;
  ~ServiceRegistry();

  template <class T>
  T* Get() const {
    const int slot = detail::TypeSlot<T>();
    return slot < static_cast<int>(services_.size()) ? static_cast<T*>(services_[slot]) : nullptr;
  }

  // Returns the service of type T, creating it with `make` (or T's default constructor) on first use.
  template <class T>
  T& GetOrCreate() {
    return GetOrCreate<T>([] { return std::make_unique<T>(); });
  }
  template <class T, class Make>
  T& GetOrCreate(Make&& make) {
    if (T* existing = Get<T>()) return *existing;
    std::unique_ptr<T> made = make();
    T* raw = made.get();
    Put(detail::TypeSlot<T>(), raw, std::unique_ptr<Service>(std::move(made)));
    return *raw;
  }
  // Replaces the service of type T (tests swap in fakes this way).
  template <class T>
  T& Set(std::unique_ptr<T> svc) {
    T* raw = svc.get();
    Put(detail::TypeSlot<T>(), raw, std::unique_ptr<Service>(std::move(svc)));
    return *raw;
  }

  // Singleton components: the first registration wins while it is alive.
  template <class T>
  T* Singleton() const {
    const int slot = detail::TypeSlot<T>();
    if (slot >= static_cast<int>(singletons_.size())) return nullptr;
    return static_cast<T*>(singletons_[slot].get());
  }
  // Registers `obj` as the instance of T unless a live one exists; returns true when it became it.
  template <class T>
  bool ClaimSingleton(T* obj) {
    const int slot = detail::TypeSlot<T>();
    if (slot >= static_cast<int>(singletons_.size())) singletons_.resize(slot + 1);
    if (singletons_[slot].get() && singletons_[slot].get() != obj) return false;
    singletons_[slot].Reset(obj);
    return true;
  }
  template <class T>
  void ReleaseSingleton(T* obj) {
    const int slot = detail::TypeSlot<T>();
    if (slot < static_cast<int>(singletons_.size()) && singletons_[slot].get() == obj)
      singletons_[slot].Reset();
  }

  void Clear();

 private:
  void Put(int slot, void* raw, std::unique_ptr<Service> owned);

  struct Owned {
    int slot;
    std::unique_ptr<Service> service;
  };
  std::vector<void*> services_;
  std::vector<Owned> owned_;  // creation order
  std::vector<Weak<Object>> singletons_;
};

}  // namespace platform
