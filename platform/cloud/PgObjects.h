#pragma once
// File storage objects as rows of bytes in the PostgreSQL database several servers share, so
// every server serves every object: table objects(path, owner, bytes), the owner being the
// path's second key (whose quota the object counts in). One connection of its own, opened again
// after a loss; thread-safe (calls take turns on it).

#include <functional>
#include <memory>
#include <string>

#include "platform/cloud/ObjectStore.h"
#include "platform/cloud/PgSession.h"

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
  explicit PgObjects(std::unique_ptr<PgSession> db);
  bool Run(const std::function<void(pqxx::work&)>& fn, std::string* error = nullptr) const;

  std::unique_ptr<PgSession> db_;
};

}  // namespace platform::cloud
