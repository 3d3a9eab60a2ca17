/*
 * Stores each object as one row of a PostgreSQL table, keyed by its path text. The path's second
 * key is saved as the owner, so an account's total can be summed through an index. Open sets up
 * the session with the schema and the prepared statements, and the other methods run those
 * statements by name through Run. Put returns its error and Get logs it.
 */
#include "platform/cloud/PgObjects.h"

#include <pqxx/pqxx>

#include "platform/core/Log.h"

namespace platform::cloud {

namespace {

constexpr int64_t kSchemaLock = 0x42524953 + 2;
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS objects(
  path TEXT COLLATE "C" PRIMARY KEY, owner TEXT NOT NULL, bytes BYTEA NOT NULL);
CREATE INDEX IF NOT EXISTS objects_owner ON objects(owner);
)sql";

// "Profile/u1/256" belongs to "u1"; a path of a single key gets an empty owner.
std::string OwnerOf(const KeyPath& path) { return path.keys().size() >= 2 ? path.keys()[1] : std::string(); }

}  // namespace

// The names given here are the ones the methods below pass to exec_prepared, so both must change
// together.
static void Prepare(pqxx::connection& conn) {
  conn.prepare("put", "INSERT INTO objects(path,owner,bytes) VALUES($1,$2,$3) "
                      "ON CONFLICT(path) DO UPDATE SET owner=EXCLUDED.owner, bytes=EXCLUDED.bytes");
  conn.prepare("get", "SELECT bytes FROM objects WHERE path=$1");
  // The length is computed in the database, so asking for a size does not transfer the bytes.
  conn.prepare("size", "SELECT octet_length(bytes) FROM objects WHERE path=$1");
  // A sum over no rows is NULL; coalesce turns it into 0, which BytesOf can convert to a number.
  conn.prepare("owned", "SELECT coalesce(sum(octet_length(bytes)),0) FROM objects WHERE owner=$1");
}

PgObjects::PgObjects(std::unique_ptr<PgSession> db) : db_(std::move(db)) {}
PgObjects::~PgObjects() = default;

platform::data::Result<std::unique_ptr<PgObjects>> PgObjects::Open(const std::string& conninfo) {
  auto db = PgSession::Open(conninfo, kSchemaLock, kSchema, &Prepare, "stored objects: PostgreSQL");
  if (!db.ok()) return platform::data::Error{db.error()};
  return std::unique_ptr<PgObjects>(new PgObjects(std::move(db).value()));
}

bool PgObjects::Run(const std::function<void(pqxx::work&)>& fn, std::string* error) const { return db_->Run(fn, error); }

platform::data::Status PgObjects::Put(const KeyPath& path, platform::data::ByteSpan bytes) {
  std::string error;
  const pqxx::binarystring blob(bytes.data(), bytes.size());
  if (Run([&](pqxx::work& w) { w.exec_prepared("put", path.text(), OwnerOf(path), blob); }, &error)) return {};
  return platform::data::Error{"PostgreSQL: " + error};
}

std::optional<platform::data::Bytes> PgObjects::Get(const KeyPath& path) const {
  if (path.IsRoot()) return std::nullopt;
  // Stays empty both when there is no row and when the query fails, but only the failure is
  // logged. A stored object of zero bytes still gives a filled optional.
  std::optional<platform::data::Bytes> out;
  std::string error;
  const bool ran = Run([&](pqxx::work& w) {
    const pqxx::result r = w.exec_prepared("get", path.text());
    if (r.empty()) return;
    const pqxx::binarystring bytes(r[0][0]);
    out.emplace(bytes.begin(), bytes.end());
  }, &error);
  if (!ran) Log::Warning("stored objects: reading one failed: " + error);
  return out;
}

std::optional<size_t> PgObjects::SizeOf(const KeyPath& path) const {
  if (path.IsRoot()) return std::nullopt;
  std::optional<size_t> size;
  // No error text is requested here: a failed query leaves size empty, and Exists then answers
  // false.
  Run([&](pqxx::work& w) {
    const pqxx::result r = w.exec_prepared("size", path.text());
    if (!r.empty()) size = r[0][0].as<size_t>();
  });
  return size;
}

bool PgObjects::Exists(const KeyPath& path) const { return SizeOf(path).has_value(); }

size_t PgObjects::BytesOf(std::string_view uid) const {
  // An empty uid would otherwise match the rows whose path has a single key.
  if (uid.empty()) return 0;
  size_t bytes = 0;
  // exec_prepared1 demands exactly one row, which an aggregate without GROUP BY delivers even for
  // an owner with no objects.
  Run([&](pqxx::work& w) { bytes = w.exec_prepared1("owned", std::string(uid))[0].as<size_t>(); });
  return bytes;
}

}  // namespace platform::cloud
