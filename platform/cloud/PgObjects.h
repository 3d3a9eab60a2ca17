#pragma once
// File storage objects as rows of bytes in the PostgreSQL database several servers share, so
// every server serves every object: table objects(path, owner, bytes), the owner being the
// path's second key (whose quota the object counts in). One connection of its own, opened again
// after a loss; thread-safe (calls take turns on it).

#include <memory>
#include <mutex>
#include <string>

#include "platform/cloud/ObjectStore.h"

namespace platform::cloud {

class PgObjects : public ObjectStore {
 public:
  // `conninfo` is never logged (it may hold a password).
  static platform::data::Result<std::unique_ptr<PgObjects>> Open(const std::string& conninfo);
  ~PgObjects() override;

  platform::data::Status Put(const KeyPath& path, platform::data::ByteSpan bytes) override;
  std::optional<platform::data::Bytes> Get(const KeyPath& path) const override;
  bool Exists(const KeyPath& path) const override;
  std::optional<size_t> SizeOf(const KeyPath& path) const override;
  size_t BytesOf(std::string_view uid) const override;

 private:
  explicit PgObjects(std::string conninfo);
  struct Connection;
  // Runs `fn` on the connection (made again when it was lost); false when it failed.
  template <typename Fn>
  bool Run(Fn&& fn, std::string* error = nullptr) const;

  std::string conninfo_;
  mutable std::mutex mutex_;
  mutable std::unique_ptr<Connection> db_;
};

}  // namespace platform::cloud
