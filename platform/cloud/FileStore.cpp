#include "platform/cloud/FileStore.h"

#include "platform/data/AtomicFile.h"

namespace platform::cloud {

std::filesystem::path FileStore::FileOf(const KeyPath& path) const {
  std::filesystem::path p = root_;
  for (const auto& key : path.keys()) p /= key;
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

platform::data::Status FileStore::Put(const KeyPath& path, platform::data::ByteSpan bytes) const {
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

}  // namespace platform::cloud
