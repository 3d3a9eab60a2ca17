/*
 * Switching a listener off takes effect at once through the shared state, so deliveries already
 * queued do nothing; the backend is then asked to drop it. Deliver takes the same way out when it
 * finds the owner gone.
 */
#include "platform/cloud/ValueListener.h"

#include "platform/cloud/ClientContext.h"

namespace platform::cloud {

ValueListener& ValueListener::operator=(ValueListener&& o) noexcept {
  if (this != &o) {
    Remove();
    context_ = std::move(o.context_);
    state_ = std::move(o.state_);
  }
  return *this;
}

void ValueListener::Remove() {
  if (!state_) return;
  // Moving the state out empties the handle, so a second Remove, or the destructor after it,
  // returns at the check above.
  auto state = std::move(state_);
  state->active.store(false, std::memory_order_release);
  state->fn = nullptr;  // released here on the App's thread, not on the backend's
  if (auto context = context_.lock()) {
    Operation op;
    op.kind = OpKind::RemoveListener;
    op.listener = std::move(state);
    context->backend().Submit(std::move(op));
  }
}

void ValueListener::Deliver(const std::shared_ptr<ListenerState>& state, const ValueChangedEvent& event) {
  if (!state->active.load(std::memory_order_acquire)) return;
  if (!state->owner.alive()) {
    ValueListener(state->context, state).Remove();
    return;
  }
  state->fn(event);
}

}  // namespace platform::cloud
