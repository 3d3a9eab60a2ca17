#pragma once
// How the server's request handlers reach the backend: each request runs as its own session
// (the account its token names), and Run blocks the handler's thread until the operation is
// committed and answered. Answers are handed over on the backend thread, never queued for a loop.

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/cloud/EmbeddedBackend.h"
#include "server/AccountConnections.h"
#include "server/RoomTickets.h"

namespace platform::server {

class BackendGateway {
 public:
  explicit BackendGateway(std::shared_ptr<platform::cloud::EmbeddedBackend> backend);

  platform::cloud::EmbeddedBackend& backend() const { return *backend_; }
  // A session for `token` ("<uid>.<secret>"; "" = not signed in). Null when the token names no
  // account.
  std::shared_ptr<platform::cloud::SessionLink> SessionFor(std::string_view token) const;
  // A session whose deliveries run `post` on the backend thread.
  std::shared_ptr<platform::cloud::SessionLink> SessionWithPoster(std::string_view uid, std::string secret,
                                                                   platform::cloud::Mailbox::Poster post) const;
  platform::cloud::Outcome Run(platform::cloud::Operation op) const;
  // The account a token names.
  std::optional<platform::cloud::Account> AccountOf(std::string_view token) const;
  RoomTickets& roomTickets() const { return tickets_; }
  AccountConnections& roomAccounts() const { return roomAccounts_; }

 private:
  std::shared_ptr<platform::cloud::EmbeddedBackend> backend_;
  mutable std::atomic<uint64_t> nextSession_{uint64_t(1) << 40};  // apart from the backend's own
  mutable RoomTickets tickets_;
  mutable AccountConnections roomAccounts_;
};

}  // namespace platform::server
