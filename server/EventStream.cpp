#include "server/EventStream.h"

#include "platform/net/RestWire.h"

namespace platform::server {

using platform::cloud::OrderedJson;

std::string EventStream::Event(const char* name, const OrderedJson& data) {
  const OrderedJson body{{"path", "/"}, {"data", data}};
  return std::string("event: ") + name + "\ndata: " + body.dump(-1, ' ', false, OrderedJson::error_handler_t::replace) +
         "\n\n";
}

void EventStream::Put(const OrderedJson* value) {
  if (closed()) return;
  const OrderedJson now = value ? *value : OrderedJson();
  if (last_ && last_->is_object() && now.is_object()) {
    OrderedJson changed = OrderedJson::object();
    for (const auto& [key, v] : now.items())
      if (!last_->contains(key) || (*last_)[key] != v) changed[key] = v;
    for (const auto& [key, v] : last_->items())
      if (!now.contains(key)) changed[key] = nullptr;
    if (!changed.empty()) Push(Event("patch", changed), false);
  } else {
    Push(Event("put", now), false);
  }
  if (closed()) last_.reset();  // a cut stream holds no copy of the value
  else last_ = now;
}

void EventStream::Cancel(const std::string& message) {
  Push("event: cancel\ndata: " + platform::net::RestWire::ErrorBody(message) + "\n\n", true);
}

void EventStream::Push(std::string text, bool last) {
  {
    std::lock_guard lock(mutex_);
    if (closed_ || ending_) return;
    const bool over = !events_.empty() && (events_.size() >= kMaxQueued || queuedBytes_ + text.size() > kMaxQueuedBytes);
    if (over || (budget && !budget->Take(text.size()))) {
      DropLocked();
    } else {
      queuedBytes_ += text.size();
      events_.push_back(std::move(text));
      ending_ = last;
    }
  }
  wake_.notify_all();
}

EventStream::Next EventStream::Take(std::string& out, std::chrono::milliseconds wait) {
  std::unique_lock lock(mutex_);
  if (budget) budget->Give(inFlight_);  // the event taken before has been written
  inFlight_ = 0;
  wake_.wait_for(lock, wait, [this] { return closed_ || ending_ || !events_.empty(); });
  if (!events_.empty()) {
    out = std::move(events_.front());
    events_.pop_front();
    queuedBytes_ -= out.size();
    inFlight_ = out.size();
    return Next::Event;
  }
  if (closed_ || ending_) return Next::Closed;
  return Next::Idle;
}

EventStream::~EventStream() {
  if (budget) budget->Give(queuedBytes_ + inFlight_);
}

void EventStream::Close() {
  {
    std::lock_guard lock(mutex_);
    DropLocked();
  }
  wake_.notify_all();
}

void EventStream::DropLocked() {
  closed_ = true;
  events_.clear();
  if (budget) budget->Give(queuedBytes_);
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
