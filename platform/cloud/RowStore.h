#pragma once
// The rows behind the embedded backend's memory: one durable store that a batch writes into its
// open transaction. BackendStore keeps them in a SQLite file of one process; PgStore in a
// PostgreSQL database that several servers share, each keeping memory fresh through the
// database's notifications and taking the store's locks on what a batch writes.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/cloud/Account.h"
#include "platform/data/Result.h"

namespace platform::cloud {

class RowStore {
 public:
  struct Visitor {
    std::function<void(int64_t id, std::string_view name, bool seeded)> instance;
    // False when the row cannot be used: it is skipped, counted, and left in the store.
    std::function<bool(int64_t inst, std::string_view path, std::string_view json)> leaf;
    std::function<void(const Account&)> account;
    std::function<void(std::string_view secret, std::string_view uid)> session;
    std::function<void(int64_t inst, std::string_view path, std::string_view uid)> owner;
  };
  struct Skipped {
    size_t count = 0;
    std::vector<std::string> first;  // the first few, described for the log
  };
  // An advisory lock of the shared store, held to the end of the transaction.
  struct Lock {
    int64_t id = 0;
    bool exclusive = false;
  };

  virtual ~RowStore() = default;

  // Every row, in table order; rows the visitor refuses are counted in `skipped`.
  virtual platform::data::Status Load(const Visitor& visitor, Skipped& skipped) = 0;
  // The id of an instance name, made when new (outside or inside a transaction).
  virtual platform::data::Result<int64_t> InstanceId(std::string_view name) = 0;

  virtual bool Begin() = 0;
  // False when a mutation failed or the commit failed; the transaction is then rolled back.
  virtual bool Commit() = 0;
  virtual void Rollback() = 0;
  virtual const std::string& lastError() const = 0;
  // The committed rows at and under `path` of instance `inst` ("" = all of it): leaves and owners.
  virtual platform::data::Status ReadSubtree(int64_t inst, std::string_view path, const Visitor& v) = 0;
  // The committed accounts and sessions.
  virtual platform::data::Status ReadSignIns(const Visitor& v) = 0;

  virtual void DeleteSubtree(int64_t inst, std::string_view path) = 0;  // "" = the whole instance
  virtual void DeleteLeaf(int64_t inst, std::string_view path) = 0;
  virtual void PutLeaf(int64_t inst, std::string_view path, std::string_view json) = 0;
  virtual void MarkSeeded(int64_t inst) = 0;
  virtual void PutAccount(const Account& account) = 0;
  virtual void PutSession(std::string_view secret, std::string_view uid) = 0;
  virtual void DeleteSession(std::string_view secret) = 0;
  virtual void PutOwner(int64_t inst, std::string_view path, std::string_view uid) = 0;
  virtual void DeleteOwner(int64_t inst, std::string_view path) = 0;

  // Several servers write this store: a batch takes Locks (sorted by id) before it reads.
  virtual bool shared() const { return false; }
  // In the open transaction; false (and the transaction doomed) when they could not be taken.
  virtual bool TakeLocks(const std::vector<Lock>&) { return true; }
  // In the open transaction, after TakeLocks: the committed rows at and under each (store id,
  // path), read together; the next ReadSubtree of exactly one of them is answered from them.
  virtual bool Prefetch(const std::vector<std::pair<int64_t, std::string>>&) { return true; }
  // The account `uid` and its sessions as committed (none of either when absent).
  virtual platform::data::Status ReadSignInsOf(std::string_view uid, const Visitor& v) {
    (void)uid;
    return ReadSignIns(v);
  }
  // Any thread, outside the batch's transaction: the account of session `stored` of `uid` as
  // committed (a sign-in made through another server whose announcement is still on its way).
  virtual std::optional<Account> CommittedSession(std::string_view uid, std::string_view stored) const {
    (void)uid;
    (void)stored;
    return std::nullopt;
  }
};

}  // namespace platform::cloud
