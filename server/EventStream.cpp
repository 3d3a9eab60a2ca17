/*
 * Queue() and Take() pass texts through a bounded queue under one mutex; a text must not be null,
 * as its size is read.
 */
#include "server/EventStream.h"

namespace platform::server {

void EventStream::Queue(Text text, bool last) {
  std::lock_guard lock(mutex_);
  if (closed_ || ending_) return;
  // An empty queue takes even a 10 MiB text; the next one, if that is still queued, drops
  // everything and closes the stream.
  if (!events_.empty() && (events_.size() >= kMaxQueued || queuedBytes_ + text->size() > kMaxQueuedBytes)) {
    DropLocked();
    return;
  }
  queuedBytes_ += text->size();
  events_.push_back(std::move(text));
  ending_ = last;
}

EventStream::Next EventStream::Take(Text& out) {
  std::lock_guard lock(mutex_);
  if (!events_.empty()) {
    out = std::move(events_.front());
    events_.pop_front();
    queuedBytes_ -= out->size();
    return Next::Event;
  }
  // Reached only with an empty queue, so the last event is delivered before Closed.
  return closed_ || ending_ ? Next::Closed : Next::Idle;
}

void EventStream::SetReady(std::function<void()> ready) {
  std::lock_guard lock(mutex_);
  ready_ = std::move(ready);
}

void EventStream::Close() {
  std::lock_guard lock(mutex_);
  DropLocked();
  if (ready_) ready_();
}

void EventStream::DropLocked() {
  closed_ = true;
  events_.clear();
  queuedBytes_ = 0;
}

bool EventStream::closed() const {
  std::lock_guard lock(mutex_);
  return closed_;
}

size_t EventStream::queuedBytes() const {
  std::lock_guard lock(mutex_);
  return queuedBytes_;
}

}  // namespace platform::server
