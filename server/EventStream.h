#pragma once
// One listener's text/event-stream on the server: the backend thread queues events (and a final
// "cancel" on an error); the HTTP thread takes them in order, waiting up to a second for each (an
// idle second yields a keep-alive comment). A reader that falls behind by more than the caps, or
// whose next event finds the budget of all streams spent, is cut off (its queue dropped at once). Close() ends both sides. The first value, and any that
// is not an object over an object, goes as a "put" of the whole value; a change of some children
// of an object goes as a "patch" of those children (null: removed).

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/cloud/Operation.h"
#include "server/StreamBudget.h"

namespace platform::server {

class EventStream {
 public:
  enum class Next { Event, Idle, Closed };
  // A reader this far behind is cut off; an empty queue takes any one event.
  static constexpr size_t kMaxQueued = 1024;
  static constexpr size_t kMaxQueuedBytes = 8u << 20;

  // The value at the listened place after a change (null: absent). Backend thread.
  void Put(const platform::cloud::OrderedJson* value);
  void Cancel(const std::string& message);
  // The next event's text into `out`.
  Next Take(std::string& out, std::chrono::milliseconds wait);
  void Close();
  bool closed() const;
  ~EventStream();
  size_t queuedBytes() const;

  // The backend's listener and session, for removal when the stream ends.
  std::shared_ptr<platform::cloud::ListenerState> listener;
  std::shared_ptr<platform::cloud::SessionLink> session;
  // Whom the stream counts against (RestService's caps); cleared once it is given back.
  std::string owner;
  // What all streams may queue together, the event each is writing included (none: no bound
  // beyond the stream's own); set before the first event.
  std::shared_ptr<StreamBudget> budget;

 private:
  void Push(std::string text, bool last);
  void DropLocked();  // mutex_ held
  static std::string Event(const char* name, const platform::cloud::OrderedJson& data);

  std::optional<platform::cloud::OrderedJson> last_;  // backend thread
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::string> events_;
  size_t queuedBytes_ = 0;
  size_t inFlight_ = 0;  // the last event taken, on its way out until the next Take (in the budget still)
  bool closed_ = false, ending_ = false;
};

}  // namespace platform::server
