#pragma once
// A thread on its own PostgreSQL connection that LISTENs on one channel and hands every payload
// to `onNote` (on that thread). A lost connection is opened again; `onNote` then gets "*", since
// announcements may have been missed meanwhile.

#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace platform::cloud {

class PgListener {
 public:
  PgListener(std::string conninfo, std::string channel, std::function<void(std::string)> onNote);
  ~PgListener();
  PgListener(const PgListener&) = delete;
  PgListener& operator=(const PgListener&) = delete;

  // Waits until the first LISTEN is in place (false: the database did not answer).
  bool WaitListening();

 private:
  void Run();

  std::string conninfo_, channel_;
  std::function<void(std::string)> onNote_;
  std::atomic<bool> stop_{false};
  std::atomic<int> state_{0};  // 0 connecting, 1 listening, -1 failed first time
  std::thread thread_;
};

}  // namespace platform::cloud
