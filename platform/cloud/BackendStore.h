#pragma once
// The durable side of the embedded backend: one SQLite file in WAL mode, held exclusively by one
// process. Tables: instances (name, seeded), nodes (one row per leaf: instance, path, JSON text),
// accounts, sessions and owners. Mutations go into the open transaction; Commit() makes them
// durable (synchronous=NORMAL survives a killed process, FULL also a power loss).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/cloud/Account.h"
#include "platform/cloud/SqliteStatement.h"
#include "platform/data/Result.h"

struct sqlite3;

namespace platform::cloud {

class BackendStore {
 public:
  struct Visitor {
    std::function<void(int64_t id, std::string_view name, bool seeded)> instance;
    // False when the row cannot be read (the store counts as damaged).
    std::function<bool(int64_t inst, std::string_view path, std::string_view json)> leaf;
    std::function<void(const Account&)> account;
    std::function<void(std::string_view secret, std::string_view uid)> session;
    std::function<void(int64_t inst, std::string_view path, std::string_view uid)> owner;
  };

  // Opens or creates `file`. On failure `damaged` tells a damaged or foreign file (to be set
  // aside) from a file that could not be opened (busy, unreadable folder).
  static platform::data::Result<std::unique_ptr<BackendStore>> Open(const std::filesystem::path& file,
                                                                    bool fullSync, bool& damaged);
  ~BackendStore();
  BackendStore(const BackendStore&) = delete;
  BackendStore& operator=(const BackendStore&) = delete;

  // Every row, in table order. An error means the store is damaged.
  platform::data::Status Load(const Visitor& visitor);
  // The id of an instance name, made when new (outside or inside a transaction).
  platform::data::Result<int64_t> InstanceId(std::string_view name);

  bool Begin();
  // False when a mutation failed or the commit failed; the transaction is then rolled back.
  bool Commit();
  void Rollback();
  const std::string& lastError() const { return lastError_; }

  void DeleteSubtree(int64_t inst, std::string_view path);  // "" = the whole instance
  void DeleteLeaf(int64_t inst, std::string_view path);
  void PutLeaf(int64_t inst, std::string_view path, std::string_view json);
  void MarkSeeded(int64_t inst);
  void PutAccount(const Account& account);
  void PutSession(std::string_view secret, std::string_view uid);
  void DeleteSession(std::string_view secret);
  void PutOwner(int64_t inst, std::string_view path, std::string_view uid);
  void DeleteOwner(int64_t inst, std::string_view path);

 private:
  explicit BackendStore(sqlite3* db) : db_(db) {}
  bool Exec(const char* sql);
  bool Prepare();
  void Note(SqliteStatement& stmt);

  sqlite3* db_;
  bool txFailed_ = false;
  std::string lastError_;
  SqliteStatement begin_, commit_, rollback_, delLeaf_, delRange_, delAll_, putLeaf_, seeded_,
      putAccount_, putSession_, delSession_, putOwner_, delOwner_, findInstance_, addInstance_;
};

}  // namespace platform::cloud
