#pragma once
// One listener's text/event-stream on the server: the backend thread queues "put" events (and a
// final "cancel" on an error); the HTTP thread takes them in order, waiting up to a second for
// each (an idle second yields a keep-alive comment). Close() ends both sides.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "platform/cloud/Operation.h"

namespace platform::server {

class EventStream {
 public:
  enum class Next { Event, Idle, Closed };
  static constexpr size_t kMaxQueued = 1024;  // a reader this far behind is cut off

  void Put(const platform::cloud::OrderedJson* value);
  void Cancel(const std::string& message);
  // The next event's text into `out`.
  Next Take(std::string& out, std::chrono::milliseconds wait);
  void Close();
  bool closed() const;

  // The backend's listener and session, for removal when the stream ends.
  std::shared_ptr<platform::cloud::ListenerState> listener;
  std::shared_ptr<platform::cloud::SessionLink> session;

 private:
  void Push(std::string text, bool last);

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::string> events_;
  bool closed_ = false, ending_ = false;
};

}  // namespace platform::server
