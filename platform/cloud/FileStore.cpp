/*
 * Maps a KeyPath to one file below root_ and answers each call straight from the file system, so
 * nothing is cached between calls. FileOf is the one mapping that Put, Get, Exists and SizeOf
 * share. Put does not consult Refusal, so a caller asks that first and writes only when it returns
 * an empty text. In the lookups a file error reads the same as an absent object.
 */
#include "platform/cloud/FileStore.h"

#include "platform/data/AtomicFile.h"

namespace platform::cloud {

std::filesystem::path FileStore::FileOf(const KeyPath& path) const {
  std::filesystem::path p = root_;
  for (const auto& key : path.keys()) p /= key;
  // Appended to the last name, where /= would start another level: A/b becomes root/A/b.obj.
  p += ".obj";
  return p;
}

std::string FileStore::Refusal(const KeyPath& path) {
  constexpr size_t kMaxPathBytes = 2048;  // beside the folder, within the system's 4096
  if (path.IsRoot()) return "an object needs a name";
  for (const auto& key : path.keys())
    if (key.size() > kMaxKeyBytes) return "a storage key is longer than " + std::to_string(kMaxKeyBytes) + " bytes";
  if (path.text().size() > kMaxPathBytes) return "a storage path is longer than " + std::to_string(kMaxPathBytes) + " bytes";
  return {};
}

platform::data::Status FileStore::Put(const KeyPath& path, platform::data::ByteSpan bytes) {
  return platform::data::AtomicFile::Write(FileOf(path), bytes);
}

std::optional<platform::data::Bytes> FileStore::Get(const KeyPath& path) const {
  if (path.IsRoot()) return std::nullopt;
  auto bytes = platform::data::AtomicFile::ReadBytes(FileOf(path));
  if (!bytes.ok()) return std::nullopt;
  return std::move(*bytes);
}

bool FileStore::Exists(const KeyPath& path) const {
  std::error_code ec;
  return !path.IsRoot() && std::filesystem::is_regular_file(FileOf(path), ec);
}

std::optional<size_t> FileStore::SizeOf(const KeyPath& path) const {
  if (path.IsRoot()) return std::nullopt;
  std::error_code ec;
  const auto size = std::filesystem::file_size(FileOf(path), ec);
  if (ec) return std::nullopt;
  return static_cast<size_t>(size);
}

// Adds up the regular files below root/folder/uid for each top folder; a missing root gives 0.
size_t FileStore::BytesOf(std::string_view uid) const {
  std::error_code ec;
  size_t bytes = 0;
  // Joining an empty uid would yield the top folder itself, so everyone's objects would count.
  if (uid.empty()) return 0;
  for (const auto& folder : std::filesystem::directory_iterator(root_, ec)) {
    const auto own = folder.path() / std::string(uid);
    if (!std::filesystem::is_directory(own, ec)) continue;
    for (auto it = std::filesystem::recursive_directory_iterator(own, ec); !ec && it != decltype(it)(); it.increment(ec))
      if (it->is_regular_file(ec)) bytes += it->file_size(ec);
  }
  return bytes;
}

}  // namespace platform::cloud
