#include "server/RoomDirectory.h"

#include <pqxx/pqxx>

#include <chrono>

#include "platform/core/Log.h"

namespace platform::server {

namespace {

constexpr int64_t kSchemaLock = 0x42524953 + 1;
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS rooms(key TEXT PRIMARY KEY, address TEXT NOT NULL, lease_until TIMESTAMPTZ NOT NULL)";

}  // namespace

struct RoomDirectory::Connection {
  explicit Connection(const std::string& conninfo) : conn(conninfo) {}
  pqxx::connection conn;
};

RoomDirectory::RoomDirectory(double leaseSeconds) : leaseSeconds_(leaseSeconds) {}

RoomDirectory::~RoomDirectory() {
  StopRenewing();
  std::lock_guard lock(mutex_);
  try {  // a clean stop lets its rooms go at once
    pqxx::work w(db_->conn);
    w.exec_params("DELETE FROM rooms WHERE address=$1", address_);
    w.commit();
  } catch (const std::exception& e) {
    Log::Warning(std::string("room directory: ") + e.what());
  }
}

platform::data::Result<std::shared_ptr<RoomDirectory>> RoomDirectory::Open(const std::string& conninfo,
                                                                           double leaseSeconds) {
  std::shared_ptr<RoomDirectory> d(new RoomDirectory(leaseSeconds));
  try {
    d->db_ = std::make_unique<Connection>(conninfo);
    pqxx::work w(d->db_->conn);
    w.exec("SELECT pg_advisory_xact_lock(" + std::to_string(kSchemaLock) + ")");
    w.exec(kSchema);
    w.commit();
    d->db_->conn.prepare("claim",
        "INSERT INTO rooms(key,address,lease_until) VALUES($1,$2,now()+make_interval(secs=>$3)) "
        "ON CONFLICT(key) DO UPDATE SET address=EXCLUDED.address, lease_until=EXCLUDED.lease_until "
        "WHERE rooms.lease_until < now() OR rooms.address=EXCLUDED.address RETURNING address");
    d->db_->conn.prepare("locate", "SELECT address FROM rooms WHERE key=$1 AND lease_until >= now()");
    d->db_->conn.prepare("release", "DELETE FROM rooms WHERE key=$1 AND address=$2");
    d->db_->conn.prepare("renew", "UPDATE rooms SET lease_until=now()+make_interval(secs=>$2) WHERE address=$1");
  } catch (const std::exception& e) {
    return platform::data::Error{std::string("room directory: ") + e.what()};
  }
  d->renewer_ = std::thread([raw = d.get()] { raw->RenewLoop(); });
  return d;
}

platform::data::Status RoomDirectory::SetAddress(std::string address) {
  std::lock_guard lock(mutex_);
  address_ = std::move(address);
  try {
    pqxx::work w(db_->conn);
    w.exec_params("DELETE FROM rooms WHERE address=$1", address_);
    w.commit();
  } catch (const std::exception& e) {
    return platform::data::Error{std::string("room directory: ") + e.what()};
  }
  return {};
}

std::string RoomDirectory::Claim(const std::string& key) {
  std::lock_guard lock(mutex_);
  try {
    pqxx::work w(db_->conn);
    const pqxx::result mine = w.exec_prepared("claim", key, address_, leaseSeconds_);
    std::string holder;
    if (mine.empty()) {
      const pqxx::result other = w.exec_prepared("locate", key);
      holder = other.empty() ? std::string() : other[0][0].as<std::string>();
    }
    w.commit();
    return holder == address_ ? std::string() : holder;
  } catch (const std::exception& e) {
    // The directory is unreachable: the room is made here rather than not at all.
    Log::Warning(std::string("room directory: ") + e.what());
    return {};
  }
}

std::string RoomDirectory::Locate(const std::string& key) {
  std::lock_guard lock(mutex_);
  try {
    pqxx::work w(db_->conn);
    const pqxx::result r = w.exec_prepared("locate", key);
    w.commit();
    const std::string holder = r.empty() ? std::string() : r[0][0].as<std::string>();
    return holder == address_ ? std::string() : holder;
  } catch (const std::exception& e) {
    Log::Warning(std::string("room directory: ") + e.what());
    return {};
  }
}

void RoomDirectory::Release(const std::string& key) {
  std::lock_guard lock(mutex_);
  try {
    pqxx::work w(db_->conn);
    w.exec_prepared("release", key, address_);
    w.commit();
  } catch (const std::exception& e) {
    Log::Warning(std::string("room directory: ") + e.what());
  }
}

void RoomDirectory::Renew() {
  std::lock_guard lock(mutex_);
  try {
    pqxx::work w(db_->conn);
    w.exec_prepared("renew", address_, leaseSeconds_);
    w.commit();
  } catch (const std::exception& e) {
    Log::Warning(std::string("room directory: renewing the leases failed: ") + e.what());
  }
}

void RoomDirectory::StopRenewing() {
  {
    std::lock_guard lock(wakeMutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (renewer_.joinable()) renewer_.join();
}

void RoomDirectory::RenewLoop() {
  const auto every = std::chrono::duration<double>(leaseSeconds_ / 3);
  std::unique_lock lock(wakeMutex_);
  while (!wake_.wait_for(lock, every, [this] { return stop_; })) {
    lock.unlock();
    Renew();
    lock.lock();
  }
}

}  // namespace platform::server
