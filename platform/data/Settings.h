#pragma once
// Stored key-value settings of one App (the phone engine's "player prefs"): int, float and text
// values by key, kept in memory and written atomically to <dataDir>/settings.json by Save().
//
// A key holds one type at a time; setting it with another type replaces it, and reading it as
// another type gives the default. Get/Set/Has/Delete touch memory only; the file is read once at
// construction and written by Save() (only when something changed) and on destruction.
// Save() only hands a snapshot to the store's writer thread and returns; saves close together
// coalesce; Flush() waits for the files. A text of kLargeValueBytes or more lives in a file of its
// own under <dataDir>/settings.values/ (settings.json names it in its group "file"), rewritten
// only when that text changes, and read at construction on a thread of its own: GetString waits
// for it, GetTextAsync never blocks. A file of an older form that holds large texts inline reads
// as before and is rewritten in the new form.
// A file that is cut short or holds garbage is reported with Log::Error, moved aside as
// settings.json.corrupt-<unix time>, and the store starts empty. A store holds at most kMaxKeys
// keys and its file kMaxFileBytes: keys past the limit are refused (logged), a larger file counts
// as damaged. A file with more keys keeps the first kMaxKeys that read (in file order: int, float,
// string), logs how many were dropped and is copied whole to settings.json.overfull-<unix time>. Loading and saving take time linear in the file's size.
// Main thread only (like the engine's store).

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/core/ServiceRegistry.h"
#include "platform/data/Result.h"
#include "platform/data/SettingsWriter.h"

namespace platform::data {

class Settings : public platform::Service {
 public:
  static constexpr size_t kMaxKeys = 20'000;
  static constexpr size_t kMaxFileBytes = 32u << 20;
  static constexpr size_t kMaxValueBytes = 64u << 20;
  static constexpr size_t kLargeValueBytes = 64u << 10;
  using Piece = SettingsSnapshot::Piece;

  // Loads `file` if it exists (a missing file is an empty store).
  explicit Settings(std::filesystem::path file);
  ~Settings() override;
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

  // The current App's store (<dataDir>/settings.json), made on first use.
  static Settings& Instance();

  int GetInt(std::string_view key, int def = 0) const;
  float GetFloat(std::string_view key, float def = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view def = {}) const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  // A text given as the concatenation of shared pieces (kept, not copied, and written without
  // joining them), so a caller that changes one part of a large text re-sends only that part.
  void SetStringPieces(std::string_view key, std::vector<Piece> pieces);
  // The text of `key` without copying it; ready at once except for a large text still being read
  // at start. Null for an absent key or another type. Safe to wait on from any thread.
  std::shared_future<Piece> GetTextAsync(std::string_view key) const;

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Hands the store to the writer when it changed since the last load or save, and returns at
  // once. On a failed write the error is logged, the files keep their previous content and the
  // store stays dirty (a later Save retries).
  Status Save();
  // Save, then wait until the files are written; the status of that write.
  Status Flush();

  bool dirty() const { return dirty_ || (writer_ && writer_->failed()); }
  // Writes done by the writer thread so far (coalesced saves count once).
  uint64_t writes() const { return writer_ ? writer_->writes() : 0; }
  const std::filesystem::path& path() const { return file_; }
  size_t size() const { return values_.size(); }
  // All keys, sorted (diagnostics and tests).
  std::vector<std::string> Keys() const;

 private:
  // A large text: its pieces once known; while its file is still being read, `loading`.
  struct Large {
    mutable std::vector<Piece> pieces;
    mutable std::shared_future<Piece> loading;
    std::string fileName;
    uint64_t version = 0;
    const std::vector<Piece>& Pieces() const;
  };
  using Value = std::variant<int, float, std::string, Large>;
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  template <class T>
  const T* Find(std::string_view key) const;
  template <class T, class V>
  void Put(std::string_view key, V&& value);

  void PutLarge(std::string_view key, std::vector<Piece> pieces);
  void Load();
  void LoadGroups(const nlohmann::ordered_json& root);
  void LoadFileGroup(const nlohmann::ordered_json& root);
  void RemoveUnnamedValueFiles() const;
  void KeepCopyOfOverfullFile(size_t keys);
  SettingsSnapshot Snapshot() const;
  std::string FileNameFor(std::string_view key) const;

  std::filesystem::path file_;
  std::filesystem::path valuesDir_;
  std::unordered_map<std::string, Value, Hash, std::equal_to<>> values_;
  SettingsWriter::OnDisk onDisk_;  // handed to the writer when it is made
  uint64_t nextVersion_ = 1;
  bool dirty_ = false;
  std::unique_ptr<SettingsWriter> writer_;
};

}  // namespace platform::data
