#pragma once
// Base for game components: knows which hooks the derived class overrides and copies itself with
// the derived copy constructor for Instantiate.
//
//   class Spinner : public platform::Behaviour<Spinner> { void Update() override; };

#include <memory>
#include <type_traits>

#include "platform/core/Component.h"

namespace platform {

template <class D, class Base = Component>
class Behaviour : public Base {
 public:
  Behaviour() { this->hooks_ = ComputeHooks(); }
  Behaviour(const Behaviour& o) : Base(o) { this->hooks_ = ComputeHooks(); }

  std::unique_ptr<Component> Clone() const override {
    if constexpr (std::is_copy_constructible_v<D>) {
      return std::make_unique<D>(static_cast<const D&>(*this));
    } else {
      return nullptr;
    }
  }

 private:
  static constexpr uint32_t ComputeHooks() {
    uint32_t h = 0;
    if constexpr (!std::is_same_v<decltype(&D::Update), void (Component::*)()>) h |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&D::FixedUpdate), void (Component::*)()>) h |= kHookFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&D::LateUpdate), void (Component::*)()>) h |= kHookLateUpdate;
    return h;
  }
};

}  // namespace platform
