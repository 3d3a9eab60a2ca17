#pragma once
// One value listener of a RemoteBackend: a text/event-stream GET on its own thread. A "put"
// event ({"path": "/", "data": value}) replaces the value, a "patch" sets or (null) removes
// children of it; the whole value after each is delivered on the App's loop through the session's
// mailbox. A refusal or a "cancel" event delivers an error. A stream that breaks while the
// listener is active delivers an error once and tries again a second later (the value comes back
// with the first event). Stop() (or the destructor) ends it at once.

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/cloud/Operation.h"
#include "platform/net/HttpEndpoint.h"

namespace platform::net {

class ListenerStream {
 public:
  ListenerStream(const HttpEndpoint& endpoint, std::string target, std::string token, std::string key,
                 std::shared_ptr<platform::cloud::ListenerState> state,
                 std::shared_ptr<platform::cloud::Mailbox> mailbox);
  ListenerStream(const ListenerStream&) = delete;
  ListenerStream& operator=(const ListenerStream&) = delete;
  ~ListenerStream();

  void Stop();
  uint64_t id() const { return state_->id; }
  // Waits until the server has registered the listener (its first event, or a refusal), so that
  // operations after it are seen by it, as on the embedded form; false after `seconds`.
  bool WaitRegistered(double seconds);

 private:
  void Run();
  bool Feed(const char* data, size_t size);
  void OnEvent(const std::string& name, const std::string& data);
  void DeliverValue(std::shared_ptr<const platform::cloud::OrderedJson> value);
  void DeliverError(platform::cloud::ErrorCode code, std::string message);

  const std::string target_, token_, key_;
  std::shared_ptr<platform::cloud::ListenerState> state_;
  std::shared_ptr<platform::cloud::Mailbox> mailbox_;
  HttpEndpoint endpoint_;  // its own copy: a stream moves to the next server by itself
  std::unique_ptr<httplib::Client> client_;  // replaced under mutex_ (Stop reads it from elsewhere)
  std::string buffer_, event_, data_;
  platform::cloud::OrderedJson value_;  // the value as the events so far left it
  std::atomic<bool> stop_{false};
  bool registered_ = false;  // guarded by mutex_
  std::mutex mutex_;
  std::condition_variable wake_;
  std::thread thread_;
};

}  // namespace platform::net
