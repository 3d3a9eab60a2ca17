#pragma once
// File storage objects, one file per object under a folder: "Profile/<uid>/256" is kept as
// <root>/Profile/<uid>/256.obj. Keys hold no '.', so an object's file never meets a folder.
// Writes are atomic (a reader sees the old bytes or the new ones); any thread may read.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/cloud/KeyPath.h"
#include "platform/cloud/ObjectStore.h"
#include "platform/data/Bytes.h"
#include "platform/data/Result.h"

namespace platform::cloud {

class FileStore : public ObjectStore {
 public:
  explicit FileStore(std::filesystem::path root) : root_(std::move(root)) {}

  static constexpr size_t kMaxKeyBytes = 250;  // a key's file name (with ".obj") within the file system's 255

  // Why `path` cannot name an object (a key too long for a file name, too deep); empty when it can.
  static std::string Refusal(const KeyPath& path);
  platform::data::Status Put(const KeyPath& path, platform::data::ByteSpan bytes) override;
  // The object's bytes; empty optional when there is none.
  std::optional<platform::data::Bytes> Get(const KeyPath& path) const override;
  bool Exists(const KeyPath& path) const override;
  std::optional<size_t> SizeOf(const KeyPath& path) const override;
  size_t BytesOf(std::string_view uid) const override;
  std::filesystem::path FileOf(const KeyPath& path) const;
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

}  // namespace platform::cloud
