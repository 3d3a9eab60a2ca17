#pragma once
// The database side of the embedded backend, run by its thread: the trees of all instances, the
// access rules, the listeners, and the rows each change writes into the open store transaction.
// Listener deliveries go to `out`, to be posted once the transaction has committed.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/cloud/AccessRules.h"
#include "platform/cloud/RowStore.h"
#include "platform/cloud/InstanceConfig.h"
#include "platform/cloud/JsonTree.h"
#include "platform/cloud/ListenerRegistry.h"
#include "platform/cloud/Operation.h"

namespace platform::cloud {

class AccountRegistry;

class DatabaseEngine {
 public:
  using Posts = std::vector<PendingPost>;

  DatabaseEngine(const InstanceConfig& config, RowStore& store, const AccountRegistry& accounts);

  // Loading: instance ids first (made in the store when new), then rows. Leaves of unknown
  // instances are kept in the store and ignored.
  platform::data::Status MapInstances();
  bool LoadLeaf(int64_t storeId, std::string_view path, std::string_view json);
  void LoadOwner(int64_t storeId, std::string_view path, std::string_view uid);
  void ClearMemory();
  // The places this batch wrote: forgotten once it is committed; a failed commit's are read back
  // from the store (rolled back already), so memory holds the committed state again.
  void ForgetTouched() { touched_.clear(); }
  platform::data::Status UndoTouched();
  // Memory at `path` of `inst` as the store holds it now (another server wrote it); listeners
  // hear what changed.
  platform::data::Status Reload(int inst, const KeyPath& path, Posts& out);
  // The instance of a store id; -1 when it is not configured here.
  int InstanceOfStoreId(int64_t storeId) const;
  bool IsEmpty(int inst) const { return trees_[inst].empty(); }
  int64_t storeId(int inst) const { return storeIds_[inst]; }

  // Operations. `who` is null for operator operations (no access rules).
  Outcome Read(int inst, const KeyPath& path, const SessionLink* who) const;
  Outcome Set(int inst, const KeyPath& path, const OrderedJson& value, const SessionLink* who,
              Posts& out);
  // `changes`: an object of relative paths ("a/b") to values, applied together.
  Outcome Update(int inst, const KeyPath& base, const OrderedJson& changes, const SessionLink* who,
                 Posts& out);
  Outcome CompareAndSet(int inst, const KeyPath& path, const std::optional<OrderedJson>& expected,
                        const OrderedJson& value, const SessionLink* who, Posts& out);
  Outcome Increment(int inst, const KeyPath& path, const OrderedJson& delta, const SessionLink* who,
                    Posts& out);
  void AddListener(int inst, const KeyPath& path, const SessionLink& who,
                   std::shared_ptr<ListenerState> listener, Posts& out);
  void RemoveListener(uint64_t id) { listeners_.Remove(id); }
  void RemoveSession(uint64_t session) { listeners_.RemoveSession(session); }
  void ListenerError(int inst, const KeyPath& path, const std::string& message, Posts& out) const;
  size_t listenerCount() const { return listeners_.size(); }

 private:
  struct Change {
    KeyPath path;
    JsonTree::NodePtr old;
  };
  // Checks and normalises one write; the node to put, or an error outcome.
  platform::data::Result<JsonTree::NodePtr> Prepare(int inst, const KeyPath& path,
                                                    const OrderedJson& value,
                                                    const SessionLink* who) const;
  // Puts the node, writes its rows and notes ownership; adds the change to `changes`.
  void Apply(int inst, const KeyPath& path, JsonTree::NodePtr node, const SessionLink* who,
             std::vector<Change>& changes);
  void Persist(int inst, const KeyPath& path, const JsonTree::Replaced& r);
  void Notify(int inst, const std::vector<Change>& changes, Posts& out) const;
  std::shared_ptr<const OrderedJson> ValueAt(int inst, const KeyPath& path) const;
  std::string Registrant(int inst, const KeyPath& path) const;

  const InstanceConfig& config_;
  RowStore& store_;
  AccessRules rules_;
  std::vector<JsonTree> trees_;
  std::vector<std::pair<int, std::string>> touched_;  // this batch's writes: instance, topmost path
  std::vector<int64_t> storeIds_;
  std::unordered_map<int64_t, int> instOfStoreId_;
  std::vector<std::unordered_map<std::string, std::string>> owners_;  // nickname registrants
  ListenerRegistry listeners_;
};

}  // namespace platform::cloud
