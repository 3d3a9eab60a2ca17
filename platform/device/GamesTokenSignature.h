#pragma once
// Signatures of games-service id tokens, as the games service makes them and a backend checks
// them. A signed token's nonce part is "<nonce>-<signature>": HMAC-SHA256 under the service's key
// over "<account id>:<nonce>", in lower-case hex. The simulated games service signs every token it
// issues with the key it is given; the backend refuses a token whose signature does not verify
// under its key. Keys are 64 lower-case hex digits.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/data/Result.h"

namespace platform::device {

class GamesTokenSignature {
 public:
  static constexpr const char* kKeyFileName = "games-service.key";
  static constexpr size_t kSignatureLength = 64;

  // "<nonce>-<signature>".
  static std::string SignNonce(std::string_view key, std::string_view accountId, std::string_view nonce);
  // True when `signedNonce` was made by SignNonce under `key` for `accountId` (compared in
  // constant time). An empty key verifies nothing.
  static bool Verify(std::string_view key, std::string_view accountId, std::string_view signedNonce);
  static std::string NewKey();
  static bool IsKey(std::string_view text);
  // The key kept in `file` (owner-only), or a new one made and kept there when the file holds none.
  static platform::data::Result<std::string> LoadOrCreateKey(const std::filesystem::path& file);
};

}  // namespace platform::device
