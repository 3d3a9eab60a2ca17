#pragma once
// A walk command: where to go, and what to call on arrival or when the walk is replaced or
// stopped. The callbacks run only while `callbackOwner` lives (no owner: always).

#include <functional>

#include "platform/core/Math.h"
#include "platform/core/Owner.h"
#include "world/character/CharBehaviour.h"

namespace brisora {

class CharStartMove : public CharBehaviour {
 public:
  CharStartMove() : CharBehaviour(CharacterBehaviour::START_MOVE) {}
  explicit CharStartMove(platform::Vector2 v) : CharStartMove() { vec = v; }

  platform::Vector2 vec;
  std::function<void()> endCallback;
  std::function<void()> cancelCallback;
  platform::Owner callbackOwner;

  void CallEnd() const { Call(endCallback); }
  void CallCancel() const { Call(cancelCallback); }

 private:
  void Call(const std::function<void()>& fn) const {
    if (fn && callbackOwner.alive()) fn();
  }
};

}  // namespace brisora
