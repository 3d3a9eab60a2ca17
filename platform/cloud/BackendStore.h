#pragma once
// The durable side of the embedded backend: one SQLite file in WAL mode, held exclusively by one
// process. Tables: instances (name, seeded), nodes (one row per leaf: instance, path, JSON text),
// accounts, sessions and owners. Mutations go into the open transaction; Commit() makes them
// durable (synchronous=NORMAL survives a killed process, FULL also a power loss).
// A damaged file of ours opens for Salvage() only: every row that still reads is taken out, to be
// put into a fresh store with Restore(), so one bad page loses only the rows on it.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cloud/Account.h"
#include "platform/cloud/RowStore.h"
#include "platform/cloud/SqliteStatement.h"
#include "platform/data/Result.h"

struct sqlite3;

namespace platform::cloud {

class BackendStore : public RowStore {
 public:
  using Cell = SqliteStatement::Cell;
  struct SalvagedTable {
    std::string name;
    std::vector<std::vector<Cell>> rows;
    bool cut = false;  // part of the table could not be read
  };
  using Salvaged = std::vector<SalvagedTable>;

  // Opens or creates `file`. A damaged file of ours opens with damage() set, for Salvage() only.
  // On failure `damaged` tells a file that is not ours or unreadable from its first page (to be
  // set aside) from a file that could not be opened (busy, unreadable folder).
  static platform::data::Result<std::unique_ptr<BackendStore>> Open(const std::filesystem::path& file,
                                                                    bool fullSync, bool& damaged);
  ~BackendStore() override;
  BackendStore(const BackendStore&) = delete;
  BackendStore& operator=(const BackendStore&) = delete;

  // Why the store opened for salvage only; empty for a sound store.
  const std::string& damage() const { return damage_; }
  // Every row, in table order; rows the visitor refuses are counted in `skipped`. An error means
  // the store is damaged (salvage it).
  platform::data::Status Load(const Visitor& visitor, Skipped& skipped) override;
  // Every row that still reads: each table forward up to its first bad page and backward down
  // to its last one.
  Salvaged Salvage();
  // Puts salvaged rows into this store (meant for a fresh one), in one transaction.
  platform::data::Status Restore(const Salvaged& tables);
  // The id of an instance name, made when new (outside or inside a transaction).
  platform::data::Result<int64_t> InstanceId(std::string_view name) override;

  bool Begin() override;
  // False when a mutation failed or the commit failed; the transaction is then rolled back.
  bool Commit() override;
  void Rollback() override;
  const std::string& lastError() const override { return lastError_; }
  // The committed rows at and under `path` of instance `inst` ("" = all of it): leaves and owners,
  // into `v` (for undoing a failed transaction in memory).
  platform::data::Status ReadSubtree(int64_t inst, std::string_view path, const Visitor& v) override;
  // The committed accounts and sessions, into `v`.
  platform::data::Status ReadSignIns(const Visitor& v) override;
  // Copies the committed store into a new file `file` with SQLite's backup (outside a transaction).
  platform::data::Status BackupTo(const std::filesystem::path& file);

  void DeleteSubtree(int64_t inst, std::string_view path) override;  // "" = the whole instance
  void DeleteLeaf(int64_t inst, std::string_view path) override;
  void PutLeaf(int64_t inst, std::string_view path, std::string_view json) override;
  void MarkSeeded(int64_t inst) override;
  void PutAccount(const Account& account) override;
  void PutSession(std::string_view secret, std::string_view uid) override;
  void DeleteSession(std::string_view secret) override;
  void PutOwner(int64_t inst, std::string_view path, std::string_view uid) override;
  void DeleteOwner(int64_t inst, std::string_view path) override;

 private:
  explicit BackendStore(sqlite3* db) : db_(db) {}
  bool Exec(const char* sql);
  // Appends the rows of `sql`; false when it stopped on an error.
  bool ReadRows(const std::string& sql, std::vector<std::vector<Cell>>& rows);
  bool Prepare();
  void Note(SqliteStatement& stmt);

  sqlite3* db_;
  std::string damage_;
  bool txFailed_ = false;
  std::string lastError_;
  SqliteStatement begin_, commit_, rollback_, delLeaf_, delRange_, delAll_, putLeaf_, seeded_,
      putAccount_, putSession_, delSession_, putOwner_, delOwner_, findInstance_, addInstance_;
};

}  // namespace platform::cloud
