#pragma once
// The room directory of several servers on one PostgreSQL database: a row per room (its key,
// the room address of the server holding it, a lease). A server claims a room before making it,
// renews the leases of all its rooms every leaseSeconds/3 on a thread of its own, and lets a room
// go when it closes. A room whose lease ran out (its server stopped renewing: stopped, killed,
// cut off) is claimed by the next server a player asks. Times are the database's, so the
// servers' clocks do not matter.

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/data/Result.h"
#include "platform/rooms/RoomPlacement.h"

namespace platform::server {

class RoomDirectory : public platform::rooms::RoomPlacement {
 public:
  static platform::data::Result<std::shared_ptr<RoomDirectory>> Open(const std::string& conninfo,
                                                                     double leaseSeconds = 3);
  // This server's room address as others reach it ("host:port"), once its port is bound and
  // before the first room: rooms an earlier run on it held are let go.
  platform::data::Status SetAddress(std::string address);
  ~RoomDirectory() override;

  std::string Claim(const std::string& key) override;
  std::string Locate(const std::string& key) override;
  void Release(const std::string& key) override;
  // Leases renewed once more now (the renewal thread does this by itself).
  void Renew();
  // Stops renewing: this server's rooms become free once their leases run out (tests).
  void StopRenewing();
  const std::string& address() const { return address_; }

 private:
  explicit RoomDirectory(double leaseSeconds);
  void RenewLoop();

  struct Connection;
  std::string address_;
  double leaseSeconds_;
  std::mutex mutex_;  // the connection
  std::unique_ptr<Connection> db_;
  std::mutex wakeMutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  std::thread renewer_;
};

}  // namespace platform::server
