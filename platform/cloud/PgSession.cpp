/*
 * Runs work against PostgreSQL on one kept connection, holding a mutex for the whole transaction.
 * Open makes the schema on a short-lived connection first, since preparing statements needs the
 * tables to exist, then Connect opens the kept one, which Run replaces when it breaks.
 */
#include "platform/cloud/PgSession.h"

namespace platform::cloud {

void PgSession::MakeSchema(const std::string& conninfo, int64_t schemaLock, const char* schema) {
  pqxx::connection c(conninfo);
  pqxx::work w(c);
  w.exec("SELECT pg_advisory_xact_lock(" + std::to_string(schemaLock) + ")");
  w.exec(schema);
  w.commit();
}

platform::data::Result<std::unique_ptr<PgSession>> PgSession::Open(const std::string& conninfo, int64_t schemaLock,
                                                                    const char* schema, Prepare prepare,
                                                                    const std::string& what) {
  std::unique_ptr<PgSession> s(new PgSession(conninfo, std::move(prepare)));
  try {
    MakeSchema(conninfo, schemaLock, schema);
    s->Connect();
  } catch (const std::exception& e) {
    return platform::data::Error{what + ": " + e.what()};
  }
  return s;
}

void PgSession::Connect() {
  conn_ = std::make_unique<pqxx::connection>(conninfo_);
  if (prepare_) prepare_(*conn_);
}

// After a broken connection `fn` runs again from its start in a new transaction, so it must reset
// whatever it gathered in the first attempt. Other errors, such as a violated constraint, return
// at once without a second try.
bool PgSession::Run(const std::function<void(pqxx::work&)>& fn, std::string* error) {
  std::lock_guard lock(mutex_);
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      if (!conn_ || !conn_->is_open()) Connect();
      pqxx::work w(*conn_);
      fn(w);
      w.commit();
      return true;
    } catch (const pqxx::broken_connection& e) {
      conn_.reset();
      if (attempt == 1 && error) *error = e.what();
    } catch (const std::exception& e) {
      if (error) *error = e.what();
      return false;
    }
  }
  return false;
}

}  // namespace platform::cloud
