#pragma once
// One listener's text/event-stream on the server: the backend thread queues events (and a final
// "cancel" on an error); the stream's writer takes them in order without waiting, told by the
// ready call when there is something to take or the stream closed. A reader that falls behind by
// more than the caps, or whose next event finds the budget of all streams spent, is cut off (its
// queue dropped at once). Close() ends both sides. The first value, and any that is not an object
// over an object, goes as a "put" of the whole value; a change of some children of an object goes
// as a "patch" of those children (null: removed). Streams on one place share their event texts
// (EventTexts).

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/cloud/DataSnapshot.h"
#include "platform/cloud/Operation.h"
#include "server/EventTexts.h"

namespace platform::server {

class EventStream {
 public:
  using Text = EventTexts::Text;
  enum class Next { Event, Idle, Closed };
  // A reader this far behind is cut off; an empty queue takes any one event.
  static constexpr size_t kMaxQueued = 1024;
  static constexpr size_t kMaxQueuedBytes = 8u << 20;

  // The value at the listened place after a change. Backend thread.
  void Put(const platform::cloud::DataSnapshot& value);
  void Cancel(const std::string& message);
  // The next event's text (Idle: none queued now).
  Next Take(Text& out);
  void Close();
  bool closed() const;
  size_t queuedBytes() const;
  // Called, with the stream's lock held (it must not call into the stream), after an event is
  // queued or the stream closed; null: none. The call in progress, if any, has ended on return.
  void SetReady(std::function<void()> ready);

  // The backend's listener and session, for removal when the stream ends.
  std::shared_ptr<platform::cloud::ListenerState> listener;
  std::shared_ptr<platform::cloud::SessionLink> session;
  // Whom the stream counts against (RestService's caps); cleared once it is given back.
  std::string owner;
  // Where its texts come from and what all streams may hold (none: texts of its own, no bound
  // beyond the stream's own); set before the first event.
  std::shared_ptr<EventTexts> texts;

 private:
  void Push(Text text, bool last);
  void DropLocked();  // mutex_ held

  std::optional<platform::cloud::DataSnapshot> last_;  // backend thread
  mutable std::mutex mutex_;
  std::function<void()> ready_;
  std::deque<Text> events_;
  size_t queuedBytes_ = 0;
  bool closed_ = false, ending_ = false;
};

}  // namespace platform::server
