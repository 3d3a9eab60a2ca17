/*
 * Keeps the configured instances as trees in memory, answers reads from them and mirrors each
 * change into the row store. A write runs in fixed steps: Prepare checks depth, value and rules
 * without changing anything, Apply swaps the node in and has Persist write the rows, and Notify
 * queues the new values for affected listeners in `out`. MapInstances must come before rows are
 * loaded, as they arrive by store id. After a failed transaction UndoTouched reads the touched
 * places back from the store. Trees, store ids and owners are parallel vectors in configuration
 * order.
 */
#include "platform/cloud/DatabaseEngine.h"

#include <algorithm>
#include <limits>
#include <set>

#include "platform/cloud/AccountRegistry.h"
#include "platform/cloud/DataSnapshot.h"
#include "platform/cloud/DatabaseLimits.h"
#include "platform/cloud/ValueListener.h"
#include "platform/data/Json.h"

namespace platform::cloud {

using platform::data::Error;
using platform::data::Result;
using platform::data::Status;

namespace {

const OrderedJson kNull;

PendingPost Delivery(const ListenerRegistry::Entry& e, std::string_view key,
                     std::shared_ptr<const OrderedJson> value, std::optional<CloudError> error) {
  // The closure owns all it needs and shares the value, so it can run later, whatever happens to
  // the tree meanwhile.
  return {e.mailbox, [state = e.state, key = std::string(key), value = std::move(value),
                      error = std::move(error)] {
            ValueListener::Deliver(state, ValueChangedEvent{DataSnapshot(key, value), error});
          }};
}

// a + b, as an integer when both are integers and the sum fits.
OrderedJson Add(const OrderedJson& a, const OrderedJson& b) {
  auto asInt = [](const OrderedJson& j, int64_t& out) {
    // The JSON library counts unsigned numbers as integers too; they are left to the next test,
    // which checks that they fit.
    if (j.is_number_integer() && !j.is_number_unsigned()) {
      out = j.get<int64_t>();
      return true;
    }
    if (j.is_number_unsigned() && j.get<uint64_t>() <= uint64_t(std::numeric_limits<int64_t>::max())) {
      out = static_cast<int64_t>(j.get<uint64_t>());
      return true;
    }
    return false;
  };
  int64_t x = 0, y = 0, sum = 0;
  // An overflowing sum falls through to floating point: 9223372036854775807 + 1 gives
  // 9223372036854775808.0, and 2 + 0.5 gives 2.5.
  if (asInt(a, x) && asInt(b, y) && !__builtin_add_overflow(x, y, &sum)) return sum;
  return a.get<double>() + b.get<double>();
}

// Two paths of which one is or lies under the other, if any. Sorted by keys, a path comes right
// before the first path under it, so comparing neighbours finds every overlap.
std::optional<std::pair<std::string, std::string>> FirstOverlap(
    const std::vector<std::pair<KeyPath, JsonTree::NodePtr>>& writes) {
  std::vector<const KeyPath*> sorted;
  sorted.reserve(writes.size());
  for (const auto& w : writes) sorted.push_back(&w.first);
  // Comparing keys rather than text matters: as text, "a-b" sorts between "a" and "a/b" and would
  // hide their overlap from the neighbour test.
  std::sort(sorted.begin(), sorted.end(), [](const KeyPath* a, const KeyPath* b) { return a->keys() < b->keys(); });
  for (size_t i = 1; i < sorted.size(); ++i)
    if (sorted[i]->StartsWith(*sorted[i - 1])) return std::pair(sorted[i - 1]->text(), sorted[i]->text());
  return std::nullopt;
}

}  // namespace

// Store ids stay -1 until MapInstances has run.
DatabaseEngine::DatabaseEngine(const InstanceConfig& config, RowStore& store,
                               const AccountRegistry& accounts)
    : config_(config),
      store_(store),
      rules_(accounts),
      trees_(config.instances().size()),
      storeIds_(config.instances().size(), -1),
      owners_(config.instances().size()) {}

// Fills both directions of the mapping between configuration index and store id; a name the store
// does not know yet gets an id here. It stops at the first error, with the later instances still
// unmapped.
Status DatabaseEngine::MapInstances() {
  instOfStoreId_.clear();
  for (size_t i = 0; i < config_.instances().size(); ++i) {
    auto id = store_.InstanceId(config_.instances()[i].name);
    if (!id.ok()) return Error{id.error()};
    storeIds_[i] = *id;
    instOfStoreId_[*id] = static_cast<int>(i);
  }
  return {};
}

bool DatabaseEngine::LoadLeaf(int64_t storeId, std::string_view path, std::string_view json) {
  auto inst = instOfStoreId_.find(storeId);
  // A row of an instance that is no longer configured is passed over but not reported as bad, so
  // true.
  if (inst == instOfStoreId_.end()) return true;
  auto key = KeyPath::Parse(path);
  auto value = platform::data::JsonParse(json);
  // A row holds exactly one leaf, so an object, an array or null is as bad as text that does not
  // parse.
  if (!key.ok() || !value.ok() || value->is_structured() || value->is_null()) return false;
  trees_[inst->second].LoadLeaf(*key, std::move(*value));
  return true;
}

void DatabaseEngine::LoadOwner(int64_t storeId, std::string_view path, std::string_view uid) {
  auto inst = instOfStoreId_.find(storeId);
  if (inst != instOfStoreId_.end()) owners_[inst->second][std::string(path)] = std::string(uid);
}

// Brings memory back to the committed rows after a rollback. Each touched place is emptied and
// then filled again through LoadLeaf and LoadOwner; no listener is told. The list is cleared only
// once all places have been read.
platform::data::Status DatabaseEngine::UndoTouched() {
  std::set<std::pair<int, std::string>> done;
  RowStore::Visitor v;
  v.leaf = [this](int64_t id, std::string_view p, std::string_view json) { return LoadLeaf(id, p, json); };
  v.owner = [this](int64_t id, std::string_view p, std::string_view uid) { LoadOwner(id, p, uid); };
  for (const auto& [inst, text] : touched_) {
    // Several writes to one place need a single read, since that brings back its whole subtree.
    if (!done.emplace(inst, text).second) continue;
    auto parsed = KeyPath::Parse(text);
    if (!parsed.ok()) return platform::data::Error{parsed.error()};
    const KeyPath& path = *parsed;
    trees_[inst].Replace(path, nullptr);
    // Owners are kept per first-level path, so deeper places have none to drop.
    if (path.depth() == 0) owners_[inst].clear();
    else if (path.depth() == 1) owners_[inst].erase(path.text());
    if (auto st = store_.ReadSubtree(storeIds_[inst], path.text(), v); !st.ok()) return st;
  }
  touched_.clear();
  return {};
}

// Takes over what the store now holds at `path`, for rows that changed without passing through
// Apply. The old subtree is kept aside, so that listeners hear of it only if the value really
// differs, and nothing is written back to the store.
platform::data::Status DatabaseEngine::Reload(int inst, const KeyPath& path, Posts& out) {
  JsonTree::Replaced r = trees_[inst].Replace(path, nullptr);
  if (path.depth() == 0) owners_[inst].clear();
  else if (path.depth() == 1) owners_[inst].erase(path.text());
  RowStore::Visitor v;
  v.leaf = [this](int64_t id, std::string_view p, std::string_view json) { return LoadLeaf(id, p, json); };
  v.owner = [this](int64_t id, std::string_view p, std::string_view uid) { LoadOwner(id, p, uid); };
  if (auto st = store_.ReadSubtree(storeIds_[inst], path.text(), v); !st.ok()) return st;
  if (JsonTree::Equal(r.old.get(), trees_[inst].Find(path))) return {};
  std::vector<Change> changes;
  changes.push_back({path, std::move(r.old)});
  Notify(inst, changes, out);
  return {};
}

int DatabaseEngine::InstanceOfStoreId(int64_t storeId) const {
  auto it = instOfStoreId_.find(storeId);
  return it == instOfStoreId_.end() ? -1 : it->second;
}

// The store id mapping stays, so rows can be loaded again right away.
void DatabaseEngine::ClearMemory() {
  for (auto& t : trees_) t.Clear();
  for (auto& o : owners_) o.clear();
}

// Makes a JSON copy apart from the tree, so later writes do not alter a value already handed out;
// null when nothing is there.
std::shared_ptr<const OrderedJson> DatabaseEngine::ValueAt(int inst, const KeyPath& path) const {
  const JsonTree::Node* node = trees_[inst].Find(path);
  return node ? std::make_shared<const OrderedJson>(JsonTree::ToJson(node)) : nullptr;
}

// The uid recorded for a nickname, for the write rules to judge by; empty for other roles, other
// depths and names without a recorded owner.
std::string DatabaseEngine::Registrant(int inst, const KeyPath& path) const {
  if (config_.instances()[inst].role != InstanceRole::Nickname || path.depth() != 1) return {};
  auto it = owners_[inst].find(path.text());
  return it == owners_[inst].end() ? std::string() : it->second;
}

// A null `who` skips the access rules. An absent path is a success with a null value, not an
// error.
Outcome DatabaseEngine::Read(int inst, const KeyPath& path, const SessionLink* who) const {
  if (who) {
    std::string reason = rules_.CheckRead(config_.instances()[inst].role, path, who->uid());
    if (!reason.empty()) return Outcome::Failure(ErrorCode::PermissionDenied, std::move(reason));
  }
  Outcome o;
  o.value = ValueAt(inst, path);
  return o;
}

// The part of a write that can refuse: it gives the node to put in, or the reason against it, and
// leaves tree and store alone. Callers rely on this to refuse before the first change. A null node
// is a valid result and stands for deletion.
Result<JsonTree::NodePtr> DatabaseEngine::Prepare(int inst, const KeyPath& path,
                                                  const OrderedJson& value,
                                                  const SessionLink* who) const {
  if (path.depth() > DatabaseLimits::kMaxDepth) return Error{"invalid path: " + KeyPath::DepthError(path.depth())};
  auto built = JsonTree::Build(value, path.depth());
  if (!built.ok()) return Error{"invalid value: " + built.error()};
  if (who) {
    const bool exists = trees_[inst].Find(path) != nullptr;
    // The rules see null for any value that builds to no node, so a deletion is judged as one
    // however it was written.
    std::string reason = rules_.CheckWrite(config_.instances()[inst].role, path,
                                           *built ? value : kNull, exists, who->uid(),
                                           Registrant(inst, path));
    if (!reason.empty()) return Error{std::move(reason)};
  }
  return std::move(*built);
}

namespace {
Outcome Refused(const std::string& error) {
  // The kind of refusal is told by the start of its text alone, so a rule's reason must keep
  // beginning with these words to be reported as denied.
  const bool denied = error.rfind("permission denied", 0) == 0;
  return Outcome::Failure(denied ? ErrorCode::PermissionDenied : ErrorCode::InvalidArgument, error);
}
}  // namespace

// Puts a prepared node into the tree, then brings store rows and nickname owners in line and
// records the old value for Notify. It makes no checks of its own, so Prepare must have passed.
void DatabaseEngine::Apply(int inst, const KeyPath& path, JsonTree::NodePtr node,
                           const SessionLink* who, std::vector<Change>& changes) {
  JsonTree::Replaced r = trees_[inst].Replace(path, std::move(node));
  // Writing an equal value ends here: no rows, no owner change and no delivery.
  if (!r.changed) return;
  Persist(inst, path, r);
  if (config_.instances()[inst].role == InstanceRole::Nickname && path.depth() == 1) {
    // A nickname that is gone loses its owner; otherwise the writing account becomes the owner. A
    // write without a session leaves the recorded owner as it was.
    if (!trees_[inst].Find(path)) {
      owners_[inst].erase(path.text());
      store_.DeleteOwner(storeIds_[inst], path.text());
    } else if (who) {
      owners_[inst][path.text()] = who->uid();
      store_.PutOwner(storeIds_[inst], path.text(), who->uid());
    }
  }
  // The old subtree is moved out last, because Persist still reads it.
  changes.push_back({path, std::move(r.old)});
}

// Turns one tree change into row changes inside the open transaction. Old rows go before new ones
// come: {x:1, y:2} replaced by 5 deletes the subtree and then puts one leaf. The store's calls
// return nothing here; a failed one shows when the transaction is committed.
void DatabaseEngine::Persist(int inst, const KeyPath& path, const JsonTree::Replaced& r) {
  const int64_t id = storeIds_[inst];
  // If the write displaced a leaf higher up, that leaf's path is noted instead. With "a" = 5,
  // writing a/b removes the row of "a", and an undo that read only a/b would not bring it back.
  touched_.emplace_back(inst, (r.replacedLeafAbove ? r.leafAbove : path).text());
  if (r.replacedLeafAbove) store_.DeleteLeaf(id, r.leafAbove.text());
  const JsonTree::Node* now = r.now;
  if (r.old) {
    // A leaf that stays a leaf is overwritten by its put below.
    if (!r.old->IsLeaf()) store_.DeleteSubtree(id, path.text());
    else if (!now || !now->IsLeaf()) store_.DeleteLeaf(id, path.text());
  }
  JsonTree::ForEachLeaf(now, path.text(),
                        [&](const std::string& p, const OrderedJson& leaf) {
                          store_.PutLeaf(id, p, platform::data::JsonDump(leaf));
                        });
}

// Runs after all changes of an operation are applied, so a listener group gets one delivery with
// the final value even if several changes touch it.
void DatabaseEngine::Notify(int inst, const std::vector<Change>& changes, Posts& out) const {
  std::vector<const ListenerRegistry::Group*> done;
  for (const Change& c : changes) {
    listeners_.ForEachTouched(inst, c.path, [&](const ListenerRegistry::Group& g, bool below) {
      if (std::find(done.begin(), done.end(), &g) != done.end()) return;
      // A listener below the change is told only if its own part differs. When {x:1, y:2} becomes
      // {x:1, y:3}, the one on y hears of it and the one on x does not. Listeners at or above the
      // path need no test, as Apply records real changes only.
      if (below && JsonTree::Equal(JsonTree::Descend(c.old.get(), g.path, c.path.depth()),
                                   trees_[inst].Find(g.path)))
        return;
      done.push_back(&g);
      // Built once and shared by the whole group.
      auto value = ValueAt(inst, g.path);
      for (const auto& e : g.entries) out.push_back(Delivery(e, g.path.Key(), value, std::nullopt));
    });
  }
}

Outcome DatabaseEngine::Set(int inst, const KeyPath& path, const OrderedJson& value,
                            const SessionLink* who, Posts& out) {
  auto node = Prepare(inst, path, value, who);
  if (!node.ok()) return Refused(node.error());
  std::vector<Change> changes;
  Apply(inst, path, std::move(*node), who, changes);
  Notify(inst, changes, out);
  return {};
}

// All or nothing: every path is prepared before the first is applied, so one refusal leaves the
// tree as it was. The rules therefore judge each path against the state before the update, not
// after its earlier entries.
Outcome DatabaseEngine::Update(int inst, const KeyPath& base, const OrderedJson& updates,
                               const SessionLink* who, Posts& out) {
  if (!updates.is_object()) return Refused("an update is an object of paths to values");
  std::vector<std::pair<KeyPath, JsonTree::NodePtr>> prepared;
  prepared.reserve(updates.size());
  for (const auto& [rel, value] : updates.items()) {
    auto relPath = KeyPath::Parse(rel);
    // An empty relative path would name the base itself, which is the business of Set.
    if (!relPath.ok() || relPath->IsRoot())
      return Refused(relPath.ok() ? "an update path is empty" : relPath.error());
    KeyPath path = base.Child(*relPath);
    auto node = Prepare(inst, path, value, who);
    if (!node.ok()) return Refused(node.error());
    prepared.emplace_back(std::move(path), std::move(*node));
  }
  // With both "a" and "a/b" in one update the result would depend on which is applied first, so it
  // is refused.
  if (auto overlap = FirstOverlap(prepared))
    return Refused("update paths overlap: \"" + overlap->first + "\" and \"" + overlap->second + "\"");
  std::vector<Change> changes;
  for (auto& [path, node] : prepared) Apply(inst, path, std::move(node), who, changes);
  Notify(inst, changes, out);
  return {};
}

// A mismatch is not a failure: the outcome is then successful with `committed` false. Either way
// it carries the value now in place, so the caller can work out a new attempt from it. The write
// is checked first, so a refused value fails even where the comparison would not match.
Outcome DatabaseEngine::CompareAndSet(int inst, const KeyPath& path,
                                      const std::optional<OrderedJson>& expected,
                                      const OrderedJson& value, const SessionLink* who, Posts& out) {
  auto node = Prepare(inst, path, value, who);
  if (!node.ok()) return Refused(node.error());
  // The expected value is built like a stored one so that two trees are compared; leaving it out
  // means that nothing should be there.
  auto want = JsonTree::Build(expected ? *expected : kNull, path.depth());
  if (!want.ok()) return Refused("invalid expected value: " + want.error());
  Outcome o;
  if (!JsonTree::Equal(trees_[inst].Find(path), want->get())) {
    o.committed = false;
  } else {
    std::vector<Change> changes;
    Apply(inst, path, std::move(*node), who, changes);
    Notify(inst, changes, out);
  }
  o.value = ValueAt(inst, path);
  return o;
}

// Reads, adds and writes in one call, going through Set so that rules, rows and listeners are
// handled as for any write. An absent value counts as 0, so a delta of 3 gives 3; a value that is
// not a number is refused.
Outcome DatabaseEngine::Increment(int inst, const KeyPath& path, const OrderedJson& delta,
                                  const SessionLink* who, Posts& out) {
  if (!delta.is_number()) return Refused("an increment is a number");
  const JsonTree::Node* cur = trees_[inst].Find(path);
  if (cur && !(cur->IsLeaf() && cur->leaf.is_number()))
    return Refused("the value at \"" + path.text() + "\" is not a number");
  Outcome o = Set(inst, path, Add(cur ? cur->leaf : OrderedJson(0), delta), who, out);
  if (o.ok()) o.value = ValueAt(inst, path);
  return o;
}

// A listener gets its first delivery at once, either the current value or the refusal. A refused
// one is not registered and hears nothing more.
void DatabaseEngine::AddListener(int inst, const KeyPath& path, const SessionLink& who,
                                 std::shared_ptr<ListenerState> listener, Posts& out) {
  ListenerRegistry::Entry entry{who.id(), std::move(listener), who.mailbox()};
  std::string reason = rules_.CheckRead(config_.instances()[inst].role, path, who.uid());
  if (!reason.empty()) {
    out.push_back(Delivery(entry, path.Key(), nullptr, CloudError{ErrorCode::PermissionDenied, reason}));
    return;
  }
  // Queued ahead of any later change, so the starting value comes first in `out`; the entry is
  // still needed here and is moved away only afterwards.
  out.push_back(Delivery(entry, path.Key(), ValueAt(inst, path), std::nullopt));
  listeners_.Add(inst, path, std::move(entry));
}

// Reaches the listeners at exactly this path, not those above or below, and leaves them
// registered.
void DatabaseEngine::ListenerError(int inst, const KeyPath& path, const std::string& message,
                                   Posts& out) const {
  const ListenerRegistry::Group* g = listeners_.At(inst, path);
  if (!g) return;
  for (const auto& e : g->entries)
    out.push_back(Delivery(e, path.Key(), nullptr, CloudError{ErrorCode::Failed, message}));
}

}  // namespace platform::cloud
