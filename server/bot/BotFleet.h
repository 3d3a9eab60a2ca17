#pragma once
// The bot clients of a cluster run, on loopback and bounded in count and time. Each check signs
// its bots in as guests and prints one line of figures; false when what it checks did not hold.
// - Sum: clients incrementing one value, each through its own server: the value ends on the sum.
// - Race: racers putting one new place with If-Match (expected absent): one wins each round.
// - Listen: writes through the first server heard by a listener stream on the second.
// - Load: bots writing their records (failing over when a server goes), each in a room of ten
//   where it chats and walks; then every answered write is read back through a live server, and
//   every bot must be in its room again.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/ServerAddress.h"

namespace platform::server {

class BotFleet {
 public:
  struct LoadFigures {
    int64_t answered = 0, lost = 0;
    int moved = 0;                    // bots that moved to another server
    double longestGapSeconds = 0;     // the longest time a bot went without an answered write
    int roomsMoved = 0;               // rooms whose bots lost them and were in them again
    double longestAwaySeconds = 0;    // the longest a bot was out of its room
  };

  BotFleet(std::vector<std::string> servers, std::string run);

  bool Sum(int clients, int each);
  bool Race(int racers, int rounds);
  bool Listen(int writes);
  bool Load(int bots, double seconds, LoadFigures& figures);
  // Figures only: clients writing their records as fast as they are answered, spread over the
  // servers; and the same pattern written straight to PostgreSQL (`conninfo`), one transaction a write.
  bool Writes(int clients, double seconds);
  static bool PeerWrites(const std::string& conninfo, int clients, double seconds);
  // Figures only: rooms of `perRoom` clients over the servers, each client timing the calls of
  // the others (five a second each): message delay p50 and p99.
  bool RoomDelays(int rooms, int perRoom, double seconds);

 private:
  std::vector<platform::net::ServerAddress> Addresses() const;

  std::vector<std::string> servers_;
  std::string run_;  // makes this run's places its own
};

}  // namespace platform::server
