#pragma once
// Where the backend's answers and listener deliveries for one App arrive. The backend thread
// enqueues; the App's loop runs them in order during its posted callbacks (one App::Post per
// batch), or, while a latency hook is set, holds them back and releases them from a Network-phase
// frame hook. After Close() (the App is going away) deliveries are dropped. A mailbox made with a
// poster instead of an App (a server's request handler) hands each delivery to it at once, on the
// thread that enqueues.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {
class App;
}

namespace platform::cloud {

class BackendHooks;

class Mailbox : public std::enable_shared_from_this<Mailbox> {
 public:
  using Poster = std::function<void(std::function<void()>)>;
  Mailbox(App& app, std::shared_ptr<const BackendHooks> hooks);
  explicit Mailbox(Poster poster);
  Mailbox(const Mailbox&) = delete;
  Mailbox& operator=(const Mailbox&) = delete;

  // Any thread.
  void Enqueue(std::function<void()> fn);
  void Close();
  // The App's loop: runs held-back deliveries that are due.
  void ReleaseDue();
  bool closed() const;

 private:
  struct Held {
    int64_t dueFrame;
    int64_t dueUs;
    std::function<void()> fn;
  };
  void Drain();  // the App's loop

  mutable std::mutex mutex_;
  App* app_;
  std::vector<std::function<void()>> inbox_, running_;
  bool drainPosted_ = false;
  std::shared_ptr<const BackendHooks> hooks_;
  std::deque<Held> held_;  // the App's loop only
  Poster poster_;
  bool posterOpen_ = false;
};

}  // namespace platform::cloud
