#pragma once
// One bot's seat in a room of a cluster: a room connection (RemoteRoomLink) that joins the room
// by name (made when new), chats and walks by remote calls, and when its server goes, joins again
// through the next server; the directory leads it to wherever the room lives then.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/RemoteRoomLink.h"
#include "platform/net/ServerAddress.h"

namespace platform::server {

class RoomSeat {
 public:
  RoomSeat(const std::vector<platform::net::ServerAddress>& servers, size_t first, std::string room);

  // Services the connection; joins again once it was lost. Call every few milliseconds.
  void Step();
  // A remote call to everyone in the room (when seated).
  void Call(const std::string& method, const std::string& text);
  bool seated() const { return seated_; }
  int losses() const { return losses_; }
  // The longest time between losing the room and being in it again.
  double longestAwaySeconds() const { return longestAway_; }
  const std::string& room() const { return room_; }
  // A call everyone else in the room times: the delay of each one heard, in milliseconds.
  void Stamp();
  const std::vector<double>& delays() const { return delays_; }

 private:
  using Clock = std::chrono::steady_clock;
  void Enter();

  std::shared_ptr<platform::net::RemoteRoomLink> link_;
  std::string room_;
  uint32_t conn_ = 0;
  bool seated_ = false, open_ = false;
  int losses_ = 0;
  double longestAway_ = 0;
  std::vector<double> delays_;
  Clock::time_point lostAt_{}, retryAt_{};
};

}  // namespace platform::server
