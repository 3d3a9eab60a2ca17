#pragma once
// One manager's share in the world root's steps. The root runs each step over its parts in the
// order they were added; a part leaves out the steps its manager takes no part in. The calls hold
// their manager weakly: a manager that is gone is skipped.

#include <functional>
#include <string>

#include "platform/core/Weak.h"

namespace brisora {

struct WorldPart {
  std::function<void()> start;       // when the scene starts
  std::function<void()> update;      // the room changed (a player came or went)
  std::function<void()> firstVisit;  // after the start, on the player's first visit of a world
  std::function<void(const std::string&)> join, leave;
  std::function<void(const std::string&)> leaveWorld;  // the own player leaves the room

  // A part that starts `manager` with `init`.
  template <class T, class C, class R>
  static WorldPart Of(T* manager, R (C::*init)()) {
    WorldPart p;
    p.start = Bound(manager, init);
    return p;
  }
  template <class T, class C, class R>
  WorldPart& Update(T* manager, R (C::*f)()) {
    update = Bound(manager, f);
    return *this;
  }
  template <class T, class C, class R>
  WorldPart& FirstVisit(T* manager, R (C::*f)()) {
    firstVisit = Bound(manager, f);
    return *this;
  }
  template <class T, class C, class R>
  WorldPart& Join(T* manager, R (C::*f)(const std::string&)) {
    join = Bound(manager, f);
    return *this;
  }
  template <class T, class C, class R>
  WorldPart& Leave(T* manager, R (C::*f)(const std::string&)) {
    leave = Bound(manager, f);
    return *this;
  }
  template <class T, class C, class R>
  WorldPart& LeaveWorld(T* manager, R (C::*f)(const std::string&)) {
    leaveWorld = Bound(manager, f);
    return *this;
  }

 private:
  template <class T, class C, class R, class... A>
  static std::function<void(A...)> Bound(T* manager, R (C::*f)(A...)) {
    return [m = platform::Weak<T>(manager), f](A... a) {
      if (T* t = m.get()) (t->*f)(a...);
    };
  }
};

}  // namespace brisora
