#pragma once
// What a batch of operations writes, for a store that several servers share: the places to read
// again before the batch runs (at most two keys deep, none under another) and the advisory locks
// that keep every other server off them until the batch's commit. A place is locked exclusively
// and each path above it shared, so a write of "users" waits for one of "users/<uid>" and two of
// different users do not wait for each other. Locks come sorted by id: two servers taking theirs
// never wait on each other in a circle.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/cloud/KeyPath.h"
#include "platform/cloud/Operation.h"
#include "platform/cloud/RowStore.h"

namespace platform::cloud {

class BatchLocks {
 public:
  struct Place {
    int inst = -1;
    KeyPath path;
  };

  // Database writes and seeds count; anything else is ignored.
  void Add(const Operation& op);
  // The places written, without any that lies under another one.
  std::vector<Place> places() const;
  std::vector<RowStore::Lock> Locks(const std::function<int64_t(int inst)>& storeIdOf) const;
  bool empty() const { return places_.empty(); }

  // The lock id of one path of an instance (the same on every server).
  static int64_t IdOf(int64_t storeId, const KeyPath& path);

 private:
  void AddPlace(int inst, const KeyPath& path);

  std::vector<Place> places_;
};

}  // namespace platform::cloud
