#pragma once
// The sign-in accounts and their sessions, in memory; the backend thread changes them (and writes
// the same changes to the store in its transaction), any thread may look them up.
//
// Games-service id tokens have the form "gs:<games account id>:<signed nonce>", both parts 1-128
// characters of [A-Za-z0-9._-]; one games account id always maps to the same account. The backend
// signs nothing itself: it checks the games service's signature in the nonce part
// (device/GamesTokenSignature). Tokens are never logged.

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/cloud/Account.h"
#include "platform/cloud/SessionDigest.h"

namespace platform::cloud {

class AccountRegistry {
 public:
  struct GamesToken {
    std::string accountId;
    std::string signedNonce;
  };
  // The parts of a well-formed token (its signature is not checked here).
  static std::optional<GamesToken> ParseGamesToken(std::string_view token);
  static std::string NewId(size_t length);

  void Clear();
  void Put(const Account& account);
  void PutSession(std::string_view secret, std::string_view uid);
  void EraseSession(std::string_view secret);
  // A session by the form the store keeps of it.
  void EraseStoredSession(std::string_view stored);
  // Before the sessions are loaded: sessions are held and stored by their digest.
  void SetDigest(SessionDigest digest) { digest_ = std::move(digest); }
  // What the store keeps for `secret`.
  std::string StoredFormOf(std::string_view secret) const { return digest_.Of(secret); }
  // A session as the store keeps it; one stored in clear is taken by its digest and listed for
  // the store to rewrite (TakeClearStored).
  void PutStoredSession(std::string_view stored, std::string_view uid);
  std::vector<std::pair<std::string, std::string>> TakeClearStored();
  // Takes the accounts and sessions of `other` (filled with stored sessions) in place of its own,
  // at once for readers; the digest stays.
  void TakeContentsOf(AccountRegistry& other);

  std::optional<Account> Find(std::string_view uid) const;
  std::optional<Account> FindByGamesId(std::string_view gamesId) const;
  // The account of a stored session; none when the session is unknown or belongs to another uid.
  std::optional<Account> Validate(std::string_view uid, std::string_view secret) const;
  // True when a stored session belongs to `uid`.
  bool HasSessionOf(std::string_view uid) const;
  // True when `uid` is `owner` or the account that took guest `owner` over.
  bool ActsFor(std::string_view uid, std::string_view owner) const;

 private:
  mutable std::mutex mutex_;
  std::unordered_map<std::string, Account> byUid_;
  std::unordered_map<std::string, std::string> uidByGamesId_;
  std::unordered_map<std::string, std::string> sessions_;  // stored form of the secret -> uid
  SessionDigest digest_;
  std::vector<std::pair<std::string, std::string>> clearStored_;  // (secret, uid)
};

}  // namespace platform::cloud
