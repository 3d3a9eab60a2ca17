#pragma once
// The room directory of several servers on one PostgreSQL database: a row per room (its key,
// the room address of the server holding it, a lease). A server claims a room before making it,
// renews the leases of all its rooms every leaseSeconds/3 on a thread of its own, and lets a room
// go when it closes. A room whose lease ran out (its server stopped renewing: stopped, killed,
// cut off) is claimed by the next server a player asks. Times are the database's, so the
// servers' clocks do not matter.
// The lists: each server writes how its visible rooms stand and where its signed-in users are
// (on a thread of its own, never the room loop's) and announces it on the channel
// "brisora_rooms"; every server keeps what the others announced in memory, from which the lists
// are answered at once. A renewal is announced too: a server not heard of within a lease is out
// of the lists.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

#include "platform/data/Result.h"
#include "platform/rooms/RoomPlacement.h"
#include "server/CallQueue.h"

namespace platform::cloud {
class PgListener;
}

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
  void Publish(const std::string& key, const Listing& room, bool removed) override;
  void PublishUser(const std::string& region, const std::string& uid, const std::string& room, bool online) override;
  std::vector<Listing> ListElsewhere(const std::string& region) override;
  void Watch(Watcher watcher) override;
  std::optional<std::string> FindElsewhere(const std::string& region, const std::string& uid) override;
  // Leases renewed once more now (the renewal thread does this by itself).
  void Renew();
  // Stops renewing: this server's rooms become free once their leases run out (tests).
  void StopRenewing();
  const std::string& address() const { return address_; }

 private:
  using Clock = std::chrono::steady_clock;
  explicit RoomDirectory(double leaseSeconds);
  void RenewLoop();
  // What another server announced (on the listener's thread).
  void Heard(const std::string& note);
  // Everything the other servers hold now, in place of what memory has (at start, after a lost
  // listening connection).
  void LoadOthers();
  bool Live(const std::string& address, Clock::time_point now) const;

  struct Connection;
  struct Room {
    std::string address;
    Listing listing;
  };
  struct User {
    std::string address, room;
  };
  std::string conninfo_;
  std::string address_;
  double leaseSeconds_;
  std::mutex mutex_;  // the connection
  std::unique_ptr<Connection> db_;
  std::mutex wakeMutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  std::thread renewer_;
  std::mutex othersMutex_;
  std::unordered_map<std::string, Room> rooms_;    // by key: the visible rooms of other servers
  std::unordered_map<std::string, User> users_;    // by region + '\n' + uid
  std::unordered_map<std::string, Clock::time_point> heard_;  // by server address
  std::mutex watchMutex_;  // held while the watcher runs
  Watcher watcher_;
  std::unique_ptr<platform::cloud::PgListener> listener_;
  std::unique_ptr<CallQueue> writes_ = std::make_unique<CallQueue>();
};

}  // namespace platform::server
