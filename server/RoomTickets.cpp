/*
 * Keeps issued tickets in a map in memory under one mutex: Issue clears out the expired entries
 * and adds its own, Redeem removes the entry it finds, so a second Redeem of the same text gets an
 * empty string.
 */
#include "server/RoomTickets.h"

#include <random>

namespace platform::server {

std::string RoomTickets::NewTicket() {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::random_device random;  // the system's entropy source
  std::string ticket(kPrefix);
  for (int i = 0; i < 8; ++i) {
    const uint32_t bits = random();
    // Lowest four bits first: 0x1234abcd becomes dcba4321. Eight words of eight digits make 64, or
    // 67 characters with the prefix.
    for (int j = 0; j < 8; ++j) ticket += kDigits[(bits >> (4 * j)) & 15];
  }
  return ticket;
}

std::string RoomTickets::Issue(const std::string& token) {
  const std::string ticket = NewTicket();
  const auto now = Clock::now();
  std::lock_guard lock(mutex_);
  DropExpired(now);
  tickets_[ticket] = {token, now + std::chrono::duration_cast<Clock::duration>(
                                         std::chrono::duration<double>(kLifetimeSeconds))};
  return ticket;
}

std::string RoomTickets::Redeem(const std::string& ticket) {
  std::lock_guard lock(mutex_);
  auto it = tickets_.find(ticket);
  if (it == tickets_.end()) return {};
  // An expired entry yields an empty string and is erased below all the same.
  std::string token = it->second.expires > Clock::now() ? std::move(it->second.token) : std::string();
  tickets_.erase(it);
  return token;
}

void RoomTickets::DropExpired(Clock::time_point now) {
  std::erase_if(tickets_, [now](const auto& entry) { return entry.second.expires <= now; });
}

}  // namespace platform::server
