/*
 * Turns resource paths into files under one root folder and reads them. Under checks and joins the
 * path first, and Resolve, LoadBytes and ListFolder go to the disk only with what it returns.
 * LoadText adds the extension search of Resolve and a cache, which LoadBytes and ListFolder do not
 * use.
 */
#include "platform/data/Resources.h"

#include <algorithm>

#include "platform/core/App.h"
#include "platform/data/AtomicFile.h"

namespace platform::data {

namespace {

bool IsFile(const std::filesystem::path& p) {
  std::error_code ec;
  // With the error_code overload a failed lookup counts as no file instead of throwing.
  return std::filesystem::is_regular_file(p, ec);
}

}  // namespace

Resources::Resources(std::filesystem::path root) : root_(std::move(root)) {}

Resources& Resources::Instance() {
  return platform::App::Current().services().GetOrCreate<Resources>([] {
    return std::make_unique<Resources>(platform::App::Current().config().resourceDir);
  });
}

std::optional<std::filesystem::path> Resources::Under(std::string_view path) const {
  if (path.find('\0') != std::string_view::npos) return std::nullopt;
  if (!path.empty() && (path.front() == '/' || path.front() == '\\')) return std::nullopt;
  std::filesystem::path result = root_;
  size_t start = 0;
  // Empty and "." parts are dropped, so "a//b/./c" gives root_/a/b/c and an empty path gives root_
  // itself.
  while (start <= path.size()) {
    size_t end = path.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(start, end - start);
    if (part == "..") return std::nullopt;
    if (!part.empty() && part != ".") result /= std::string(part);
    start = end + 1;
  }
  return result;
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path) const {
  if (path.empty()) return std::nullopt;
  auto base = Under(path);
  if (!base) return std::nullopt;
  for (const char* ext : {".json", ".txt"}) {
    std::filesystem::path candidate = *base;
    // Appends to the name and replaces nothing: "a.b" is tried as "a.b.json".
    candidate += ext;
    if (IsFile(candidate)) return candidate;
  }
  if (IsFile(*base)) return base;
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  if (auto it = cache_.find(path); it != cache_.end()) return it->second;
  std::optional<std::string> text;
  if (auto file = Resolve(path)) {
    Result<std::string> read = AtomicFile::Read(*file);
    if (read.ok()) text = std::move(read).value();
  }
  // A missing or unreadable file is remembered as empty too, so a file that appears later stays
  // unseen until ClearCache.
  cache_.emplace(std::string(path), text);
  return text;
}

std::optional<Bytes> Resources::LoadBytes(std::string_view path) const {
  if (path.empty()) return std::nullopt;
  auto file = Under(path);
  if (!file || !IsFile(*file)) return std::nullopt;
  Result<Bytes> read = AtomicFile::ReadBytes(*file);
  if (!read.ok()) return std::nullopt;
  return std::move(read).value();
}

bool Resources::Exists(std::string_view path) const { return Resolve(path).has_value(); }

std::vector<std::string> Resources::ListFolder(std::string_view path) const {
  std::vector<std::string> names;
  auto dir = Under(path);
  if (!dir) return names;
  std::error_code ec;
  std::filesystem::directory_iterator it(*dir, ec);
  if (ec) return names;
  for (const auto& entry : it) names.push_back(entry.path().filename().string());
  // The directory iterator promises no order, so the sort makes the result repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace platform::data
