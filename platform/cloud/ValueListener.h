#pragma once
// A registered value listener; removing it (or destroying the handle) stops its deliveries at
// once, including ones already on their way.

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

 private:
  std::weak_ptr<ClientContext> context_;
  std::shared_ptr<ListenerState> state_;
};

}  // namespace platform::cloud
