#pragma once
// An object of the current App's file storage, like the engine's storage reference:
// "Profile/<uid>/256". Put replaces the object (no metadata); the download address is a loopback
// HTTP address (or file:// when the backend runs no web server); an absent object answers a
// NotFound fault.

#include <memory>
#include <string>
#include <string_view>

#include "platform/cloud/KeyPath.h"
#include "platform/cloud/Task.h"
#include "platform/data/Bytes.h"

namespace platform::cloud {

class ClientContext;

class StorageReference {
 public:
  StorageReference() = default;
  StorageReference(std::shared_ptr<ClientContext> context, KeyPath path, std::string error)
      : context_(std::move(context)), path_(std::move(path)), error_(std::move(error)) {}

  // The reference at `path` in the current App's storage.
  static StorageReference At(std::string_view path);

  StorageReference Child(std::string_view path) const;
  const std::string& Path() const { return path_.text(); }

  Task<> PutBytesAsync(platform::data::Bytes bytes) const;
  Task<std::string> GetDownloadUrlAsync() const;

 private:
  template <class T>
  std::optional<Task<T>> Refusal() const;

  std::shared_ptr<ClientContext> context_;
  KeyPath path_;
  std::string error_;
};

}  // namespace platform::cloud
