/*
 * Keeps two maps, account to connection and connection to account, in step under one mutex.
 */
#include "server/AccountConnections.h"

namespace platform::server {

uint32_t AccountConnections::Claim(const std::string& uid, uint32_t conn) {
  std::lock_guard lock(mutex_);
  uint32_t& held = byAccount_[uid];
  // Id 0 means none: a first claim and a repeated claim by the same connection both return 0.
  const uint32_t before = held == conn ? 0 : held;
  held = conn;
  accountOf_[conn] = uid;
  if (before) accountOf_.erase(before);
  return before;
}

void AccountConnections::Release(uint32_t conn) {
  std::lock_guard lock(mutex_);
  auto it = accountOf_.find(conn);
  // A connection replaced by Claim is already gone from this map, so its late release ends here.
  if (it == accountOf_.end()) return;
  if (auto held = byAccount_.find(it->second); held != byAccount_.end() && held->second == conn) byAccount_.erase(held);
  accountOf_.erase(it);
}

}  // namespace platform::server
