#pragma once
// A place in one database instance, like the engine's DatabaseReference. Every operation answers
// with a Task completed on the asking App's loop; operations of one App take effect in the order
// they were made.
//
// - GetValueAsync: ok with a snapshot (that may not exist: the node is absent), or faulted
//   (refused, injected failure) or cancelled. Absent and failed are different answers.
// - SetValueAsync / SetRawJsonValueAsync: replace the subtree (null or an empty object
//   removes); bad JSON or an invalid key anywhere in the value fails without a write.
// - UpdateChildrenAsync({"a/b": 1, "c": null}): several subtrees at once, all or none.
// - RunCompareAndSet: writes only when the current value equals `expected` (none = absent);
//   answers committed, or the conflict with the current value.
// - IncrementAsync: adds to a number (absent counts as 0) and answers the new value.
// - AddValueListener: the current value at once (also when absent), then the value after every
//   change at or below the path; a delivery may carry an error instead. With an owner, deliveries
//   stop once the owner is gone (the owner-less form is for callbacks whose captures cannot dangle).
// A reference made from an invalid path fails every operation with InvalidArgument.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/cloud/DataSnapshot.h"
#include "platform/cloud/KeyPath.h"
#include "platform/cloud/Operation.h"
#include "platform/cloud/Task.h"
#include "platform/cloud/ValueListener.h"

namespace platform::cloud {

class ClientContext;

struct CompareAndSetResult {
  bool committed = false;
  DataSnapshot current;  // the value after the operation (the conflicting value when not committed)
};

class DatabaseReference {
 public:
  DatabaseReference() = default;  // refers to nothing; every operation fails
  DatabaseReference(std::shared_ptr<ClientContext> context, int instance, KeyPath path);

  bool valid() const { return context_ && instance_ >= 0 && error_.empty(); }
  // The last key ("" for the root) and the whole path ("users/abc").
  std::string Key() const { return std::string(path_.Key()); }
  const std::string& Path() const { return path_.text(); }
  const std::string& address() const;

  DatabaseReference Child(std::string_view path) const;
  DatabaseReference Parent() const;
  DatabaseReference Root() const;

  Task<DataSnapshot> GetValueAsync() const;
  Task<> SetValueAsync(OrderedJson value) const;
  Task<> SetRawJsonValueAsync(std::string_view json) const;
  Task<> RemoveValueAsync() const { return SetValueAsync(nullptr); }
  Task<> UpdateChildrenAsync(OrderedJson pathsToValues) const;
  Task<CompareAndSetResult> RunCompareAndSet(std::optional<OrderedJson> expected,
                                             OrderedJson value) const;
  Task<DataSnapshot> IncrementAsync(OrderedJson delta) const;
  // The listener lasts while the handle does (dropping it removes the listener).
  ValueListener AddValueListener(std::function<void(const ValueChangedEvent&)> fn) const;
  // The same, and deliveries end once `owner` is gone.
  [[nodiscard]] ValueListener AddValueListener(Owner owner,
                                              std::function<void(const ValueChangedEvent&)> fn) const;

 private:
  template <class T>
  std::optional<Task<T>> Refusal() const;
  Operation MakeOp(OpKind kind) const;

  std::shared_ptr<ClientContext> context_;
  int instance_ = -1;
  KeyPath path_;
  std::string error_;  // why the path is invalid
};

}  // namespace platform::cloud
