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
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/cloud/RowStore.h"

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

  bool shared() const override { return true; }
  bool TakeLocks(const std::vector<Lock>& locks) override;

  const std::string& server() const { return server_; }
  // The place an announcement names for a write at `path`: its first two keys.
  static std::string_view UnitOf(std::string_view path);

 private:
  PgStore(std::string server, std::string conninfo);
  // Runs `fn` on the open transaction; a failure dooms it (Commit then fails).
  template <typename Fn>
  void Write(Fn&& fn);
  template <typename Fn>
  platform::data::Status ReadCommitted(Fn&& fn);
  void NoteUnit(int64_t inst, std::string_view path);
  void NoteUser(std::string_view uid);

  std::string server_, conninfo_;
  struct Connection;  // the libpqxx connection and its open transaction
  std::unique_ptr<Connection> db_;
  bool txFailed_ = false;
  std::string lastError_;
  std::set<std::pair<int64_t, std::string>> units_;
  std::set<std::string> users_, endedSessions_;
  std::unique_ptr<PgListener> listener_;
};

}  // namespace platform::cloud
