#pragma once
// The peer of the durable-write benchmarks: plain SQLite set up as the backend's store is (WAL,
// exclusive locking, synchronous FULL unless asked otherwise), written the usual way for many
// writers: each Write queues its row and blocks until a commit holding it is on disk (or Queue
// and WaitFor, for rows in flight); one thread commits whatever is queued when it wakes, in one
// transaction. AsHttp serves it behind the HTTP
// library (a PUT of a body to a path), as the server serves the backend.

#include <sqlite3.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <httplib.h>

class GroupCommitSqlite {
 public:
  explicit GroupCommitSqlite(const std::filesystem::path& file, bool fullSync = true) {
    sqlite3_open(file.c_str(), &db_);
    sqlite3_exec(db_, fullSync ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db_, "PRAGMA locking_mode=EXCLUSIVE; PRAGMA journal_mode=WAL;"
                      "CREATE TABLE IF NOT EXISTS t(k TEXT PRIMARY KEY, v TEXT) WITHOUT ROWID;",
                 nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO t VALUES(?1, ?2)", -1, &insert_, nullptr);
    thread_ = std::thread([this] { Commit(); });
  }
  ~GroupCommitSqlite() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
    sqlite3_finalize(insert_);
    sqlite3_close(db_);
  }

  // Returns once the row is committed.
  void Write(std::string key, std::string value) { WaitFor(Queue(std::move(key), std::move(value))); }
  // Queues a row without waiting; the ticket to wait for.
  uint64_t Queue(std::string key, std::string value) {
    std::lock_guard lock(mutex_);
    queue_.emplace_back(std::move(key), std::move(value));
    wake_.notify_one();
    return queued_ + queue_.size();
  }
  // Returns once the row of `ticket` (and every one queued before it) is committed.
  void WaitFor(uint64_t ticket) {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return committed_ >= ticket; });
  }

  uint64_t commits() const { return commits_; }

  // Serves PUT <path> (body: the value) on any free loopback port with `threads` threads; the port.
  int AsHttp(httplib::Server& http, size_t threads) {
    http.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    http.set_tcp_nodelay(true);
    http.set_keep_alive_max_count(std::numeric_limits<size_t>::max());  // as the server: no reconnects every few requests
    http.Put(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
      Write(req.path, req.body);
      res.set_content("{}", "application/json");
    });
    return http.bind_to_any_port("127.0.0.1");
  }

 private:
  void Commit() {
    std::vector<std::pair<std::string, std::string>> batch;
    for (;;) {
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
        if (queue_.empty()) return;
        batch.swap(queue_);
        queued_ += batch.size();
      }
      sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
      for (const auto& [k, v] : batch) {
        sqlite3_bind_text(insert_, 1, k.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(insert_, 2, v.c_str(), -1, SQLITE_STATIC);
        sqlite3_step(insert_);
        sqlite3_reset(insert_);
      }
      sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
      {
        std::lock_guard lock(mutex_);
        committed_ += batch.size();
        ++commits_;
      }
      done_.notify_all();
      batch.clear();
    }
  }

  sqlite3* db_ = nullptr;
  sqlite3_stmt* insert_ = nullptr;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::vector<std::pair<std::string, std::string>> queue_;
  uint64_t queued_ = 0, committed_ = 0;  // rows taken into commits, rows committed
  std::atomic<uint64_t> commits_{0};
  bool stop_ = false;
  std::thread thread_;
};
