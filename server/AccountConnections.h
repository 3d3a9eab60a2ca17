#pragma once
// The room connection each signed-in account holds. A newer Hello of an account takes its place,
// and the room shard drops the older connection at once: a client restarted within the transport's
// time-out meets no ghost of itself holding its avatar. Thread-safe (every shard's thread).

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace platform::server {

class AccountConnections {
 public:
  // `conn` is now `uid`'s connection; the connection it held before, else 0.
  uint32_t Claim(const std::string& uid, uint32_t conn);
  // `conn` is closed; its account keeps a newer connection that took its place.
  void Release(uint32_t conn);

 private:
  std::mutex mutex_;
  std::unordered_map<std::string, uint32_t> byAccount_;
  std::unordered_map<uint32_t, std::string> accountOf_;
};

}  // namespace platform::server
