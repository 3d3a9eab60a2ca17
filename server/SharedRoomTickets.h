#pragma once
// Room tickets of several servers on one PostgreSQL database: a ticket issued by one server is
// good at the room port of any of them, once. The database keeps a ticket's SHA-256 (never the
// ticket), the account it was issued to and the stored form of that account's session: a ticket
// is redeemed only while that session lives. One connection of its own; thread-safe, and every
// call waits on the database (never call it from a room loop).

#include <functional>
#include <memory>
#include <string>

#include "platform/cloud/PgSession.h"
#include "platform/data/Result.h"

namespace platform::server {

class SharedRoomTickets {
 public:
  static platform::data::Result<std::unique_ptr<SharedRoomTickets>> Open(const std::string& conninfo);
  ~SharedRoomTickets();

  // A new ticket for the session `storedSession` of `uid`; "" when the database failed.
  std::string Issue(const std::string& uid, const std::string& storedSession);
  // The account `ticket` was issued to, once and while its session lives; "" otherwise.
  std::string Redeem(const std::string& ticket);

 private:
  explicit SharedRoomTickets(std::unique_ptr<platform::cloud::PgSession> db);
  bool Run(const std::function<void(pqxx::work&)>& fn);

  std::unique_ptr<platform::cloud::PgSession> db_;
};

}  // namespace platform::server
