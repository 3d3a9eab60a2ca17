#pragma once
// One PostgreSQL connection of a store that several servers share: its tables made once under an
// advisory lock (so servers starting together do not race), its statements prepared on every
// connection, and work run in a transaction, once more on a fresh connection after a loss.
// Thread-safe: calls take turns on the connection. `conninfo` is never logged.

#include <pqxx/pqxx>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/data/Result.h"

namespace platform::cloud {

class PgSession {
 public:
  using Prepare = std::function<void(pqxx::connection&)>;

  // Makes `schema` under the advisory lock `schemaLock`, then connects; `what` names the store in
  // the error.
  static platform::data::Result<std::unique_ptr<PgSession>> Open(const std::string& conninfo, int64_t schemaLock,
                                                                 const char* schema, Prepare prepare,
                                                                 const std::string& what);
  // Runs the schema under its lock on a connection of its own (throws on failure).
  static void MakeSchema(const std::string& conninfo, int64_t schemaLock, const char* schema);

  // Runs `fn` in a transaction and commits it; false (with the database's message in `error`)
  // when it failed.
  bool Run(const std::function<void(pqxx::work&)>& fn, std::string* error = nullptr);

 private:
  PgSession(std::string conninfo, Prepare prepare) : conninfo_(std::move(conninfo)), prepare_(std::move(prepare)) {}
  void Connect();

  std::string conninfo_;
  Prepare prepare_;
  std::mutex mutex_;
  std::unique_ptr<pqxx::connection> conn_;
};

}  // namespace platform::cloud
