/*
 * Keeps instances, their nodes and owners, accounts and sessions in one SQLite file that a single
 * process holds. Open checks the file and ends in one of three ways: an error, a store marked with
 * damage_, or a store whose statements are prepared. Writers return nothing: they run between
 * Begin and Commit, the first failure is remembered, and Commit then rolls the whole batch back.
 * Load and the Read methods pass rows to a visitor, while Salvage collects the readable rows of a
 * damaged file for Restore to put into another store.
 */
#include "platform/cloud/BackendStore.h"

#include <sqlite3.h>

#include <algorithm>

namespace platform::cloud {

using platform::data::Error;
using platform::data::Result;
using platform::data::Status;

namespace {

// Open stamps this into the file and refuses a file that has tables but another id.
constexpr int64_t kApplicationId = 0x42524953;  // "BRIS"

// Run at each opening, so each statement must do nothing when its table exists. Paths compare
// bytewise under the default collation, which the subtree ranges below depend on.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS instances(
  id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, seeded INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS nodes(
  inst INTEGER NOT NULL, path TEXT NOT NULL, value TEXT NOT NULL,
  PRIMARY KEY(inst, path)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS accounts(
  uid TEXT PRIMARY KEY, anonymous INTEGER NOT NULL, games_id TEXT UNIQUE,
  superseded_by TEXT NOT NULL DEFAULT '') WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS sessions(secret TEXT PRIMARY KEY, uid TEXT NOT NULL) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS owners(
  inst INTEGER NOT NULL, path TEXT NOT NULL, uid TEXT NOT NULL,
  PRIMARY KEY(inst, path)) WITHOUT ROWID;
)sql";

// Extended result codes carry the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779, and
// 779 & 0xFF is 11, SQLITE_CORRUPT.
bool IsDamage(int rc) {
  const int primary = rc & 0xFF;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

// The single text or integer of a pragma; empty optional on an error.
struct PragmaValue {
  bool ok = false;
  int rc = SQLITE_OK;
  std::string text;
};
// Reads only the first column of the first row. A statement that yields no row still counts as ok,
// with empty text, so callers that need a value must compare the text. The text is copied before
// finalize, which frees SQLite's buffer.
PragmaValue Pragma(sqlite3* db, const char* sql) {
  PragmaValue v;
  sqlite3_stmt* stmt = nullptr;
  v.rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (v.rc == SQLITE_OK) {
    v.rc = sqlite3_step(stmt);
    if (v.rc == SQLITE_ROW) {
      const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
      v.text = t ? t : "";
      v.rc = SQLITE_OK;
    } else if (v.rc == SQLITE_DONE) {
      v.rc = SQLITE_OK;
    }
  }
  sqlite3_finalize(stmt);
  v.ok = v.rc == SQLITE_OK;
  return v;
}

// The tables in the order they are salvaged and restored (instances first: rows refer to them).
struct TableLayout {
  // Columns and placeholders pair up by position, in Salvage's SELECT as in Restore's INSERT. The
  // two orders must be exact opposites over the primary key, so that a cut table can be read from
  // both ends.
  const char* name;
  const char* columns;
  const char* placeholders;
  const char* order;
  const char* orderDown;
};
constexpr TableLayout kTables[] = {
    {"instances", "id,name,seeded", "?1,?2,?3", "id", "id DESC"},
    {"nodes", "inst,path,value", "?1,?2,?3", "inst,path", "inst DESC,path DESC"},
    {"accounts", "uid,anonymous,games_id,superseded_by", "?1,?2,?3,?4", "uid", "uid DESC"},
    {"sessions", "secret,uid", "?1,?2", "secret", "secret DESC"},
    {"owners", "inst,path,uid", "?1,?2,?3", "inst,path", "inst DESC,path DESC"},
};

constexpr size_t kSkippedShown = 5;

}  // namespace

// A returned store may still be damaged: damage_ is then set and Prepare has not run, so only
// methods that make their own statements, such as Salvage, can be used on it. `damaged` is set
// only along with an error, when the file cannot be read as a store at all.
Result<std::unique_ptr<BackendStore>> BackendStore::Open(const std::filesystem::path& file,
                                                        bool fullSync, bool& damaged) {
  damaged = false;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    // SQLite usually hands back a connection even when opening fails; it holds the message and
    // still has to be closed.
    std::string msg = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    return Error{"cannot open " + file.string() + ": " + msg};
  }
  // From here the store owns the connection, so each early return closes it.
  std::unique_ptr<BackendStore> store(new BackendStore(db));
  sqlite3_busy_timeout(db, 500);  // a process that just quit may hold the lock a moment longer
  auto fail = [&](const PragmaValue& v, const std::string& what) -> Result<std::unique_ptr<BackendStore>> {
    damaged = IsDamage(v.rc);
    return Error{file.string() + ": " + what + ": " + sqlite3_errmsg(db)};
  };
  const PragmaValue appId = Pragma(db, "PRAGMA application_id");
  if (!appId.ok) return fail(appId, "not readable");
  const PragmaValue tables = Pragma(db, "SELECT count(*) FROM sqlite_master");
  if (!tables.ok) return fail(tables, "not readable");
  // A new file has no tables and passes with id 0; the id is written together with the schema
  // further down.
  if (tables.text != "0" && appId.text != std::to_string(kApplicationId)) {
    damaged = true;
    return Error{file.string() + ": not a backend store of ours"};
  }
  // This takes no lock by itself; it makes SQLite keep the locks that later transactions take,
  // instead of releasing them when each one ends.
  if (const PragmaValue lock = Pragma(db, "PRAGMA locking_mode=EXCLUSIVE"); !lock.ok)
    return fail(lock, "cannot lock");
  const PragmaValue wal = Pragma(db, "PRAGMA journal_mode=WAL");
  if (!wal.ok) return fail(wal, "cannot use a write-ahead log");
  if (wal.text != "wal") return Error{file.string() + ": the write-ahead log is not available"};
  if (!store->Exec(fullSync ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL"))
    return Error{file.string() + ": " + store->lastError_};
  const PragmaValue check = Pragma(db, "PRAGMA quick_check");
  // A failure that is not damage, such as a busy file, must not lead to a salvage, so it is
  // returned as an error.
  if (!check.ok && !IsDamage(check.rc)) return fail(check, "check failed");
  if (!check.ok || check.text != "ok") {
    std::string why = check.ok ? check.text : std::string(sqlite3_errmsg(db));
    // The check can answer with several lines; the reason is kept on one.
    std::replace(why.begin(), why.end(), '\n', ' ');
    store->damage_ = "damaged (" + why + ")";
    return store;
  }
  // Taking the write lock here keeps a second process off the file for as long as we hold it.
  if (!store->Exec("BEGIN IMMEDIATE") || !store->Exec(kSchema) ||
      !store->Exec(("PRAGMA application_id=" + std::to_string(kApplicationId)).c_str()) ||
      !store->Exec("COMMIT")) {
    // The first write can meet damage that quick_check passed over, as it does not compare indexes
    // with their tables. The store is then handed back for salvage, as above.
    if (IsDamage(sqlite3_extended_errcode(db))) {
      store->damage_ = store->lastError_;
      return store;
    }
    return Error{file.string() + ": " + store->lastError_};
  }
  // Preparing compiles against the tables, so it has to follow the schema.
  if (!store->Prepare()) return Error{file.string() + ": " + store->lastError_};
  return store;
}

// Members are destroyed only after this body has run, so they are emptied by hand here. With a
// statement still open, sqlite3_close would answer SQLITE_BUSY and leave the connection open.
BackendStore::~BackendStore() {
  // Statements must go before the connection.
  begin_ = {}; commit_ = {}; rollback_ = {}; delLeaf_ = {}; delRange_ = {}; delAll_ = {};
  putLeaf_ = {}; seeded_ = {}; putAccount_ = {}; putSession_ = {}; delSession_ = {};
  putOwner_ = {}; delOwner_ = {}; findInstance_ = {}; addInstance_ = {};
  sqlite3_close(db_);
}

// On failure the message is copied to lastError_ before SQLite's own buffer is freed; freeing null
// does nothing.
bool BackendStore::Exec(const char* sql) {
  char* err = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) == SQLITE_OK) return true;
  lastError_ = err ? err : sqlite3_errmsg(db_);
  sqlite3_free(err);
  return false;
}

bool BackendStore::Prepare() {
  begin_ = SqliteStatement(db_, "BEGIN IMMEDIATE");
  commit_ = SqliteStatement(db_, "COMMIT");
  rollback_ = SqliteStatement(db_, "ROLLBACK");
  delLeaf_ = SqliteStatement(db_, "DELETE FROM nodes WHERE inst=?1 AND path=?2");
  delRange_ = SqliteStatement(db_, "DELETE FROM nodes WHERE inst=?1 AND path>=?2 AND path<?3");
  delAll_ = SqliteStatement(db_, "DELETE FROM nodes WHERE inst=?1");
  putLeaf_ = SqliteStatement(db_, "INSERT OR REPLACE INTO nodes(inst,path,value) VALUES(?1,?2,?3)");
  seeded_ = SqliteStatement(db_, "UPDATE instances SET seeded=1 WHERE id=?1");
  putAccount_ = SqliteStatement(db_,
      "INSERT OR REPLACE INTO accounts(uid,anonymous,games_id,superseded_by) VALUES(?1,?2,?3,?4)");
  putSession_ = SqliteStatement(db_, "INSERT OR REPLACE INTO sessions(secret,uid) VALUES(?1,?2)");
  delSession_ = SqliteStatement(db_, "DELETE FROM sessions WHERE secret=?1");
  putOwner_ = SqliteStatement(db_, "INSERT OR REPLACE INTO owners(inst,path,uid) VALUES(?1,?2,?3)");
  delOwner_ = SqliteStatement(db_, "DELETE FROM owners WHERE inst=?1 AND path=?2");
  findInstance_ = SqliteStatement(db_, "SELECT id FROM instances WHERE name=?1");
  addInstance_ = SqliteStatement(db_, "INSERT INTO instances(name) VALUES(?1)");
  // A new statement member belongs in this list and in the destructor, or its failure to compile
  // goes unnoticed here and it outlives the connection.
  for (const SqliteStatement* s : {&begin_, &commit_, &rollback_, &delLeaf_, &delRange_, &delAll_,
                                   &putLeaf_, &seeded_, &putAccount_, &putSession_, &delSession_,
                                   &putOwner_, &delOwner_, &findInstance_, &addInstance_})
    if (!s->ok()) {
      lastError_ = sqlite3_errmsg(db_);
      return false;
    }
  return true;
}

// Instances are visited first, since the other rows refer to their ids. The first scan that fails
// ends the load, but rows already given to the visitor are not taken back. A leaf the visitor
// turns down is no error: it is counted in `skipped`.
Status BackendStore::Load(const Visitor& v, Skipped& skipped) {
  skipped = {};
  auto scan = [&](const char* sql, auto&& row) -> Status {
    SqliteStatement s(db_, sql);
    if (!s.ok()) return Error{sqlite3_errmsg(db_)};
    while (s.Step()) row(s);
    if (s.failed()) return Error{sqlite3_errmsg(db_)};
    return {};
  };
  Status st = scan("SELECT id,name,seeded FROM instances", [&](SqliteStatement& s) {
    v.instance(s.Int(0), s.Text(1), s.Int(2) != 0);
  });
  if (st.ok()) st = scan("SELECT inst,path,value FROM nodes", [&](SqliteStatement& s) {
    if (v.leaf(s.Int(0), s.Text(1), s.Text(2))) return;
    // The count before the increment is compared, so of seven rejected rows the first five are
    // described and all seven counted.
    if (skipped.count++ < kSkippedShown) {
      const std::string_view path = s.Text(1);
      skipped.first.push_back("instance " + std::to_string(s.Int(0)) + " row \"" +
                              std::string(path.substr(0, 80)) + (path.size() > 80 ? "...\"" : "\""));
    }
  });
  // Guests have NULL as games_id; it is read back as the empty string that PutAccount started
  // from.
  if (st.ok()) st = scan("SELECT uid,anonymous,IFNULL(games_id,''),superseded_by FROM accounts",
                         [&](SqliteStatement& s) {
                           v.account(Account{std::string(s.Text(0)), s.Int(1) != 0,
                                             std::string(s.Text(2)), std::string(s.Text(3))});
                         });
  if (st.ok()) st = scan("SELECT secret,uid FROM sessions", [&](SqliteStatement& s) {
    v.session(s.Text(0), s.Text(1));
  });
  if (st.ok()) st = scan("SELECT inst,path,uid FROM owners", [&](SqliteStatement& s) {
    v.owner(s.Int(0), s.Text(1), s.Text(2));
  });
  return st;
}

BackendStore::Salvaged BackendStore::Salvage() {
  Salvaged out;
  for (const TableLayout& t : kTables) {
    SalvagedTable table;
    table.name = t.name;
    const std::string select = std::string("SELECT ") + t.columns + " FROM " + t.name + " ORDER BY ";
    // Rows read before a failure stay in table.rows. With keys 1 to 9 and a bad page holding 4 and
    // 5, this pass gives 1 to 3 and the downward one 9 to 6. A row met by both passes is listed
    // twice, which Restore tolerates.
    const bool whole = ReadRows(select + t.order, table.rows);
    if (!whole) {
      table.cut = true;
      ReadRows(select + t.orderDown, table.rows);  // from the other end, up to the same bad page
    }
    out.push_back(std::move(table));
  }
  return out;
}

bool BackendStore::ReadRows(const std::string& sql, std::vector<std::vector<Cell>>& rows) {
  SqliteStatement s(db_, sql);
  if (!s.ok()) return false;
  while (s.Step()) rows.push_back(s.Cells());
  return !s.failed();
}

// Puts salvaged rows in as one transaction, so this store must have its statements prepared. Ids
// are inserted as they were, which keeps nodes and owners attached to their instances. OR IGNORE
// drops a row whose key is already there, including those salvaged from both ends.
Status BackendStore::Restore(const Salvaged& tables) {
  if (!Begin()) return Error{lastError_};
  for (const SalvagedTable& t : tables) {
    const TableLayout* layout = nullptr;
    for (const TableLayout& k : kTables)
      if (t.name == k.name) layout = &k;
    // A table name without a layout is passed over.
    if (!layout) continue;
    SqliteStatement insert(db_, std::string("INSERT OR IGNORE INTO ") + layout->name + "(" + layout->columns +
                                    ") VALUES(" + layout->placeholders + ")");
    if (!insert.ok()) {
      lastError_ = sqlite3_errmsg(db_);
      Rollback();
      return Error{lastError_};
    }
    for (const auto& row : t.rows) {
      // Cells are counted from 0 and SQL parameters from 1.
      for (size_t i = 0; i < row.size(); ++i) insert.Bind(static_cast<int>(i) + 1, row[i]);
      Note(insert);
    }
  }
  if (!Commit()) return Error{lastError_};
  return {};
}

// Finds the instance or creates it, so an unknown name is not an error.
Result<int64_t> BackendStore::InstanceId(std::string_view name) {
  findInstance_.Bind(1, name);
  if (findInstance_.Step()) {
    const int64_t id = findInstance_.Int(0);
    // The id is read before the reset, which ends the query so that it does not keep a read
    // transaction open.
    findInstance_.Reset();
    return id;
  }
  findInstance_.Reset();
  if (!addInstance_.Bind(1, name).Run()) return Error{sqlite3_errmsg(db_)};
  // The id column is an INTEGER PRIMARY KEY and thus the rowid itself.
  return static_cast<int64_t>(sqlite3_last_insert_rowid(db_));
}

bool BackendStore::Begin() {
  txFailed_ = false;
  if (begin_.Run()) return true;
  lastError_ = sqlite3_errmsg(db_);
  return false;
}

// After a noted failure COMMIT is not even tried, and lastError_ keeps the message of that first
// failure. On false the transaction has already been rolled back, so the caller need not do it.
bool BackendStore::Commit() {
  if (!txFailed_ && commit_.Run()) return true;
  // Read before Rollback, whose own statement would replace the message.
  if (!txFailed_) lastError_ = sqlite3_errmsg(db_);
  Rollback();
  return false;
}

void BackendStore::Rollback() {
  // Some errors, such as a full disk, make SQLite roll back by itself. Autocommit is then on
  // again, and a further ROLLBACK would fail.
  if (!sqlite3_get_autocommit(db_)) rollback_.Run();
  txFailed_ = false;
}

// Later writes of a failed batch still run, but only the first message is kept, since the
// following errors may just be consequences of it.
void BackendStore::Note(SqliteStatement& stmt) {
  if (stmt.Run() || txFailed_) return;
  txFailed_ = true;
  lastError_ = sqlite3_errmsg(db_);
}

// Removes the node and everything below it; an empty path clears the instance. Rows in owners are
// left alone.
void BackendStore::DeleteSubtree(int64_t inst, std::string_view path) {
  if (path.empty()) {
    Note(delAll_.Bind(1, inst));
    return;
  }
  DeleteLeaf(inst, path);
  // '0' is the character right after '/', so the range holds exactly the paths that start with
  // path + '/'. For "a/b" it runs from "a/b/" up to "a/b0": "a/b/c" is inside, "a/bc" is not.
  const std::string low = std::string(path) + '/', high = std::string(path) + '0';
  Note(delRange_.Bind(1, inst).Bind(2, low).Bind(3, high));
}

void BackendStore::DeleteLeaf(int64_t inst, std::string_view path) {
  Note(delLeaf_.Bind(1, inst).Bind(2, path));
}

void BackendStore::PutLeaf(int64_t inst, std::string_view path, std::string_view json) {
  Note(putLeaf_.Bind(1, inst).Bind(2, path).Bind(3, json));
}

void BackendStore::MarkSeeded(int64_t inst) { Note(seeded_.Bind(1, inst)); }

void BackendStore::PutAccount(const Account& a) {
  putAccount_.Bind(1, a.uid).Bind(2, a.anonymous ? 1 : 0).Bind(4, a.supersededBy);
  // A unique column accepts many NULLs but only one empty string; with OR REPLACE, storing a
  // second guest with '' would delete the first one's row.
  if (!a.gamesId.empty()) putAccount_.Bind(3, a.gamesId);  // NULL for guests (unique column)
  Note(putAccount_);
}

void BackendStore::PutSession(std::string_view secret, std::string_view uid) {
  Note(putSession_.Bind(1, secret).Bind(2, uid));
}

void BackendStore::DeleteSession(std::string_view secret) { Note(delSession_.Bind(1, secret)); }

void BackendStore::PutOwner(int64_t inst, std::string_view path, std::string_view uid) {
  Note(putOwner_.Bind(1, inst).Bind(2, path).Bind(3, uid));
}

void BackendStore::DeleteOwner(int64_t inst, std::string_view path) {
  Note(delOwner_.Bind(1, inst).Bind(2, path));
}

// Visits the leaves at and below the path, then the owners there, with the same range as
// DeleteSubtree. Here the visitor's answer to a leaf is ignored, so nothing is counted as skipped.
platform::data::Status BackendStore::ReadSubtree(int64_t inst, std::string_view path, const Visitor& v) {
  const std::string where = path.empty() ? " WHERE inst=?1" : " WHERE inst=?1 AND (path=?2 OR (path>=?3 AND path<?4))";
  const std::string low = std::string(path) + '/', high = std::string(path) + '0';
  for (const bool leaves : {true, false}) {
    SqliteStatement s(db_, std::string(leaves ? "SELECT path,value FROM nodes" : "SELECT path,uid FROM owners") + where);
    if (!s.ok()) return platform::data::Error{sqlite3_errmsg(db_)};
    s.Bind(1, inst);
    // The statement for an empty path has no parameters ?2 to ?4 to bind.
    if (!path.empty()) s.Bind(2, path).Bind(3, low).Bind(4, high);
    while (s.Step()) {
      if (leaves) v.leaf(inst, s.Text(0), s.Text(1));
      else v.owner(inst, s.Text(0), s.Text(1));
    }
    if (s.failed()) return platform::data::Error{sqlite3_errmsg(db_)};
  }
  return {};
}

// Accounts come before the sessions that name them. Errors are looked at only after both passes,
// so on an error the visitor may already have received part of the rows.
platform::data::Status BackendStore::ReadSignIns(const Visitor& v) {
  SqliteStatement accounts(db_, "SELECT uid,anonymous,IFNULL(games_id,''),superseded_by FROM accounts");
  while (accounts.ok() && accounts.Step())
    v.account(Account{std::string(accounts.Text(0)), accounts.Int(1) != 0, std::string(accounts.Text(2)),
                      std::string(accounts.Text(3))});
  SqliteStatement sessions(db_, "SELECT secret,uid FROM sessions");
  while (sessions.ok() && sessions.Step()) v.session(sessions.Text(0), sessions.Text(1));
  if (!accounts.ok() || !sessions.ok() || accounts.failed() || sessions.failed())
    return platform::data::Error{sqlite3_errmsg(db_)};
  return {};
}

platform::data::Status BackendStore::BackupTo(const std::filesystem::path& file) {
  sqlite3* copy = nullptr;
  if (sqlite3_open_v2(file.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    const std::string why = copy ? sqlite3_errmsg(copy) : "out of memory";
    sqlite3_close(copy);
    return platform::data::Error{"cannot make " + file.string() + ": " + why};
  }
  sqlite3_backup* backup = sqlite3_backup_init(copy, "main", db_, "main");
  // -1 copies all pages in a single step, which ends in SQLITE_DONE. When the backup cannot start,
  // the reason is in the destination connection.
  const int rc = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(copy);
  if (backup) sqlite3_backup_finish(backup);
  // Backup errors are kept in the destination connection, so the text is copied before that is
  // closed.
  const std::string why = sqlite3_errmsg(copy);
  sqlite3_close(copy);
  if (rc != SQLITE_DONE) return platform::data::Error{"backup of the store failed: " + why};
  return {};
}

}  // namespace platform::cloud
