#include "server/EventStream.h"

#include "platform/net/RestWire.h"

namespace platform::server {

using platform::cloud::DataSnapshot;

void EventStream::Put(const DataSnapshot& value) {
  if (closed()) return;
  const DataSnapshot* last = last_ ? &*last_ : nullptr;
  const EventTexts::Made made = texts ? texts->Make(last, value) : EventTexts::Plain(last, value);
  if (made.spent) {
    Close();
  } else if (made.text) {
    Push(made.text, false);
  }
  if (closed()) last_.reset();  // a cut stream holds no value
  else last_ = value;
}

void EventStream::Cancel(const std::string& message) {
  std::string text = "event: cancel\ndata: " + platform::net::RestWire::ErrorBody(message) + "\n\n";
  Push(std::make_shared<const std::string>(std::move(text)), true);
}

void EventStream::Push(Text text, bool last) {
  std::lock_guard lock(mutex_);
  if (closed_ || ending_) return;
  if (!events_.empty() && (events_.size() >= kMaxQueued || queuedBytes_ + text->size() > kMaxQueuedBytes)) {
    DropLocked();
  } else {
    queuedBytes_ += text->size();
    events_.push_back(std::move(text));
    ending_ = last;
  }
  if (ready_) ready_();
}

EventStream::Next EventStream::Take(Text& out) {
  std::lock_guard lock(mutex_);
  if (!events_.empty()) {
    out = std::move(events_.front());
    events_.pop_front();
    queuedBytes_ -= out->size();
    return Next::Event;
  }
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
