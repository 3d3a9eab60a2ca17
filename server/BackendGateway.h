#pragma once
// How the server's request handlers reach the backend: each request runs as its own session
// (the account its token names), and Run blocks the handler's thread until the operation is
// committed and answered. Answers are handed over on the backend thread, never queued for a loop.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/cloud/EmbeddedBackend.h"
#include "server/AccountConnections.h"
#include "server/CallQueue.h"
#include "server/RoomTickets.h"
#include "server/SharedRoomTickets.h"

namespace platform::server {

class BackendGateway {
 public:
  explicit BackendGateway(std::shared_ptr<platform::cloud::EmbeddedBackend> backend);

  platform::cloud::EmbeddedBackend& backend() const { return *backend_; }
  // A session for `token` ("<uid>.<secret>"; "" = not signed in). Null when the token names no
  // account. `askStore`: a session memory does not know is looked up in a shared store (waits).
  std::shared_ptr<platform::cloud::SessionLink> SessionFor(std::string_view token, bool askStore = true) const;
  // A session whose deliveries run `post` on the backend thread.
  std::shared_ptr<platform::cloud::SessionLink> SessionWithPoster(std::string_view uid, std::string secret,
                                                                   platform::cloud::Mailbox::Poster post) const;
  platform::cloud::Outcome Run(platform::cloud::Operation op) const;
  // The account a token names.
  std::optional<platform::cloud::Account> AccountOf(std::string_view token, bool askStore = true) const;
  RoomTickets& roomTickets() const { return tickets_; }
  // Several servers on one database: room tickets are kept there, good at every server, and a
  // Hello that memory cannot answer is checked on a thread of its own (CheckHello).
  void ShareTickets(std::unique_ptr<SharedRoomTickets> tickets);
  bool shared() const { return shared_ != nullptr; }
  // A room ticket for the session of `token` (signed in: checked before); "" when none could be made.
  std::string IssueTicket(const std::string& token) const;
  // What a Hello's `token` (a room ticket or a session token) names, found without a room loop
  // waiting: `done` gets the account (null: a guest) or why the Hello is refused, on the checking
  // thread. Only when shared().
  using HelloChecked = std::function<void(std::shared_ptr<const platform::cloud::SessionLink>, std::string refusal)>;
  void CheckHello(std::string token, HelloChecked done) const;
  AccountConnections& roomAccounts() const { return roomAccounts_; }

 private:
  std::shared_ptr<platform::cloud::EmbeddedBackend> backend_;
  mutable std::atomic<uint64_t> nextSession_{uint64_t(1) << 40};  // apart from the backend's own
  mutable RoomTickets tickets_;
  mutable AccountConnections roomAccounts_;
  std::unique_ptr<SharedRoomTickets> shared_;
  std::unique_ptr<CallQueue> checks_;  // with shared_
};

}  // namespace platform::server
