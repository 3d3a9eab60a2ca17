#pragma once
// Read-only resources of one App, by path under the resource folder, like the engine's
// `Resources.Load<TextAsset>("Text/TextData")`: paths use '/', carry no extension for text
// (".json", then ".txt", then the path as given are tried), and a missing resource is an empty
// optional, never an exception. Texts are cached for the life of the App.
// Absolute paths and ".." components are refused (treated as missing).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/ServiceRegistry.h"
#include "platform/data/Bytes.h"

namespace platform::data {

class Resources : public platform::Service {
 public:
  explicit Resources(std::filesystem::path root);

  // The current App's resources (root = its config().resourceDir), made on first use.
  static Resources& Instance();

  // The text of the resource at `path` (".json", ".txt", then exact); empty when missing.
  std::optional<std::string> LoadText(std::string_view path);
  // The bytes of the file at exactly `path` (give the extension); not cached.
  std::optional<Bytes> LoadBytes(std::string_view path) const;
  // True when LoadText or LoadBytes would find a file at `path`.
  bool Exists(std::string_view path) const;
  // Names (with extensions) of the files and folders directly in the folder `path`, sorted;
  // "" is the root. Empty when the folder is missing.
  std::vector<std::string> ListFolder(std::string_view path) const;

  // The file LoadText would read; empty when none.
  std::optional<std::filesystem::path> Resolve(std::string_view path) const;
  const std::filesystem::path& root() const { return root_; }
  void ClearCache() { cache_.clear(); }

 private:
  // root_/path when `path` is a safe relative path; empty otherwise.
  std::optional<std::filesystem::path> Under(std::string_view path) const;

  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::filesystem::path root_;
  std::unordered_map<std::string, std::optional<std::string>, Hash, std::equal_to<>> cache_;
};

}  // namespace platform::data
