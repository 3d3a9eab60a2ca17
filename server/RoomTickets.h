#pragma once
// Single-use room tickets: a signed-in client asks for one over HTTP (TLS when the server has a
// certificate) and sends it in its room Hello instead of its session token, which then never
// travels over the room transport's plain UDP. A ticket names the token it was issued for, is
// good for kLifetimeSeconds and for one Hello. Thread-safe (HTTP threads issue, room threads redeem).

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform::server {

class RoomTickets {
 public:
  static constexpr double kLifetimeSeconds = 30;
  static constexpr std::string_view kPrefix = "rt-";

  static bool IsTicket(std::string_view text) { return text.starts_with(kPrefix); }
  // A fresh ticket text: the prefix and 256 random bits in hex.
  static std::string NewTicket();
  // A server on TLS takes no session token in a Hello: it would have crossed in the clear.
  void set_required(bool required) { required_ = required; }
  bool required() const { return required_; }
  std::string Issue(const std::string& token);
  // The token `ticket` was issued for, once; "" when it is unknown, used or expired.
  std::string Redeem(const std::string& ticket);

 private:
  using Clock = std::chrono::steady_clock;
  struct Entry {
    std::string token;
    Clock::time_point expires;
  };
  void DropExpired(Clock::time_point now);

  std::atomic<bool> required_{false};
  std::mutex mutex_;
  std::unordered_map<std::string, Entry> tickets_;
};

}  // namespace platform::server
