#include "server/Quotas.h"

namespace platform::server {

void Quotas::Set(QuotaLimits limits) {
  std::lock_guard lock(mutex_);
  limits_ = limits;
}

QuotaLimits Quotas::limits() const {
  std::lock_guard lock(mutex_);
  return limits_;
}

bool Quotas::TakeGuest(const std::string& address, Clock::time_point now) {
  constexpr size_t kAddressesKept = 100000;  // past this, addresses with nothing in the minute go
  const auto minuteAgo = now - std::chrono::minutes(1);
  std::lock_guard lock(mutex_);
  if (guests_.size() > kAddressesKept)
    std::erase_if(guests_, [&](const auto& entry) { return entry.second.empty() || entry.second.back() < minuteAgo; });
  auto& made = guests_[address];
  while (!made.empty() && made.front() < minuteAgo) made.pop_front();
  if (made.size() >= limits_.guestsPerAddressPerMinute) return false;
  made.push_back(now);
  return true;
}

size_t Quotas::StoredBytes(const std::filesystem::path& root, const std::string& uid) {
  std::error_code ec;
  size_t bytes = 0;
  for (const auto& folder : std::filesystem::directory_iterator(root, ec)) {
    const auto own = folder.path() / uid;
    if (uid.empty() || !std::filesystem::is_directory(own, ec)) continue;
    for (auto it = std::filesystem::recursive_directory_iterator(own, ec); !ec && it != decltype(it)(); it.increment(ec))
      if (it->is_regular_file(ec)) bytes += it->file_size(ec);
  }
  return bytes;
}

}  // namespace platform::server
