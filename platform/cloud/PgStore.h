#pragma once
// The rows of the backend in a PostgreSQL database that several servers share (libpqxx). The
// tables are those of the SQLite store; paths compare bytewise (COLLATE "C") so subtrees are
// ranges. Every batch is one transaction: it takes advisory locks on what it writes (TakeLocks),
// and just before its commit announces each place it wrote on the channel "brisora" (NOTIFY is
// sent by the commit, never by a rolled-back transaction). A second connection listens there and
// hands every announcement of another server to `onNote` (PgListener).
//
// Announcements: "<server> d <instance id> <path>" (memory at path to be read again, path at
// most two keys deep), "<server> a <uid>" (the account and its sessions to be read again) and
// "<server> s <stored session>" (a session that ended). After a lost
// listening connection `onNote` gets "*": everything may have changed.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/cloud/RowStore.h"

namespace pqxx {
class result;
}

namespace platform::cloud {

class PgListener;

class PgStore : public RowStore {
 public:
  static constexpr const char* kChannel = "brisora";

  // `conninfo`: a postgresql:// address or key=value settings (never logged: it may hold a
  // password). `server`: this server's name in announcements.
  static platform::data::Result<std::unique_ptr<PgStore>> Open(const std::string& conninfo, std::string server,
                                                               std::function<void(std::string)> onNote);
  ~PgStore() override;

  platform::data::Status Load(const Visitor& visitor, Skipped& skipped) override;
  platform::data::Result<int64_t> InstanceId(std::string_view name) override;
  bool Begin() override;
  bool Commit() override;
  void Rollback() override;
  const std::string& lastError() const override { return lastError_; }
  platform::data::Status ReadSubtree(int64_t inst, std::string_view path, const Visitor& v) override;
  platform::data::Status ReadSignIns(const Visitor& v) override;
  platform::data::Status ReadSignInsOf(std::string_view uid, const Visitor& v) override;

  void DeleteSubtree(int64_t inst, std::string_view path) override;
  void DeleteLeaf(int64_t inst, std::string_view path) override;
  void PutLeaf(int64_t inst, std::string_view path, std::string_view json) override;
  void MarkSeeded(int64_t inst) override;
  void PutAccount(const Account& account) override;
  void PutSession(std::string_view secret, std::string_view uid) override;
  void DeleteSession(std::string_view secret) override;
  void PutOwner(int64_t inst, std::string_view path, std::string_view uid) override;
  void DeleteOwner(int64_t inst, std::string_view path) override;

  std::optional<Account> CommittedSession(std::string_view uid, std::string_view stored) const override;

  bool shared() const override { return true; }
  bool TakeLocks(const std::vector<Lock>& locks) override;
  bool Prefetch(const std::vector<std::pair<int64_t, std::string>>& places) override;

  const std::string& server() const { return server_; }
  // The place an announcement names for a write at `path`: its first two keys.
  static std::string_view UnitOf(std::string_view path);

 private:
  PgStore(std::string server, std::string conninfo);
  // A statement of the open transaction, sent with the next round trip.
  void Queue(std::string sql);
  // The queued statements and then `last` in one round trip; the result is `last`'s.
  pqxx::result Send(const std::string& last);
  template <typename Fn>
  platform::data::Status ReadCommitted(Fn&& fn);
  void Forget();  // the transaction's state
  std::string Quote(std::string_view text);
  std::string TextArray(const std::vector<std::string>& items);
  static std::string ArrayOf(const std::vector<Lock>& locks, bool exclusive);
  void NoteUnit(int64_t inst, std::string_view path);
  void NoteUser(std::string_view uid);

  std::string server_, conninfo_;
  struct Connection;  // the libpqxx connection and its open transaction
  std::unique_ptr<Connection> db_;
  bool inTx_ = false, sent_ = false, txFailed_ = false;
  bool reconnect_ = false;  // the connection failed: the next batch opens another
  int preparedFor_ = 0;  // the session (backend pid) the batches' statements were named in
  std::string pending_;
  struct Subtree {
    std::vector<std::pair<std::string, std::string>> leaves, owners;
  };
  std::map<std::pair<int64_t, std::string>, Subtree> prefetched_;
  std::string lastError_;
  std::set<std::pair<int64_t, std::string>> units_;
  std::set<std::string> users_, endedSessions_;
  std::unique_ptr<PgListener> listener_;
  mutable std::mutex lookupMutex_;
  mutable std::unique_ptr<Connection> lookup_;  // CommittedSession's, apart from the batches'

};

}  // namespace platform::cloud
