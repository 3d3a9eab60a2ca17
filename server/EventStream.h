#pragma once
// One listener's text/event-stream on the server: a queue of event texts (shared with the other
// streams on its place, StreamChannel) that the stream's writer takes in order without waiting;
// texts are queued by the writer itself, or before it has the stream. A reader that falls behind
// by more than the caps is cut off (its queue dropped at once). Close() (any thread) ends both
// sides and makes the ready call, which tells the writer.

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "server/EventTexts.h"

namespace platform::server {

class StreamChannel;

class EventStream {
 public:
  using Text = EventTexts::Text;
  enum class Next { Event, Idle, Closed };
  // A reader this far behind is cut off; an empty queue takes any one event.
  static constexpr size_t kMaxQueued = 1024;
  static constexpr size_t kMaxQueuedBytes = 8u << 20;

  // Queues an event (`last`: the stream ends after it).
  void Queue(Text text, bool last = false);
  // The next event's text (Idle: none queued now).
  Next Take(Text& out);
  void Close();
  bool closed() const;
  size_t queuedBytes() const;
  // Called, with the stream's lock held (it must not call into the stream), on Close; null:
  // none. The call in progress, if any, has ended on return.
  void SetReady(std::function<void()> ready);

  // The place it listens to, shared with the other streams there; set before its writer has it.
  std::shared_ptr<StreamChannel> channel;
  // Whom the stream counts against (RestService's caps); cleared once it is given back.
  std::string owner;

 private:
  void DropLocked();  // mutex_ held

  mutable std::mutex mutex_;
  std::function<void()> ready_;
  std::deque<Text> events_;
  size_t queuedBytes_ = 0;
  bool closed_ = false, ending_ = false;
};

}  // namespace platform::server
