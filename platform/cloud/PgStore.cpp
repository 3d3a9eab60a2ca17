/*
 * Gathers a batch's writes as SQL text and sends them to PostgreSQL in few round trips. Begin
 * queues the BEGIN, the write methods append statements and note what they touched, and the text
 * leaves with the next database read, Prefetch or Commit. A failure on the way sets txFailed_,
 * after which Commit rolls back and returns false. TakeLocks goes before Prefetch, so that the
 * rows are read under the locks. The batch's state has no mutex, so callers must take turns;
 * CommittedSession has its own mutex and connection.
 */
#include "platform/cloud/PgStore.h"

#include <pqxx/pqxx>

#include "platform/cloud/PgListener.h"
#include "platform/cloud/PgSession.h"
#include "platform/core/Log.h"

namespace platform::cloud {

using platform::data::Error;
using platform::data::Result;
using platform::data::Status;

namespace {

constexpr int64_t kSchemaLock = 0x42524953;  // "BRIS"
constexpr size_t kSkippedShown = 5;

// Run at every start, so each statement must be harmless when its object already exists. games_id
// may be NULL because UNIQUE lets many NULLs stand side by side, but not many empty strings.
// brisora_lock takes the locks one by one in array order; the coalesce covers an empty array,
// whose array_length is NULL.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS instances(
  id BIGSERIAL PRIMARY KEY, name TEXT NOT NULL UNIQUE, seeded BOOLEAN NOT NULL DEFAULT false);
CREATE TABLE IF NOT EXISTS nodes(
  inst BIGINT NOT NULL, path TEXT COLLATE "C" NOT NULL, value TEXT NOT NULL, PRIMARY KEY(inst, path));
CREATE TABLE IF NOT EXISTS accounts(
  uid TEXT PRIMARY KEY, anonymous BOOLEAN NOT NULL, games_id TEXT UNIQUE,
  superseded_by TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS sessions(secret TEXT PRIMARY KEY, uid TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS sessions_uid ON sessions(uid);
CREATE TABLE IF NOT EXISTS owners(
  inst BIGINT NOT NULL, path TEXT COLLATE "C" NOT NULL, uid TEXT NOT NULL, PRIMARY KEY(inst, path));
CREATE OR REPLACE FUNCTION brisora_lock(ids BIGINT[], exclusive BOOLEAN[]) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  FOR i IN 1 .. coalesce(array_length(ids, 1), 0) LOOP
    IF exclusive[i] THEN PERFORM pg_advisory_xact_lock(ids[i]);
    ELSE PERFORM pg_advisory_xact_lock_shared(ids[i]);
    END IF;
  END LOOP;
END $$;
)sql";

struct Statement {
  const char* name;
  const char* sql;
};
// Prepared on every Connection. The subtree statements take the path itself as $2 and the bounds
// of the range below it as $3 and $4. A NULL games_id is read back as an empty string.
constexpr Statement kStatements[] = {
    {"find_instance", "SELECT id FROM instances WHERE name=$1"},
    {"add_instance", "INSERT INTO instances(name) VALUES($1) ON CONFLICT(name) DO NOTHING"},
    {"subtree_leaves", "SELECT path,value FROM nodes WHERE inst=$1 AND (path=$2 OR (path>=$3 AND path<$4))"},
    {"subtree_owners", "SELECT path,uid FROM owners WHERE inst=$1 AND (path=$2 OR (path>=$3 AND path<$4))"},
    {"all_leaves", "SELECT path,value FROM nodes WHERE inst=$1"},
    {"all_owners", "SELECT path,uid FROM owners WHERE inst=$1"},
    {"account_of", "SELECT uid,anonymous,coalesce(games_id,''),superseded_by FROM accounts WHERE uid=$1"},
    {"sessions_of", "SELECT secret,uid FROM sessions WHERE uid=$1"},
    {"session_account", "SELECT a.uid,a.anonymous,coalesce(a.games_id,''),a.superseded_by FROM sessions s "
                        "JOIN accounts a ON a.uid=s.uid WHERE s.secret=$1 AND s.uid=$2"},
};

// Statements of the batches' own session, named at the SQL level so that a batch's text runs
// them without parsing or planning each one again (EXECUTE name(...)).
constexpr const char* kSessionStatements = R"sql(
PREPARE brisora_put_leaf(bigint, text, text) AS INSERT INTO nodes(inst,path,value) VALUES($1,$2,$3)
  ON CONFLICT(inst,path) DO UPDATE SET value=EXCLUDED.value;
PREPARE brisora_del_leaf(bigint, text) AS DELETE FROM nodes WHERE inst=$1 AND path=$2;
PREPARE brisora_del_under(bigint, text) AS DELETE FROM nodes WHERE inst=$1 AND (path=$2 OR (path>=$2||'/' AND path<$2||'0'));
PREPARE brisora_del_all(bigint) AS DELETE FROM nodes WHERE inst=$1;
PREPARE brisora_notify(text[]) AS SELECT count(pg_notify('brisora', x)) FROM unnest($1) x;
PREPARE brisora_prefetch(bigint[], text[]) AS
  SELECT p.i, 0, n.path, n.value FROM unnest($1, $2) WITH ORDINALITY p(inst, path, i),
    LATERAL (SELECT path, value FROM nodes WHERE inst=p.inst AND p.path<>'' AND
               (path=p.path OR (path>=p.path||'/' AND path<p.path||'0'))
             UNION ALL SELECT path, value FROM nodes WHERE inst=p.inst AND p.path='') n
  UNION ALL
  SELECT p.i, 1, o.path, o.uid FROM unnest($1, $2) WITH ORDINALITY p(inst, path, i),
    LATERAL (SELECT path, uid FROM owners WHERE inst=p.inst AND p.path<>'' AND
               (path=p.path OR (path>=p.path||'/' AND path<p.path||'0'))
             UNION ALL SELECT path, uid FROM owners WHERE inst=p.inst AND p.path='') o;
)sql";

// Reads by position, so every SELECT passed here must keep the order uid, anonymous, games_id,
// superseded_by. games_id must come through coalesce, since a NULL cannot be converted to a
// string.
Account AccountOf(const pqxx::row& r) {
  return Account{r[0].as<std::string>(), r[1].as<bool>(), r[2].as<std::string>(), r[3].as<std::string>()};
}

}  // namespace

struct PgStore::Connection {
  explicit Connection(const std::string& conninfo) : conn(conninfo) {
    for (const Statement& st : kStatements) conn.prepare(st.name, st.sql);
  }
  pqxx::connection conn;
};

PgStore::PgStore(std::string server, std::string conninfo)
    : server_(std::move(server)), conninfo_(std::move(conninfo)) {}

PgStore::~PgStore() {
  listener_.reset();
  db_.reset();
}

Result<std::unique_ptr<PgStore>> PgStore::Open(const std::string& conninfo, std::string server,
                                               std::function<void(std::string)> onNote) {
  std::unique_ptr<PgStore> s(new PgStore(std::move(server), conninfo));
  try {
    PgSession::MakeSchema(conninfo, kSchemaLock, kSchema);
    s->db_ = std::make_unique<Connection>(conninfo);
  } catch (const std::exception& e) {
    return Error{std::string("PostgreSQL: ") + e.what()};
  }
  if (onNote) {
    // The space ends the name, so server "s1" does not take an announcement of "s10" for its own.
    // From "s2 d 3 users/u1", `onNote` gets "d 3 users/u1"; the server's own announcements are
    // dropped, as its memory already holds those writes.
    const std::string self = s->server_ + " ";
    s->listener_ = std::make_unique<PgListener>(
        conninfo, kChannel, [self, fn = std::move(onNote)](std::string payload) {
          if (payload == "*") fn(std::move(payload));
          else if (!payload.starts_with(self)) fn(payload.substr(payload.find(' ') + 1));
        });
    if (!s->listener_->WaitListening()) return Error{"PostgreSQL: the listening connection failed"};
  }
  return s;
}

// "a/b/c/d" gives "a/b"; "a/b", "a" and "" come back whole. The result is a view into `path` and
// lives no longer than its text.
std::string_view PgStore::UnitOf(std::string_view path) {
  const size_t first = path.find('/');
  if (first == std::string_view::npos) return path;
  const size_t second = path.find('/', first + 1);
  return second == std::string_view::npos ? path : path.substr(0, second);
}

// Escaping goes through the live connection. On failure the harmless word NULL keeps the
// statement's text well formed, while txFailed_ makes sure that Commit does not send it.
std::string PgStore::Quote(std::string_view text) {
  try {
    return db_->conn.quote(std::string(text));
  } catch (const std::exception& e) {  // the connection is gone: the batch fails, the next one opens another
    txFailed_ = reconnect_ = true;
    lastError_ = e.what();
    return "NULL";
  }
}

// Outside a batch the statement is dropped, not run on its own. Nothing is reported here: a bad
// statement shows up at the round trip that carries it.
void PgStore::Queue(std::string sql) {
  if (!inTx_) {
    txFailed_ = true;
    return;
  }
  pending_ += sql;
  pending_ += ";\n";
}

// A nontransaction is used because the text carries its own BEGIN and COMMIT. `pending_` is
// emptied even when the call throws, so failed statements are not sent twice. `sent_` is set
// before the call, since the BEGIN may have taken effect although a later statement failed, and
// Rollback must then send a ROLLBACK.
pqxx::result PgStore::Send(const std::string& last) {
  std::string sql;
  sql.swap(pending_);
  sql += last;
  sent_ = true;
  try {
    pqxx::nontransaction n(db_->conn);
    return n.exec(sql);
  } catch (const pqxx::sql_error&) {
    // The database answered, so the connection still works and is kept; only the transaction is
    // lost.
    throw;
  } catch (const std::exception&) {
    reconnect_ = true;  // not an answer of the database: the connection is not to be trusted
    throw;
  }
}

// Inside a batch `fn` reads in the batch's transaction, and an error dooms the batch, because
// PostgreSQL refuses further statements in a transaction once one has failed. Outside a batch it
// gets a transaction of its own, committed at the end so that InstanceId's insert lasts.
template <typename Fn>
Status PgStore::ReadCommitted(Fn&& fn) {
  try {
    if (inTx_) {
      if (txFailed_) return Error{"the transaction failed: " + lastError_};
      if (!pending_.empty()) Send("");  // the batch's own writes first
      pqxx::nontransaction n(db_->conn);
      fn(static_cast<pqxx::transaction_base&>(n));
      return {};
    }
    pqxx::work w(db_->conn);
    fn(static_cast<pqxx::transaction_base&>(w));
    w.commit();
    return {};
  } catch (const std::exception& e) {
    if (inTx_) {
      txFailed_ = true;
      lastError_ = e.what();
    }
    return Error{std::string("PostgreSQL: ") + e.what()};
  }
}

Status PgStore::Load(const Visitor& v, Skipped& skipped) {
  skipped = {};
  return ReadCommitted([&](pqxx::transaction_base& t) {
    for (const auto& r : t.exec("SELECT id,name,seeded FROM instances"))
      v.instance(r[0].as<int64_t>(), r[1].c_str(), r[2].as<bool>());
    for (const auto& r : t.exec("SELECT inst,path,value FROM nodes")) {
      if (v.leaf(r[0].as<int64_t>(), r[1].c_str(), r[2].c_str())) continue;
      // The count goes on for every refused row, but only the first five are described, with the
      // path cut to 80 bytes, so a damaged table cannot flood the log.
      if (skipped.count++ < kSkippedShown)
        skipped.first.push_back("instance " + r[0].as<std::string>() + " row \"" +
                                std::string(r[1].c_str()).substr(0, 80) + "\"");
    }
    for (const auto& r : t.exec("SELECT uid,anonymous,coalesce(games_id,''),superseded_by FROM accounts"))
      v.account(AccountOf(r));
    for (const auto& r : t.exec("SELECT secret,uid FROM sessions")) v.session(r[0].c_str(), r[1].c_str());
    for (const auto& r : t.exec("SELECT inst,path,uid FROM owners"))
      v.owner(r[0].as<int64_t>(), r[1].c_str(), r[2].c_str());
  });
}

// ON CONFLICT DO NOTHING returns no row for a name already there, so the id is read by a second
// statement. This also holds when two servers add the same name at once: both end up with the one
// row's id.
Result<int64_t> PgStore::InstanceId(std::string_view name) {
  int64_t id = -1;
  const std::string n(name);
  Status st = ReadCommitted([&](pqxx::transaction_base& t) {
    t.exec_prepared("add_instance", n);
    id = t.exec_prepared1("find_instance", n)[0].as<int64_t>();
  });
  if (!st.ok()) return Error{st.error()};
  return id;
}

// True means that the batch is open here; the BEGIN itself waits in `pending_` for the first round
// trip. An earlier batch that was neither committed nor rolled back is merely forgotten, so end
// each one first.
bool PgStore::Begin() {
  Forget();
  inTx_ = true;
  pending_ = "BEGIN;\n";
  try {
    // A lost connection is made anew (its texts are quoted by it), and a new session's
    // statements are named first.
    if (reconnect_ || !db_->conn.is_open()) {
      db_ = std::make_unique<Connection>(conninfo_);
      reconnect_ = false;
    }
    // PREPARE lasts as long as the database session, so the names are made once per session and
    // the backend pid tells whether this one has them.
    if (db_->conn.backendpid() == preparedFor_ && preparedFor_ != 0) return true;
    pqxx::nontransaction n(db_->conn);
    n.exec(kSessionStatements);
    preparedFor_ = db_->conn.backendpid();
    return true;
  } catch (const std::exception& e) {
    lastError_ = std::string("PostgreSQL: ") + e.what();
    // Clears inTx_, so writes after a failed Begin are refused by Queue. lastError_ is kept for
    // the caller.
    Forget();
    return false;
  }
}

bool PgStore::Commit() {
  if (!inTx_) return false;
  // PostgreSQL answers COMMIT in a failed transaction with a rollback and no error, so sending it
  // here could pass for success.
  if (txFailed_) {
    Rollback();
    return false;
  }
  if (!sent_ && pending_ == "BEGIN;\n") {  // nothing written: nothing to send
    Forget();
    return true;
  }
  // The notes come from sets, so a hundred leaves written under one unit make one announcement.
  // Server "s1" writing "users/u1/name" in instance 3 announces "s1 d 3 users/u1".
  std::vector<std::string> notes;
  for (const auto& [inst, path] : units_) notes.push_back(server_ + " d " + std::to_string(inst) + " " + path);
  for (const auto& uid : users_) notes.push_back(server_ + " a " + uid);
  for (const auto& stored : endedSessions_) notes.push_back(server_ + " s " + stored);
  if (!notes.empty()) Queue("EXECUTE brisora_notify(" + TextArray(notes) + ")");
  try {
    // The writes, the announcements and the commit in one round trip.
    Send("COMMIT");
    Forget();
    return true;
  } catch (const std::exception& e) {
    lastError_ = std::string("PostgreSQL: ") + e.what();
    // When a statement fails, the database skips the rest of the text, COMMIT included, and the
    // session stays in the failed transaction until a ROLLBACK ends it.
    Rollback();
    return false;
  }
}

// Two items give ARRAY['x','y']::text[]. The cast is needed for an empty list, as PostgreSQL
// cannot tell the type of a bare ARRAY[].
std::string PgStore::TextArray(const std::vector<std::string>& items) {
  std::string out = "ARRAY[";
  for (size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + Quote(items[i]);
  return out + "]::text[]";
}

// While `sent_` is false the database has not seen the BEGIN, so dropping the queued text is
// enough. Calling this with no batch open does no harm.
void PgStore::Rollback() {
  if (inTx_ && sent_) {
    try {
      pqxx::nontransaction n(db_->conn);
      n.exec("ROLLBACK");
    } catch (const std::exception& e) {
      Log::Warning(std::string("backend: rolling back failed: ") + e.what());
    }
  }
  Forget();
}

// Keeps lastError_, which callers read after the batch has ended, and reconnect_ and preparedFor_,
// which belong to the connection and not to the batch.
void PgStore::Forget() {
  inTx_ = sent_ = txFailed_ = false;
  pending_.clear();
  prefetched_.clear();
  units_.clear();
  users_.clear();
  endedSessions_.clear();
}

// Locks {7, exclusive} and {9, shared} give '{7,9}' for the ids and '{t,f}' for the flags;
// brisora_lock pairs them by position, so both must be built from the same list.
std::string PgStore::ArrayOf(const std::vector<Lock>& locks, bool exclusive) {
  std::string out = "'{";
  for (size_t i = 0; i < locks.size(); ++i) {
    if (i) out += ',';
    out += exclusive ? (locks[i].exclusive ? "t" : "f") : std::to_string(locks[i].id);
  }
  return out + "}'";
}

// True means queued, not held: the wait for other servers, or a failure, comes with the next round
// trip. The order of `locks` is kept, and sorting by id keeps two servers from each waiting for
// the other.
bool PgStore::TakeLocks(const std::vector<Lock>& locks) {
  if (locks.empty()) return !txFailed_;
  Queue("SELECT brisora_lock(" + ArrayOf(locks, false) + "::bigint[]," + ArrayOf(locks, true) + "::boolean[])");
  return !txFailed_;
}

bool PgStore::Prefetch(const std::vector<std::pair<int64_t, std::string>>& places) {
  if (!inTx_ || txFailed_) return false;
  if (places.empty()) return true;
  std::string ids = "ARRAY[";
  std::vector<std::string> paths;
  for (size_t i = 0; i < places.size(); ++i) {
    ids += (i ? "," : "") + std::to_string(places[i].first);
    paths.push_back(places[i].second);
  }
  try {
    // With the locks queued before it: both in one round trip.
    const pqxx::result rows = Send("EXECUTE brisora_prefetch(" + ids + "]::bigint[]," + TextArray(paths) + ")");
    // Makes an entry for each place, even one without rows, so that reading an empty subtree is
    // also answered without another query.
    for (const auto& place : places) prefetched_[place];
    for (const auto& r : rows) {
      // WITH ORDINALITY counts from 1, so row index 1 belongs to places[0]. The second column is 0
      // for a leaf and 1 for an owner.
      Subtree& t = prefetched_[places[r[0].as<size_t>() - 1]];
      (r[1].as<int>() == 0 ? t.leaves : t.owners).emplace_back(r[2].c_str(), r[3].c_str());
    }
    return true;
  } catch (const std::exception& e) {
    txFailed_ = true;
    lastError_ = e.what();
    return false;
  }
}

// Nothing is returned both when the session is absent and when the lookup failed, so a caller
// cannot tell the two apart. The query matches secret and uid together, so a session of another
// user does not count.
std::optional<Account> PgStore::CommittedSession(std::string_view uid, std::string_view stored) const {
  std::lock_guard lock(lookupMutex_);
  for (int attempt = 0; attempt < 2; ++attempt) {  // once more on a fresh connection after a loss
    try {
      if (!lookup_ || !lookup_->conn.is_open()) lookup_ = std::make_unique<Connection>(conninfo_);
      pqxx::read_transaction t(lookup_->conn);
      const pqxx::result r = t.exec_prepared("session_account", std::string(stored), std::string(uid));
      if (r.empty()) return std::nullopt;
      return AccountOf(r[0]);
    } catch (const pqxx::broken_connection&) {
      lookup_.reset();
    } catch (const std::exception& e) {
      Log::Warning(std::string("backend: looking a session up failed: ") + e.what());
      return std::nullopt;
    }
  }
  return std::nullopt;
}

void PgStore::NoteUnit(int64_t inst, std::string_view path) {
  units_.emplace(inst, std::string(UnitOf(path)));
  // What was read ahead of this write no longer tells what the batch sees there.
  auto within = [](std::string_view outer, std::string_view inner) {
    // The slash test keeps "a/b" from covering "a/bc". Indexing is in range: `inner` starts with
    // `outer` and differs from it, so it is longer.
    return outer.empty() || inner == outer || (inner.starts_with(outer) && inner[outer.size()] == '/');
  };
  // Checked both ways: a write at "a/b/c" changes what was read for "a/b", and deleting "a/b"
  // changes what was read for "a/b/c".
  std::erase_if(prefetched_, [&](const auto& entry) {
    return entry.first.first == inst && (within(entry.first.second, path) || within(path, entry.first.second));
  });
}

void PgStore::NoteUser(std::string_view uid) { users_.emplace(uid); }

Status PgStore::ReadSubtree(int64_t inst, std::string_view path, const Visitor& v) {
  const std::string p(path);
  // Only the very path that was prefetched matches; a read at "a/b/c" goes to the database even
  // when "a/b" was prefetched.
  if (auto it = prefetched_.find({inst, p}); inTx_ && it != prefetched_.end()) {
    for (const auto& [leaf, json] : it->second.leaves) v.leaf(inst, leaf, json);
    if (v.owner)
      for (const auto& [owned, uid] : it->second.owners) v.owner(inst, owned, uid);
    prefetched_.erase(it);  // read once: later reads see the batch's own writes
    return {};
  }
  // '0' is the byte right after '/', so for "a/b" the range from "a/b/" up to "a/b0" holds "a/b/x"
  // but not "a/bc" or "a/b-c". The empty path has no such range, hence the statements that read
  // the whole instance.
  const std::string low = p + '/', high = p + '0';
  return ReadCommitted([&](pqxx::transaction_base& t) {
    const pqxx::result leaves = p.empty() ? t.exec_prepared("all_leaves", inst)
                                          : t.exec_prepared("subtree_leaves", inst, p, low, high);
    for (const auto& r : leaves) v.leaf(inst, r[0].c_str(), r[1].c_str());
    const pqxx::result owners = p.empty() ? t.exec_prepared("all_owners", inst)
                                          : t.exec_prepared("subtree_owners", inst, p, low, high);
    for (const auto& r : owners)
      if (v.owner) v.owner(inst, r[0].c_str(), r[1].c_str());
  });
}

Status PgStore::ReadSignIns(const Visitor& v) {
  return ReadCommitted([&](pqxx::transaction_base& t) {
    for (const auto& r : t.exec("SELECT uid,anonymous,coalesce(games_id,''),superseded_by FROM accounts"))
      v.account(AccountOf(r));
    for (const auto& r : t.exec("SELECT secret,uid FROM sessions")) v.session(r[0].c_str(), r[1].c_str());
  });
}

Status PgStore::ReadSignInsOf(std::string_view uid, const Visitor& v) {
  const std::string u(uid);
  return ReadCommitted([&](pqxx::transaction_base& t) {
    for (const auto& r : t.exec_prepared("account_of", u)) v.account(AccountOf(r));
    for (const auto& r : t.exec_prepared("sessions_of", u)) v.session(r[0].c_str(), r[1].c_str());
  });
}

// Removes leaves only; rows in owners stay until DeleteOwner. The path is noted first, so that a
// later ReadSubtree in this batch does not answer from rows read before the delete.
void PgStore::DeleteSubtree(int64_t inst, std::string_view path) {
  NoteUnit(inst, path);
  if (path.empty()) Queue("EXECUTE brisora_del_all(" + std::to_string(inst) + ")");
  else Queue("EXECUTE brisora_del_under(" + std::to_string(inst) + "," + Quote(path) + ")");
}

void PgStore::DeleteLeaf(int64_t inst, std::string_view path) {
  NoteUnit(inst, path);
  Queue("EXECUTE brisora_del_leaf(" + std::to_string(inst) + "," + Quote(path) + ")");
}

void PgStore::PutLeaf(int64_t inst, std::string_view path, std::string_view json) {
  NoteUnit(inst, path);
  Queue("EXECUTE brisora_put_leaf(" + std::to_string(inst) + "," + Quote(path) + "," + Quote(json) + ")");
}

// Noted nowhere, so other servers get no announcement of it.
void PgStore::MarkSeeded(int64_t inst) { Queue("UPDATE instances SET seeded=true WHERE id=" + std::to_string(inst)); }

// NULLIF stores an empty gamesId as NULL, so that accounts without one do not collide on the
// UNIQUE column. A gamesId held by another account still fails, since ON CONFLICT covers uid
// alone, and that dooms the batch.
void PgStore::PutAccount(const Account& a) {
  NoteUser(a.uid);
  Queue("INSERT INTO accounts(uid,anonymous,games_id,superseded_by) VALUES(" + Quote(a.uid) + "," +
        (a.anonymous ? "true" : "false") + ",NULLIF(" + Quote(a.gamesId) + ",'')," + Quote(a.supersededBy) +
        ") ON CONFLICT(uid) DO UPDATE SET anonymous=EXCLUDED.anonymous, games_id=EXCLUDED.games_id, "
        "superseded_by=EXCLUDED.superseded_by");
}

void PgStore::PutSession(std::string_view secret, std::string_view uid) {
  NoteUser(uid);
  Queue("INSERT INTO sessions(secret,uid) VALUES(" + Quote(secret) + "," + Quote(uid) +
        ") ON CONFLICT(secret) DO UPDATE SET uid=EXCLUDED.uid");
}

// The uid is not known here, so the session itself is announced instead of its user.
void PgStore::DeleteSession(std::string_view secret) {
  endedSessions_.emplace(secret);
  Queue("DELETE FROM sessions WHERE secret=" + Quote(secret));
}

// Announced like a leaf written at the same path, since ReadSubtree reads leaves and owners
// together.
void PgStore::PutOwner(int64_t inst, std::string_view path, std::string_view uid) {
  NoteUnit(inst, path);
  Queue("INSERT INTO owners(inst,path,uid) VALUES(" + std::to_string(inst) + "," + Quote(path) + "," + Quote(uid) +
        ") ON CONFLICT(inst,path) DO UPDATE SET uid=EXCLUDED.uid");
}

// Removes the row at exactly `path`; owners recorded below it stay.
void PgStore::DeleteOwner(int64_t inst, std::string_view path) {
  NoteUnit(inst, path);
  Queue("DELETE FROM owners WHERE inst=" + std::to_string(inst) + " AND path=" + Quote(path));
}

}  // namespace platform::cloud
