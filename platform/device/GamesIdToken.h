#pragma once
// The form of a games-service id token, "gs1.<account id>.<signed nonce>", and of the credential
// the hosted sign-in takes for it, "gs:<account id>:<signed nonce>" (GamesTokenSignature signs the
// nonce). Neither is ever logged.

#include <optional>
#include <string>
#include <string_view>

namespace platform::device {

class GamesIdToken {
 public:
  static std::string Make(std::string_view playerId, std::string_view signedNonce);
  // The account id a token was issued for, so the embedded sign-in can map a token to a stable
  // user; nullopt for text that is not such a token.
  static std::optional<std::string> PlayerOf(std::string_view token);
  // The hosted sign-in's credential for a token; empty for text that is not such a token.
  static std::string Credential(std::string_view token);
};

}  // namespace platform::device
