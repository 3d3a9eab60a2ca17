#pragma once
// Where file storage objects are kept: files under a folder of one server (FileStore) or rows of
// bytes in the PostgreSQL database several servers share (PgObjects). Objects are named by key
// paths ("Profile/<uid>/256"); an account's objects are those whose second key is its uid. The
// backend thread writes; any thread may read.

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/cloud/KeyPath.h"
#include "platform/data/Bytes.h"
#include "platform/data/Result.h"

namespace platform::cloud {

class ObjectStore {
 public:
  virtual ~ObjectStore() = default;

  // Replaces the object whole: a reader sees the old bytes or the new ones.
  virtual platform::data::Status Put(const KeyPath& path, platform::data::ByteSpan bytes) = 0;
  // The object's bytes; empty optional when there is none (or it cannot be read).
  virtual std::optional<platform::data::Bytes> Get(const KeyPath& path) const = 0;
  virtual bool Exists(const KeyPath& path) const = 0;
  // The object's size; empty optional when there is none.
  virtual std::optional<size_t> SizeOf(const KeyPath& path) const = 0;
  // The bytes of all objects of account `uid` (those under <folder>/<uid>/).
  virtual size_t BytesOf(std::string_view uid) const = 0;
};

}  // namespace platform::cloud
