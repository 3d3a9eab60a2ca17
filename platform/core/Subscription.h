/*
 * Ties the undoing of a registration to an object's lifetime. The release action moves between
 * Subscription objects and cannot be copied, and a SubscriptionSet runs its members' actions by
 * destroying them.
 */
#pragma once
// A scoped registration: runs its release action once, on Reset() or destruction.

#include <functional>
#include <utility>
#include <vector>

namespace platform {

class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> release) : release_(std::move(release)) {}
  // A moved-from std::function has an unspecified value, so the source is set to null explicitly;
  // otherwise both objects might run the action.
  Subscription(Subscription&& o) noexcept : release_(std::exchange(o.release_, nullptr)) {}
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      Reset();
      release_ = std::exchange(o.release_, nullptr);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  void Reset() {
    // Emptied before the call, so an action that reaches Reset() again finds nothing to run.
    if (auto r = std::exchange(release_, nullptr)) r();
  }
  bool active() const { return static_cast<bool>(release_); }

 private:
  std::function<void()> release_;
};

// Holds several subscriptions that end together.
class SubscriptionSet {
 public:
  void Add(Subscription s) { subs_.push_back(std::move(s)); }
  SubscriptionSet& operator+=(Subscription s) {
    Add(std::move(s));
    return *this;
  }
  void Clear() { subs_.clear(); }
  size_t size() const { return subs_.size(); }

 private:
  std::vector<Subscription> subs_;
};

}  // namespace platform
