/*
 * Moves functions from the enqueuing thread to an App's loop, or straight to a poster. Enqueue
 * gathers them in inbox_ and posts one Drain per batch. Drain runs the batch or, under latency,
 * moves it to held_, from which ReleaseDue runs what is due.
 */
#include "platform/cloud/Mailbox.h"

#include <cmath>

#include "platform/cloud/BackendHooks.h"
#include "platform/core/App.h"

namespace platform::cloud {

Mailbox::Mailbox(App& app, std::shared_ptr<const BackendHooks> hooks)
    : app_(&app), hooks_(std::move(hooks)) {}

Mailbox::Mailbox(Poster poster) : app_(nullptr), poster_(std::move(poster)), posterOpen_(true) {}

void Mailbox::Enqueue(std::function<void()> fn) {
  std::unique_lock lock(mutex_);
  if (poster_) {
    if (!posterOpen_) return;
    // The poster is called without the mutex, so it may use this mailbox again without deadlock.
    lock.unlock();
    poster_(std::move(fn));
    return;
  }
  if (!app_) return;
  inbox_.push_back(std::move(fn));
  if (drainPosted_) return;
  drainPosted_ = true;
  // The captured pointer keeps the mailbox alive until Drain has run.
  app_->Post([self = shared_from_this()] { self->Drain(); });
}

void Mailbox::Close() {
  std::lock_guard lock(mutex_);
  app_ = nullptr;
  posterOpen_ = false;
  inbox_.clear();
}

bool Mailbox::closed() const {
  std::lock_guard lock(mutex_);
  return app_ == nullptr && !posterOpen_;
}

void Mailbox::Drain() {
  App* app;
  {
    std::lock_guard lock(mutex_);
    drainPosted_ = false;
    app = app_;
    running_.swap(inbox_);
  }
  if (!app) return;
  const Latency latency = hooks_->latency();
  // While older deliveries are held, new ones queue behind them even at zero latency; running them
  // at once would break the order.
  if (latency.any() || !held_.empty()) {
    const int64_t frame = app->clock().frameCount() + latency.frames;
    const int64_t us = app->clock().unscaledTimeUs() + std::llround(latency.seconds * 1e6);
    for (auto& fn : running_) held_.push_back({frame, us, std::move(fn)});
    running_.clear();
    return;
  }
  for (auto& fn : running_) fn();
  running_.clear();
}

void Mailbox::ReleaseDue() {
  if (held_.empty() || closed()) return;
  const int64_t frame = app_->clock().frameCount();
  const int64_t us = app_->clock().unscaledTimeUs();
  // Both the frame and the time must be reached, and the first entry not yet due holds back those
  // behind it.
  while (!held_.empty() && held_.front().dueFrame <= frame && held_.front().dueUs <= us) {
    auto fn = std::move(held_.front().fn);
    held_.pop_front();
    fn();
  }
}

}  // namespace platform::cloud
