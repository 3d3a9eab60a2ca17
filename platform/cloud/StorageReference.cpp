/*
 * Builds references to stored objects and runs put and download-address operations on them. A bad
 * path does not fail where the reference is built: the error travels with it until an operation
 * asks Refusal, which answers with a failed task.
 */
#include "platform/cloud/StorageReference.h"

#include "platform/cloud/Cloud.h"

namespace platform::cloud {

StorageReference StorageReference::At(std::string_view path) {
  Cloud* cloud = Cloud::Current();
  return StorageReference(cloud ? cloud->context() : nullptr, KeyPath(), {}).Child(path);
}

StorageReference StorageReference::Child(std::string_view path) const {
  StorageReference child = *this;
  // The first error sticks, and later children keep it along with the last good path.
  if (!error_.empty()) return child;
  auto rel = KeyPath::Parse(path);
  if (!rel.ok()) child.error_ = rel.error();
  else child.path_ = path_.Child(*rel);
  return child;
}

template <class T>
std::optional<Task<T>> StorageReference::Refusal() const {
  // Without a context there is no FailLater to call, so this task is made failed directly; hence
  // this check comes first.
  if (!context_) return Task<T>::FromError({ErrorCode::Unavailable, "no backend is attached"});
  if (!error_.empty()) return context_->FailLater<T>(ErrorCode::InvalidArgument, error_);
  if (path_.IsRoot()) return context_->FailLater<T>(ErrorCode::InvalidArgument, "no object at the root");
  return std::nullopt;
}

Task<> StorageReference::PutBytesAsync(platform::data::Bytes bytes) const {
  if (auto r = Refusal<void>()) return *r;
  Operation op;
  op.kind = OpKind::PutObject;
  op.path = path_;
  op.bytes = std::move(bytes);
  return context_->Run(std::move(op));
}

Task<std::string> StorageReference::GetDownloadUrlAsync() const {
  if (auto r = Refusal<std::string>()) return *r;
  Operation op;
  op.kind = OpKind::ObjectUrl;
  op.path = path_;
  return context_->Run<std::string>(std::move(op), [](const Outcome& o) { return o.text; });
}

}  // namespace platform::cloud
