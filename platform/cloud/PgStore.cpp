#include "platform/cloud/PgStore.h"

#include <pqxx/pqxx>

#include "platform/cloud/PgListener.h"

namespace platform::cloud {

using platform::data::Error;
using platform::data::Result;
using platform::data::Status;

namespace {

constexpr int64_t kSchemaLock = 0x42524953;  // "BRIS"
constexpr size_t kSkippedShown = 5;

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
constexpr Statement kStatements[] = {
    {"del_leaf", "DELETE FROM nodes WHERE inst=$1 AND path=$2"},
    {"del_range", "DELETE FROM nodes WHERE inst=$1 AND path>=$2 AND path<$3"},
    {"del_all", "DELETE FROM nodes WHERE inst=$1"},
    {"put_leaf", "INSERT INTO nodes(inst,path,value) VALUES($1,$2,$3) "
                 "ON CONFLICT(inst,path) DO UPDATE SET value=EXCLUDED.value"},
    {"seeded", "UPDATE instances SET seeded=true WHERE id=$1"},
    {"put_account", "INSERT INTO accounts(uid,anonymous,games_id,superseded_by) VALUES($1,$2,NULLIF($3,''),$4) "
                    "ON CONFLICT(uid) DO UPDATE SET anonymous=EXCLUDED.anonymous, games_id=EXCLUDED.games_id, "
                    "superseded_by=EXCLUDED.superseded_by"},
    {"put_session", "INSERT INTO sessions(secret,uid) VALUES($1,$2) ON CONFLICT(secret) DO UPDATE SET uid=EXCLUDED.uid"},
    {"del_session", "DELETE FROM sessions WHERE secret=$1"},
    {"put_owner", "INSERT INTO owners(inst,path,uid) VALUES($1,$2,$3) "
                  "ON CONFLICT(inst,path) DO UPDATE SET uid=EXCLUDED.uid"},
    {"del_owner", "DELETE FROM owners WHERE inst=$1 AND path=$2"},
    {"find_instance", "SELECT id FROM instances WHERE name=$1"},
    {"add_instance", "INSERT INTO instances(name) VALUES($1) ON CONFLICT(name) DO NOTHING"},
    {"lock", "SELECT brisora_lock($1::bigint[], $2::boolean[])"},
    {"notify", "SELECT pg_notify($1, $2)"},
    {"subtree_leaves", "SELECT path,value FROM nodes WHERE inst=$1 AND (path=$2 OR (path>=$3 AND path<$4))"},
    {"subtree_owners", "SELECT path,uid FROM owners WHERE inst=$1 AND (path=$2 OR (path>=$3 AND path<$4))"},
    {"all_leaves", "SELECT path,value FROM nodes WHERE inst=$1"},
    {"all_owners", "SELECT path,uid FROM owners WHERE inst=$1"},
    {"account_of", "SELECT uid,anonymous,coalesce(games_id,''),superseded_by FROM accounts WHERE uid=$1"},
    {"sessions_of", "SELECT secret,uid FROM sessions WHERE uid=$1"},
};

Account AccountOf(const pqxx::row& r) {
  return Account{r[0].as<std::string>(), r[1].as<bool>(), r[2].as<std::string>(), r[3].as<std::string>()};
}

}  // namespace

struct PgStore::Connection {
  explicit Connection(const std::string& conninfo) : conn(conninfo) {}
  pqxx::connection conn;
  std::unique_ptr<pqxx::work> tx;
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
    s->db_ = std::make_unique<Connection>(conninfo);
    {
      pqxx::work w(s->db_->conn);
      w.exec("SELECT pg_advisory_xact_lock(" + std::to_string(kSchemaLock) + ")");
      w.exec(kSchema);
      w.commit();
    }
    for (const Statement& st : kStatements) s->db_->conn.prepare(st.name, st.sql);
  } catch (const std::exception& e) {
    return Error{std::string("PostgreSQL: ") + e.what()};
  }
  if (onNote) {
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

std::string_view PgStore::UnitOf(std::string_view path) {
  const size_t first = path.find('/');
  if (first == std::string_view::npos) return path;
  const size_t second = path.find('/', first + 1);
  return second == std::string_view::npos ? path : path.substr(0, second);
}

template <typename Fn>
void PgStore::Write(Fn&& fn) {
  if (txFailed_ || !db_->tx) {
    txFailed_ = true;
    return;
  }
  try {
    fn(*db_->tx);
  } catch (const std::exception& e) {
    txFailed_ = true;
    lastError_ = e.what();
  }
}

template <typename Fn>
Status PgStore::ReadCommitted(Fn&& fn) {
  try {
    if (db_->tx) {
      if (txFailed_) return Error{"the transaction failed: " + lastError_};
      fn(static_cast<pqxx::transaction_base&>(*db_->tx));
      return {};
    }
    pqxx::work w(db_->conn);
    fn(static_cast<pqxx::transaction_base&>(w));
    w.commit();
    return {};
  } catch (const std::exception& e) {
    if (db_->tx) {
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

bool PgStore::Begin() {
  txFailed_ = false;
  units_.clear();
  users_.clear();
  endedSessions_.clear();
  try {
    db_->tx = std::make_unique<pqxx::work>(db_->conn);
    return true;
  } catch (const std::exception& e) {
    lastError_ = std::string("PostgreSQL: ") + e.what();
    return false;
  }
}

bool PgStore::Commit() {
  if (!db_->tx) return false;
  if (txFailed_) {
    Rollback();
    return false;
  }
  try {
    for (const auto& [inst, path] : units_)
      db_->tx->exec_prepared("notify", kChannel, server_ + " d " + std::to_string(inst) + " " + path);
    for (const auto& uid : users_) db_->tx->exec_prepared("notify", kChannel, server_ + " a " + uid);
    for (const auto& stored : endedSessions_) db_->tx->exec_prepared("notify", kChannel, server_ + " s " + stored);
    db_->tx->commit();
    db_->tx.reset();
    return true;
  } catch (const std::exception& e) {
    lastError_ = std::string("PostgreSQL: ") + e.what();
    Rollback();
    return false;
  }
}

void PgStore::Rollback() {
  db_->tx.reset();  // an open pqxx transaction aborts when it goes
  txFailed_ = false;
  units_.clear();
  users_.clear();
  endedSessions_.clear();
}

bool PgStore::TakeLocks(const std::vector<Lock>& locks) {
  std::string ids = "{", exclusive = "{";
  for (const Lock& l : locks) {
    ids += (ids.size() > 1 ? "," : "") + std::to_string(l.id);
    exclusive += (exclusive.size() > 1 ? "," : "") + std::string(l.exclusive ? "t" : "f");
  }
  ids += "}";
  exclusive += "}";
  Write([&](pqxx::work& t) { t.exec_prepared("lock", ids, exclusive); });
  return !txFailed_;
}

void PgStore::NoteUnit(int64_t inst, std::string_view path) { units_.emplace(inst, std::string(UnitOf(path))); }

void PgStore::NoteUser(std::string_view uid) { users_.emplace(uid); }

Status PgStore::ReadSubtree(int64_t inst, std::string_view path, const Visitor& v) {
  const std::string p(path), low = p + '/', high = p + '0';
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

void PgStore::DeleteSubtree(int64_t inst, std::string_view path) {
  NoteUnit(inst, path);
  if (path.empty()) {
    Write([&](pqxx::work& t) { t.exec_prepared("del_all", inst); });
    return;
  }
  const std::string p(path);
  Write([&](pqxx::work& t) {
    t.exec_prepared("del_leaf", inst, p);
    t.exec_prepared("del_range", inst, p + '/', p + '0');
  });
}

void PgStore::DeleteLeaf(int64_t inst, std::string_view path) {
  NoteUnit(inst, path);
  Write([&](pqxx::work& t) { t.exec_prepared("del_leaf", inst, std::string(path)); });
}

void PgStore::PutLeaf(int64_t inst, std::string_view path, std::string_view json) {
  NoteUnit(inst, path);
  Write([&](pqxx::work& t) { t.exec_prepared("put_leaf", inst, std::string(path), std::string(json)); });
}

void PgStore::MarkSeeded(int64_t inst) {
  Write([&](pqxx::work& t) { t.exec_prepared("seeded", inst); });
}

void PgStore::PutAccount(const Account& a) {
  NoteUser(a.uid);
  Write([&](pqxx::work& t) { t.exec_prepared("put_account", a.uid, a.anonymous, a.gamesId, a.supersededBy); });
}

void PgStore::PutSession(std::string_view secret, std::string_view uid) {
  NoteUser(uid);
  Write([&](pqxx::work& t) { t.exec_prepared("put_session", std::string(secret), std::string(uid)); });
}

void PgStore::DeleteSession(std::string_view secret) {
  endedSessions_.emplace(secret);
  Write([&](pqxx::work& t) { t.exec_prepared("del_session", std::string(secret)); });
}

void PgStore::PutOwner(int64_t inst, std::string_view path, std::string_view uid) {
  NoteUnit(inst, path);
  Write([&](pqxx::work& t) { t.exec_prepared("put_owner", inst, std::string(path), std::string(uid)); });
}

void PgStore::DeleteOwner(int64_t inst, std::string_view path) {
  NoteUnit(inst, path);
  Write([&](pqxx::work& t) { t.exec_prepared("del_owner", inst, std::string(path)); });
}

}  // namespace platform::cloud
