/*
 * Rooms are claimed, located and released straight in PostgreSQL under mutex_, while changes to
 * the lists go through the writes_ queue, which stores a row and sends a note in one transaction.
 * Notes from other servers arrive in Heard, which updates maps in memory under othersMutex_;
 * ListElsewhere and FindElsewhere answer from those maps without touching the database. Open comes
 * first, then SetAddress, because each row and note carries address_ as its owner. A background
 * thread renews the leases until StopRenewing or the destructor joins it.
 */
#include "server/RoomDirectory.h"

#include <pqxx/pqxx>

#include <cstdlib>
#include <chrono>

#include "platform/cloud/PgListener.h"
#include "platform/core/Log.h"

namespace platform::server {

namespace {

// Servers must agree on this number: it makes those starting together create the schema one after
// another.
constexpr int64_t kSchemaLock = 0x42524953 + 1;
// The prepared statement "note" spells this name out again, so the two must change together.
constexpr const char* kChannel = "brisora_rooms";
// Checked against the key or the user fields alone; the remainder leaves room for the address, the
// kind letter and the counts.
constexpr size_t kMaxNoteBytes = 7000;  // within PostgreSQL's 8000 for a payload
// Runs at each start, so every statement tolerates what already exists. A row begins with listed
// false: a claimed room stays out of the other servers' lists until Publish.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS rooms(key TEXT PRIMARY KEY, address TEXT NOT NULL, lease_until TIMESTAMPTZ NOT NULL);
ALTER TABLE rooms ADD COLUMN IF NOT EXISTS players INT NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS max_players INT NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS open BOOLEAN NOT NULL DEFAULT true,
  ADD COLUMN IF NOT EXISTS listed BOOLEAN NOT NULL DEFAULT false;
CREATE TABLE IF NOT EXISTS room_users(
  region TEXT NOT NULL, uid TEXT NOT NULL, address TEXT NOT NULL, room TEXT NOT NULL, PRIMARY KEY(region, uid));
)sql";

// Fields of an announcement are apart by tabs: a name holding one (or a newline) is not listed.
bool Plain(const std::string& text) { return text.find_first_of("\t\n") == std::string::npos; }

// Empty fields are kept: "a\t\tb" gives three, and an empty text gives one empty field, so f[0]
// exists for every note Heard splits.
std::vector<std::string> Fields(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t tab; (tab = text.find('\t', start)) != std::string::npos; start = tab + 1)
    out.push_back(text.substr(start, tab - start));
  out.push_back(text.substr(start));
  return out;
}

}  // namespace

struct RoomDirectory::Connection {
  explicit Connection(const std::string& conninfo) : conn(conninfo) {}
  pqxx::connection conn;
};

RoomDirectory::RoomDirectory(double leaseSeconds) : leaseSeconds_(leaseSeconds) {}

// The order matters: the queue, the listener and the renewal thread all use this object, so they
// end before the rows go and the members are destroyed.
RoomDirectory::~RoomDirectory() {
  writes_.reset();  // what is queued is written first
  listener_.reset();
  StopRenewing();
  std::lock_guard lock(mutex_);
  try {  // a clean stop lets its rooms go at once
    pqxx::work w(db_->conn);
    w.exec_params("DELETE FROM rooms WHERE address=$1", address_);
    w.exec_params("DELETE FROM room_users WHERE address=$1", address_);
    // PostgreSQL delivers a notification only on commit, so the others drop this server's entries
    // once its rows are really gone.
    w.exec_params("SELECT pg_notify($1,$2)", kChannel, address_ + " q");
    w.commit();
  } catch (const std::exception& e) {
    Log::Warning(std::string("room directory: ") + e.what());
  }
}

platform::data::Result<std::shared_ptr<RoomDirectory>> RoomDirectory::Open(const std::string& conninfo,
                                                                           double leaseSeconds) {
  std::shared_ptr<RoomDirectory> d(new RoomDirectory(leaseSeconds));
  d->conninfo_ = conninfo;
  try {
    d->db_ = std::make_unique<Connection>(conninfo);
    pqxx::work w(d->db_->conn);
    // Held until the transaction ends, by commit or rollback, so it needs no unlock.
    w.exec("SELECT pg_advisory_xact_lock(" + std::to_string(kSchemaLock) + ")");
    w.exec(kSchema);
    w.commit();
    // A free key is inserted; a held one changes hands only if its lease ran out or the holder is
    // the caller. Otherwise no row comes back, which is how Claim knows it lost. A room taken over
    // from another server turns unlisted, while a repeated claim by its holder keeps it listed.
    d->db_->conn.prepare("claim",
        "INSERT INTO rooms(key,address,lease_until) VALUES($1,$2,now()+make_interval(secs=>$3)) "
        "ON CONFLICT(key) DO UPDATE SET address=EXCLUDED.address, lease_until=EXCLUDED.lease_until, "
        "listed=rooms.listed AND rooms.address=EXCLUDED.address "
        "WHERE rooms.lease_until < now() OR rooms.address=EXCLUDED.address RETURNING address");
    d->db_->conn.prepare("locate", "SELECT address FROM rooms WHERE key=$1 AND lease_until >= now()");
    // The address condition protects a room that another server has claimed since this one's lease
    // ran out.
    d->db_->conn.prepare("release", "DELETE FROM rooms WHERE key=$1 AND address=$2");
    // Goes by address alone, so one statement extends all of this server's rooms.
    d->db_->conn.prepare("renew", "UPDATE rooms SET lease_until=now()+make_interval(secs=>$2) WHERE address=$1");
    d->db_->conn.prepare("note", "SELECT pg_notify('brisora_rooms',$1)");
    d->db_->conn.prepare("listing", "UPDATE rooms SET players=$3, max_players=$4, open=$5, listed=$6 "
                                    "WHERE key=$1 AND address=$2");
    d->db_->conn.prepare("user_here", "INSERT INTO room_users(region,uid,address,room) VALUES($1,$2,$3,$4) "
                                      "ON CONFLICT(region,uid) DO UPDATE SET address=EXCLUDED.address, room=EXCLUDED.room");
    // When a user has moved on, the old server's late sign-off matches no row and leaves the new
    // place standing.
    d->db_->conn.prepare("user_gone", "DELETE FROM room_users WHERE region=$1 AND uid=$2 AND address=$3");
    d->db_->conn.prepare("other_rooms", "SELECT key,address,players,max_players,open FROM rooms "
                                        "WHERE listed AND lease_until >= now() AND address<>$1");
    // Users have no lease of their own; Live hides them when their server falls silent.
    d->db_->conn.prepare("other_users", "SELECT region,uid,address,room FROM room_users WHERE address<>$1");
  } catch (const std::exception& e) {
    return platform::data::Error{std::string("room directory: ") + e.what()};
  }
  // The thread gets a raw pointer: a shared one would keep the object alive and its destructor,
  // which joins the thread, would never run.
  d->renewer_ = std::thread([raw = d.get()] { raw->RenewLoop(); });
  return d;
}

platform::data::Status RoomDirectory::SetAddress(std::string address) {
  {
    std::lock_guard lock(mutex_);
    address_ = std::move(address);
    try {
      pqxx::work w(db_->conn);
      w.exec_params("DELETE FROM rooms WHERE address=$1", address_);
      w.exec_params("DELETE FROM room_users WHERE address=$1", address_);
      w.commit();
    } catch (const std::exception& e) {
      return platform::data::Error{std::string("room directory: ") + e.what()};
    }
  }
  // Listening first: nothing announced after the load below is missed.
  listener_ = std::make_unique<platform::cloud::PgListener>(conninfo_, kChannel, [this](std::string note) {
    // "*" asks for a full reload, as announcements may have been missed; it holds no space, so
    // Heard would ignore it.
    if (note == "*") LoadOthers();
    else Heard(note);
  });
  if (!listener_->WaitListening()) return platform::data::Error{"room directory: the listening connection failed"};
  LoadOthers();
  return {};
}

// Builds new maps first and takes othersMutex_ only to swap them in, so list queries don't wait
// for the database. If reading fails, the old maps stay.
void RoomDirectory::LoadOthers() {
  std::unordered_map<std::string, Room> rooms;
  std::unordered_map<std::string, User> users;
  std::unordered_map<std::string, Clock::time_point> heard;
  const auto now = Clock::now();
  {
    std::lock_guard lock(mutex_);
    try {
      pqxx::work w(db_->conn);
      for (const auto& r : w.exec_prepared("other_rooms", address_)) {
        Room& room = rooms[r[0].as<std::string>()];
        room.address = r[1].as<std::string>();
        room.listing = {{}, r[2].as<int>(), r[3].as<int>(), r[4].as<bool>()};
        // Each server found gets a full lease counted from this load; without an entry here Live
        // would hide its rooms until its next note.
        heard[room.address] = now;
      }
      for (const auto& r : w.exec_prepared("other_users", address_)) {
        users[r[0].as<std::string>() + '\n' + r[1].as<std::string>()] = {r[2].as<std::string>(), r[3].as<std::string>()};
        heard[r[2].as<std::string>()] = now;
      }
      w.commit();
    } catch (const std::exception& e) {
      Log::Warning(std::string("room directory: reading the other servers' lists failed: ") + e.what());
      return;
    }
  }
  std::lock_guard lock(othersMutex_);
  rooms_.swap(rooms);
  users_.swap(users);
  heard_.swap(heard);
}

// A note is address, space, kind letter, then perhaps a space and tabbed fields. In "a:1 l
// eu/x\t2\t8\t1" the space is at 3, the kind at 4 and the fields start at 6: room eu/x with 2 of 8
// players, open.
void RoomDirectory::Heard(const std::string& note) {
  const size_t space = note.find(' ');
  if (space == std::string::npos || note.size() < space + 2) return;
  const std::string from = note.substr(0, space);
  // PostgreSQL also delivers a server's own notes back to it; the maps hold other servers only.
  if (from == address_) return;
  const char kind = note[space + 1];
  // "a:1 h" is 5 long and has no fields; the length test keeps substr from throwing past the end.
  const std::vector<std::string> f = Fields(note.size() > space + 3 ? note.substr(space + 3) : std::string());
  std::optional<Room> changed;  // a listing the watcher hears of, once the lock is let go
  bool removed = false;
  {
    std::lock_guard lock(othersMutex_);
    // A note of any kind proves its sender alive, not just a renewal.
    heard_[from] = Clock::now();
    switch (kind) {
      case 'l':
        if (f.size() != 4) break;
        changed = rooms_[f[0]] = {from, {{}, std::atoi(f[1].c_str()), std::atoi(f[2].c_str()), f[3] == "1"}};
        break;
      case 'x':
        // Only the server last known to hold the room can remove it, so a late "x" from a former
        // holder does nothing.
        if (auto it = rooms_.find(f[0]); it != rooms_.end() && it->second.address == from) {
          changed = it->second;
          removed = true;
          rooms_.erase(it);
        }
        break;
      case 'u':
        if (f.size() == 3) users_[f[0] + '\n' + f[1]] = {from, f[2]};
        break;
      case 'g':
        if (f.size() == 2)
          if (auto it = users_.find(f[0] + '\n' + f[1]); it != users_.end() && it->second.address == from)
            users_.erase(it);
        break;
      // Also undoes the heard_ entry made just above, since the sender has left.
      case 'q':
        std::erase_if(rooms_, [&](const auto& r) { return r.second.address == from; });
        std::erase_if(users_, [&](const auto& u) { return u.second.address == from; });
        heard_.erase(from);
        break;
      default: break;  // 'h': a renewal
    }
  }
  if (!changed) return;
  // othersMutex_ is free by now, so the watcher may ask for the lists. It must not call Watch,
  // which would lock watchMutex_ a second time. It gets the full key, as listing.name is empty
  // here.
  std::lock_guard lock(watchMutex_);
  if (watcher_) watcher_(f[0], changed->listing, removed);
}

// Waits for a running watcher, so once this returns the previous one is no longer being called.
void RoomDirectory::Watch(Watcher watcher) {
  std::lock_guard lock(watchMutex_);
  watcher_ = std::move(watcher);
}

// The caller holds othersMutex_. Ages come from this server's steady clock at arrival: with a
// lease of 3, a note 3 seconds old still counts and an older one does not.
bool RoomDirectory::Live(const std::string& address, Clock::time_point now) const {
  auto it = heard_.find(address);
  return it != heard_.end() && now - it->second <= std::chrono::duration<double>(leaseSeconds_);
}

// The arguments are copied into the queued call, which runs after the caller has moved on.
void RoomDirectory::Publish(const std::string& key, const Listing& room, bool removed) {
  if (!Plain(key) || key.size() > kMaxNoteBytes) return;
  writes_->Post([this, key, room, removed] {
    std::lock_guard lock(mutex_);
    try {
      pqxx::work w(db_->conn);
      // Removing only unlists the row; the claim stays until Release or until the lease runs out.
      w.exec_prepared("listing", key, address_, room.players, room.maxPlayers, room.open, !removed);
      w.exec_prepared("note", removed ? address_ + " x " + key
                                      : address_ + " l " + key + '\t' + std::to_string(room.players) + '\t' +
                                            std::to_string(room.maxPlayers) + '\t' + (room.open ? "1" : "0"));
      w.commit();
    } catch (const std::exception& e) {
      Log::Warning(std::string("room directory: ") + e.what());
    }
  });
}

void RoomDirectory::PublishUser(const std::string& region, const std::string& uid, const std::string& room,
                                bool online) {
  if (!Plain(region) || !Plain(uid) || !Plain(room) || region.size() + uid.size() + room.size() > kMaxNoteBytes) return;
  writes_->Post([this, region, uid, room, online] {
    std::lock_guard lock(mutex_);
    try {
      pqxx::work w(db_->conn);
      if (online) w.exec_prepared("user_here", region, uid, address_, room);
      else w.exec_prepared("user_gone", region, uid, address_);
      w.exec_prepared("note", online ? address_ + " u " + region + '\t' + uid + '\t' + room
                                     : address_ + " g " + region + '\t' + uid);
      w.commit();
    } catch (const std::exception& e) {
      Log::Warning(std::string("room directory: ") + e.what());
    }
  });
}

// The region is a plain key prefix, cut off to give the name: "eu/" turns "eu/duel" into "duel".
// An empty region matches every room.
std::vector<RoomDirectory::Listing> RoomDirectory::ListElsewhere(const std::string& region) {
  std::vector<Listing> out;
  const auto now = Clock::now();
  std::lock_guard lock(othersMutex_);
  for (const auto& [key, room] : rooms_)
    if (key.starts_with(region) && Live(room.address, now)) {
      out.push_back(room.listing);
      out.back().name = key.substr(region.size());
    }
  return out;
}

std::optional<std::string> RoomDirectory::FindElsewhere(const std::string& region, const std::string& uid) {
  std::lock_guard lock(othersMutex_);
  auto it = users_.find(region + '\n' + uid);
  if (it == users_.end() || !Live(it->second.address, Clock::now())) return std::nullopt;
  return it->second.room;
}

// An empty answer tells the caller to make the room here; otherwise it is the address to send the
// player to.
std::string RoomDirectory::Claim(const std::string& key) {
  std::lock_guard lock(mutex_);
  try {
    pqxx::work w(db_->conn);
    const pqxx::result mine = w.exec_prepared("claim", key, address_, leaseSeconds_);
    std::string holder;
    // The claim was turned down, so the holder is looked up in the same transaction.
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

// Empty covers a room nobody holds, one whose lease ran out, one held here and a failed query
// alike.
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
    if (Plain(key) && key.size() <= kMaxNoteBytes) w.exec_prepared("note", address_ + " x " + key);
    w.commit();
  } catch (const std::exception& e) {
    Log::Warning(std::string("room directory: ") + e.what());
  }
}

// The note goes out even when this server has no rooms, which keeps its users visible elsewhere. A
// failure is only logged; the next round tries again.
void RoomDirectory::Renew() {
  std::lock_guard lock(mutex_);
  try {
    pqxx::work w(db_->conn);
    w.exec_prepared("renew", address_, leaseSeconds_);
    w.exec_prepared("note", address_ + " h");
    w.commit();
  } catch (const std::exception& e) {
    Log::Warning(std::string("room directory: renewing the leases failed: ") + e.what());
  }
}

// Setting stop_ under wakeMutex_ keeps the loop from missing it between its test and its sleep.
// The joinable test lets the destructor call this again after an earlier stop.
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
    // Let go during the database work so that StopRenewing can set stop_ meanwhile; the wait tests
    // it before sleeping again.
    lock.unlock();
    Renew();
    lock.lock();
  }
}

}  // namespace platform::server
