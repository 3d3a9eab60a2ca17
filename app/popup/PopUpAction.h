#pragma once
// A popup's stored button action and who it belongs to. It reads as empty once its owner is gone,
// so the popup then acts as if it had been shown without one (its button just closes it); an
// owner-less action is for code that touches no object. Copy it before running it: the action may
// show the popup again and replace what is stored.

#include <functional>
#include <utility>

#include "platform/core/Owner.h"

namespace brisora {

template <class... Args>
class PopUpAction {
 public:
  using Fn = std::function<void(Args...)>;

  PopUpAction() = default;
  PopUpAction(platform::Owner owner, Fn fn) : owner_(std::move(owner)), fn_(std::move(fn)) {}

  explicit operator bool() const { return fn_ && owner_.alive(); }
  void operator()(Args... args) const {
    if (*this) fn_(std::forward<Args>(args)...);
  }

 private:
  platform::Owner owner_;
  Fn fn_;
};

}  // namespace brisora
