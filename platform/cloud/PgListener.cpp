/*
 * Keeps a thread subscribed to one PostgreSQL channel and passes each payload to a callback. The
 * constructor starts Run, which connects, waits for notifications and reconnects after an
 * exception until the destructor sets stop_ and joins. WaitListening polls the state_ that Run
 * sets.
 */
#include "platform/cloud/PgListener.h"

#include <pqxx/pqxx>

#include <chrono>

#include "platform/core/Log.h"

namespace platform::cloud {

namespace {

class Receiver : public pqxx::notification_receiver {
 public:
  Receiver(pqxx::connection_base& c, const std::string& channel, const std::function<void(std::string)>& fn)
      : pqxx::notification_receiver(c, channel), fn_(fn) {}
  void operator()(const std::string& payload, int) override { fn_(payload); }

 private:
  // A reference is enough: the receiver lives inside Run, and onNote_ outlives that thread.
  const std::function<void(std::string)>& fn_;
};

}  // namespace

PgListener::PgListener(std::string conninfo, std::string channel, std::function<void(std::string)> onNote)
    : conninfo_(std::move(conninfo)), channel_(std::move(channel)), onNote_(std::move(onNote)) {
  thread_ = std::thread([this] { Run(); });
}

PgListener::~PgListener() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
}

bool PgListener::WaitListening() {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // Ends at the first outcome or after 20 seconds; a timeout and a failed connection both return
  // false.
  while (state_ == 0 && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return state_ == 1;
}

void PgListener::Run() {
  bool first = true;
  while (!stop_) {
    try {
      pqxx::connection c(conninfo_);
      Receiver receiver(c, channel_, onNote_);
      c.get_notifs();
      // first is also cleared by a failed first attempt, so the connection that follows it sends
      // "*" too.
      if (!first) onNote_("*");
      first = false;
      state_ = 1;
      while (!stop_) c.await_notification(0, 100000);
    } catch (const std::exception& e) {
      if (first) {
        state_ = -1;
        Log::Error(std::string("database listener: ") + e.what());
      } else {
        Log::Warning(std::string("database listener lost its connection: ") + e.what());
      }
      first = false;
      // Keeps an unreachable database from being retried in a tight loop.
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }
}

}  // namespace platform::cloud
