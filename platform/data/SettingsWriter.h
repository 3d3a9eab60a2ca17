#pragma once
// The writer thread of a settings store. It takes whole snapshots of the store and keeps only the
// newest one not yet written, so saves in quick succession coalesce into one write. A large text
// lives in its own file, rewritten only when its version changed; then the main file is replaced.
// Every file is written by an atomic replace (temporary file, fsync, rename), so a crash leaves
// each file whole. Submit and Flush are called from the store's thread; the writing runs on one
// thread of its own, started by the first Submit.

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "platform/data/Result.h"

namespace platform::data {

struct SettingsSnapshot {
  using Piece = std::shared_ptr<const std::string>;
  using Small = std::variant<int, float, std::string>;
  struct Large {
    std::string key;
    std::string fileName;
    uint64_t version = 0;
    std::vector<Piece> pieces;  // may be empty when the version is the one already on disk
  };
  std::vector<std::pair<std::string, Small>> values;
  std::vector<Large> large;
};

class SettingsWriter {
 public:
  // Written large texts: key -> (file name, version) as the file on disk holds them.
  using OnDisk = std::unordered_map<std::string, std::pair<std::string, uint64_t>>;

  SettingsWriter(std::filesystem::path file, std::filesystem::path valuesDir, OnDisk onDisk, size_t maxFileBytes);
  // Writes what is pending, then stops the thread.
  ~SettingsWriter();
  SettingsWriter(const SettingsWriter&) = delete;
  SettingsWriter& operator=(const SettingsWriter&) = delete;

  void Submit(SettingsSnapshot snapshot);
  // Waits until every submitted snapshot is written (or failed); the status of the last write.
  Status Flush();
  // The last write failed: the files hold an older state until the next submit succeeds.
  bool failed() const;
  // Number of writes done (coalesced snapshots count once).
  uint64_t writes() const;

  // Waits for every writer of this process that writes `file`, so that a store opened on a file
  // another live store writes reads what that one has handed over (as a later start would).
  static void FlushWritersOf(const std::filesystem::path& file);

  // The main file's text for a snapshot: {"int":{..},"float":{..},"string":{..},"file":{..}}.
  static std::string Serialize(const SettingsSnapshot& snapshot);

 private:
  void Run();
  Status Write(SettingsSnapshot& snapshot);

  const std::filesystem::path file_;
  const std::filesystem::path valuesDir_;
  const size_t maxFileBytes_;
  OnDisk onDisk_;  // writer thread only

  mutable std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::optional<SettingsSnapshot> pending_;
  bool busy_ = false;
  bool stop_ = false;
  bool failed_ = false;
  uint64_t writes_ = 0;
  Status last_;
  std::thread thread_;
};

}  // namespace platform::data
