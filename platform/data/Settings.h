#pragma once
// Stored key-value settings of one App (the phone engine's "player prefs"): int, float and text
// values by key, kept in memory and written atomically to <dataDir>/settings.json by Save().
//
// A key holds one type at a time; setting it with another type replaces it, and reading it as
// another type gives the default. Get/Set/Has/Delete touch memory only; the file is read once at
// construction and written by Save() (only when something changed) and on destruction.
// A file that is cut short or holds garbage is reported with Log::Error, moved aside as
// settings.json.corrupt-<unix time>, and the store starts empty. A store holds at most kMaxKeys
// keys and its file kMaxFileBytes: keys past the limit are refused (logged), a larger file counts
// as damaged. A file with more keys keeps the first kMaxKeys that read (in file order: int, float,
// string), logs how many were dropped and is copied whole to settings.json.overfull-<unix time>. Loading and saving take time linear in the file's size.
// Main thread only (like the engine's store).

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/core/ServiceRegistry.h"
#include "platform/data/Result.h"

namespace platform::data {

class Settings : public platform::Service {
 public:
  static constexpr size_t kMaxKeys = 20'000;
  static constexpr size_t kMaxFileBytes = 32u << 20;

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

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the store when it changed since the last load or save. On failure the error is logged,
  // the file keeps its previous content and the store stays dirty (a later Save retries).
  Status Save();

  bool dirty() const { return dirty_; }
  const std::filesystem::path& path() const { return file_; }
  size_t size() const { return values_.size(); }
  // All keys, sorted (diagnostics and tests).
  std::vector<std::string> Keys() const;

 private:
  using Value = std::variant<int, float, std::string>;
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  template <class T>
  const T* Find(std::string_view key) const;
  template <class T, class V>
  void Put(std::string_view key, V&& value);

  void Load();
  void LoadGroups(const nlohmann::ordered_json& root);
  void KeepCopyOfOverfullFile(size_t keys);
  std::string Serialize() const;

  std::filesystem::path file_;
  std::unordered_map<std::string, Value, Hash, std::equal_to<>> values_;
  bool dirty_ = false;
};

}  // namespace platform::data
