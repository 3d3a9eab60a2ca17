#pragma once
// What the store keeps of a session secret: with a key, "h1:" and the hex HMAC-SHA256 of the
// secret under it, so a copy of the store signs no one in; without one, the secret itself.

#include <string>
#include <string_view>

namespace platform::cloud {

class SessionDigest {
 public:
  static constexpr const char* kKeyFileName = "session.key";

  SessionDigest() = default;
  explicit SessionDigest(std::string key) : key_(std::move(key)) {}

  bool on() const { return !key_.empty(); }
  // The stored form of `secret`.
  std::string Of(std::string_view secret) const;
  static bool IsDigest(std::string_view stored) { return stored.starts_with("h1:"); }

 private:
  std::string key_;
};

}  // namespace platform::cloud
