/*
 * Issues and redeems room tickets as rows of a PostgreSQL table, so that servers sharing the
 * database share the tickets. Open sets up the session with the schema and prepared statements,
 * and Issue and Redeem each do their work in one Run. Both hash the ticket with Digest, since the
 * table is keyed by the digest alone.
 */
#include "server/SharedRoomTickets.h"

#include <openssl/sha.h>

#include <pqxx/pqxx>

#include "platform/core/Log.h"
#include "server/RoomTickets.h"

namespace platform::server {

namespace {

constexpr int64_t kSchemaLock = 0x42524953 + 3;
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS room_tickets(
  digest TEXT PRIMARY KEY, uid TEXT NOT NULL, session TEXT NOT NULL, expires TIMESTAMPTZ NOT NULL);
CREATE INDEX IF NOT EXISTS room_tickets_expires ON room_tickets(expires);
)sql";

// The 32 bytes become 64 lowercase digits, high half first: 0x0a gives "0a". Issue and Redeem must
// agree on this form, or no stored ticket is found again.
std::string Digest(const std::string& ticket) {
  unsigned char sum[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(ticket.data()), ticket.size(), sum);
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned char c : sum) {
    hex += kDigits[c >> 4];
    hex += kDigits[c & 15];
  }
  return hex;
}

}  // namespace

static void Prepare(pqxx::connection& conn) {
  conn.prepare("issue", "INSERT INTO room_tickets(digest,uid,session,expires) "
                        "VALUES($1,$2,$3,now()+make_interval(secs=>$4))");
  conn.prepare("expired", "DELETE FROM room_tickets WHERE expires < now()");
  // Finding and deleting are one statement, so of two servers redeeming the same ticket at once
  // only one gets a row back. The join needs the session to exist still under the same uid; the
  // `sessions` table is not created by kSchema.
  conn.prepare("redeem", "DELETE FROM room_tickets t USING sessions s WHERE t.digest=$1 AND t.expires >= now() "
                         "AND s.secret=t.session AND s.uid=t.uid RETURNING t.uid");
  conn.prepare("forget", "DELETE FROM room_tickets WHERE digest=$1");
}

SharedRoomTickets::SharedRoomTickets(std::unique_ptr<platform::cloud::PgSession> db) : db_(std::move(db)) {}
SharedRoomTickets::~SharedRoomTickets() = default;

platform::data::Result<std::unique_ptr<SharedRoomTickets>> SharedRoomTickets::Open(const std::string& conninfo) {
  auto db = platform::cloud::PgSession::Open(conninfo, kSchemaLock, kSchema, &Prepare, "room tickets");
  if (!db.ok()) return platform::data::Error{db.error()};
  return std::unique_ptr<SharedRoomTickets>(new SharedRoomTickets(std::move(db).value()));
}

bool SharedRoomTickets::Run(const std::function<void(pqxx::work&)>& fn) {
  std::string error;
  if (db_->Run(fn, &error)) return true;
  Log::Warning("room tickets: " + error);
  return false;
}

std::string SharedRoomTickets::Issue(const std::string& uid, const std::string& storedSession) {
  const std::string ticket = RoomTickets::NewTicket();
  const bool issued = Run([&](pqxx::work& w) {
    // Old rows are cleared on each issue, which spares a timer for it.
    w.exec_prepared("expired");
    w.exec_prepared("issue", Digest(ticket), uid, storedSession, RoomTickets::kLifetimeSeconds);
  });
  // A ticket whose row was not stored could never be redeemed, so it is not handed out.
  return issued ? ticket : std::string();
}

std::string SharedRoomTickets::Redeem(const std::string& ticket) {
  // Text without the prefix is turned away before it costs a trip to the database.
  if (!RoomTickets::IsTicket(ticket)) return {};
  std::string uid;
  Run([&](pqxx::work& w) {
    const std::string digest = Digest(ticket);
    const pqxx::result r = w.exec_prepared("redeem", digest);
    if (!r.empty()) uid = r[0][0].as<std::string>();
    else w.exec_prepared("forget", digest);  // a ticket of a session that ended is good for nothing
  });
  return uid;
}

}  // namespace platform::server
