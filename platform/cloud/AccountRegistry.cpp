/*
 * Holds accounts and sessions in maps behind one mutex; lookups return copies, so a result stays
 * usable after the lock is released. Sessions are keyed by the stored form of their secret: the
 * calls that take a secret run it through digest_ first, before locking, while EraseStoredSession
 * takes the key as it is. A reload fills a second registry and swaps it in with TakeContentsOf.
 * digest_ is read without the lock, so it has to be set before other threads use the registry.
 */
#include "platform/cloud/AccountRegistry.h"

#include <random>

namespace platform::cloud {

namespace {

bool IsTokenPart(std::string_view s) {
  if (s.empty() || s.size() > 128) return false;
  for (char c : s)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
          c == '_' || c == '-'))
      return false;
  return true;
}

}  // namespace

std::optional<AccountRegistry::GamesToken> AccountRegistry::ParseGamesToken(std::string_view token) {
  constexpr std::string_view kPrefix = "gs:";
  if (token.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
  token.remove_prefix(kPrefix.size());
  // The first colon splits the parts. A further one lands in the nonce, where IsTokenPart refuses
  // it: "gs:a:b:c" gives "a" and "b:c" and no token.
  const size_t colon = token.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::string_view id = token.substr(0, colon), nonce = token.substr(colon + 1);
  if (!IsTokenPart(id) || !IsTokenPart(nonce)) return std::nullopt;
  return GamesToken{std::string(id), std::string(nonce)};
}

std::string AccountRegistry::NewId(size_t length) {
  static constexpr char kAlphabet[] =
      "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  std::random_device rng;  // the system's secure source: ids double as session secrets
  // sizeof counts the closing null: 62 characters make 63, so the last index to pick is 61.
  std::uniform_int_distribution<int> pick(0, sizeof(kAlphabet) - 2);
  std::string id(length, '0');
  for (char& c : id) c = kAlphabet[pick(rng)];
  return id;
}

void AccountRegistry::Clear() {
  std::lock_guard lock(mutex_);
  byUid_.clear();
  uidByGamesId_.clear();
  sessions_.clear();
  clearStored_.clear();
}

void AccountRegistry::Put(const Account& account) {
  std::lock_guard lock(mutex_);
  byUid_[account.uid] = account;
  // A guest has no games id; indexing the empty one would make guests overwrite each other under a
  // single key.
  if (!account.gamesId.empty()) uidByGamesId_[account.gamesId] = account.uid;
}

void AccountRegistry::PutSession(std::string_view secret, std::string_view uid) {
  std::string stored = digest_.Of(secret);
  std::lock_guard lock(mutex_);
  sessions_[std::move(stored)] = std::string(uid);
}

void AccountRegistry::PutStoredSession(std::string_view stored, std::string_view uid) {
  if (!digest_.on() || SessionDigest::IsDigest(stored)) {
    std::lock_guard lock(mutex_);
    sessions_[std::string(stored)] = std::string(uid);
    return;
  }
  // PutSession locks mutex_ itself, and a std::mutex cannot be locked twice by one thread, so this
  // call comes before the lock below.
  PutSession(stored, uid);
  std::lock_guard lock(mutex_);
  clearStored_.emplace_back(stored, uid);
}

void AccountRegistry::TakeContentsOf(AccountRegistry& other) {
  // Both mutexes are held for all three swaps, so a reader sees either the old set or the new one.
  // `other` must be a different registry and is left with the old contents; its clearStored_ list
  // stays with it.
  std::scoped_lock lock(mutex_, other.mutex_);
  byUid_.swap(other.byUid_);
  uidByGamesId_.swap(other.uidByGamesId_);
  sessions_.swap(other.sessions_);
}

std::vector<std::pair<std::string, std::string>> AccountRegistry::TakeClearStored() {
  std::lock_guard lock(mutex_);
  return std::exchange(clearStored_, {});
}

void AccountRegistry::EraseSession(std::string_view secret) {
  const std::string stored = digest_.Of(secret);
  std::lock_guard lock(mutex_);
  sessions_.erase(stored);
}

void AccountRegistry::EraseStoredSession(std::string_view stored) {
  std::lock_guard lock(mutex_);
  sessions_.erase(std::string(stored));
}

std::optional<Account> AccountRegistry::Find(std::string_view uid) const {
  std::lock_guard lock(mutex_);
  auto it = byUid_.find(std::string(uid));
  if (it == byUid_.end()) return std::nullopt;
  return it->second;
}

std::optional<Account> AccountRegistry::FindByGamesId(std::string_view gamesId) const {
  std::lock_guard lock(mutex_);
  auto it = uidByGamesId_.find(std::string(gamesId));
  if (it == uidByGamesId_.end()) return std::nullopt;
  // at() would throw on a missing uid; it relies on Put filling both maps under one lock and on
  // accounts leaving only in Clear or by a swap of both maps.
  return byUid_.at(it->second);
}

std::optional<Account> AccountRegistry::Validate(std::string_view uid, std::string_view secret) const {
  const std::string stored = digest_.Of(secret);
  std::lock_guard lock(mutex_);
  auto s = sessions_.find(stored);
  // A known secret under the wrong uid gets the same answer as an unknown one.
  if (s == sessions_.end() || s->second != uid) return std::nullopt;
  auto a = byUid_.find(s->second);
  if (a == byUid_.end()) return std::nullopt;
  return a->second;
}

bool AccountRegistry::HasSessionOf(std::string_view uid) const {
  std::lock_guard lock(mutex_);
  for (const auto& [secret, owner] : sessions_)
    if (owner == uid) return true;
  return false;
}

bool AccountRegistry::ActsFor(std::string_view uid, std::string_view owner) const {
  if (uid.empty()) return false;
  if (uid == owner) return true;
  std::lock_guard lock(mutex_);
  auto it = byUid_.find(std::string(owner));
  // Looks one step far: if guest A was superseded by B, B acts for A, but an account that
  // supersedes B does not.
  return it != byUid_.end() && it->second.anonymous && it->second.supersededBy == uid;
}

}  // namespace platform::cloud
