#pragma once
// A registered value listener; removing it (or destroying the handle) stops its deliveries at
// once, including ones already on their way. A listener with an owner also stops when the owner
// is gone: the next delivery is dropped unrun and takes the listener out of the backend.

#include <memory>

#include "platform/cloud/Operation.h"

namespace platform::cloud {

class ClientContext;

class ValueListener {
 public:
  ValueListener() = default;
  ValueListener(std::weak_ptr<ClientContext> context, std::shared_ptr<ListenerState> state)
      : context_(std::move(context)), state_(std::move(state)) {}
  ValueListener(ValueListener&&) noexcept = default;
  ValueListener& operator=(ValueListener&& o) noexcept;
  ValueListener(const ValueListener&) = delete;
  ValueListener& operator=(const ValueListener&) = delete;
  ~ValueListener() { Remove(); }

  void Remove();
  bool active() const { return state_ && state_->active.load(); }

  // Runs a delivery on the App's loop: nothing once removed; a gone owner removes the listener.
  static void Deliver(const std::shared_ptr<ListenerState>& state, const ValueChangedEvent& event);

 private:
  std::weak_ptr<ClientContext> context_;
  std::shared_ptr<ListenerState> state_;
};

}  // namespace platform::cloud
