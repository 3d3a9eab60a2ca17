// The places a batch locks on a shared store, and the order it takes them in.

#include "platform/cloud/BatchLocks.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace platform::cloud {
namespace {

// Builds batches of operations and checks which places they lock, and in what order the locks come
// out. Op makes an operation from a path text, BatchLocks::Add takes them one at a time, and
// Places renders the result as "inst:path" so that a table can compare it as text, order included.
// The second test goes on to Locks, which turns the places into numbered locks by way of a
// function from instance to store id.
Operation Op(OpKind kind, int inst, std::string_view path, OrderedJson value = 1) {
  Operation op;
  op.kind = kind;
  op.instance = inst;
  // The parse result is used unchecked, so a case has to name a path that parses; the empty text
  // is the root.
  op.path = *KeyPath::Parse(path);
  op.value = std::move(value);
  return op;
}

std::vector<std::string> Places(const BatchLocks& locks) {
  std::vector<std::string> out;
  for (const auto& p : locks.places()) out.push_back(std::to_string(p.inst) + ":" + p.path.text());
  return out;
}

TEST(BatchLocks, PlacesAreTwoKeysDeepAndNoneLiesUnderAnother) {
  struct Case {
    const char* name;
    std::vector<Operation> ops;
    std::vector<std::string> places;
  };
  const Case cases[] = {
      {"deep write", {Op(OpKind::Set, 0, "users/a/slots/0/name")}, {"0:users/a"}},
      {"two users, one twice",
       {Op(OpKind::Increment, 0, "users/a/coin"), Op(OpKind::CompareAndSet, 0, "users/b"), Op(OpKind::Set, 0, "users/a")},
       {"0:users/a", "0:users/b"}},
      {"an update from the root touches each of its paths",
       {Op(OpKind::Update, 2, "", {{"users/a/x", 1}, {"common", 2}})}, {"2:users/a", "2:common"}},
      {"a write above covers those below",
       {Op(OpKind::Set, 0, "users/a/x"), Op(OpKind::Set, 0, "users"), Op(OpKind::Set, 1, "users/a")},
       {"0:users", "1:users/a"}},
      {"a seed covers its instance", {Op(OpKind::Set, 3, "x/y"), Op(OpKind::Seed, 3, "")}, {"3:"}},
      {"reads and listeners lock nothing", {Op(OpKind::Read, 0, "users/a"), Op(OpKind::AddListener, 0, "users")}, {}},
  };
  for (const Case& c : cases) {
    BatchLocks locks;
    for (const auto& op : c.ops) locks.Add(op);
    EXPECT_EQ(Places(locks), c.places) << c.name;
  }
}

TEST(BatchLocks, EachPlaceIsExclusiveItsPathsAboveSharedAllInOneOrder) {
  BatchLocks one, other;
  one.Add(Op(OpKind::Set, 0, "users/a/coin"));
  one.Add(Op(OpKind::Set, 0, "users/b"));
  other.Add(Op(OpKind::Set, 0, "users/b/x"));  // the same places, named in the other order
  other.Add(Op(OpKind::Set, 0, "users/a"));
  auto storeId = [](int inst) { return int64_t{100} + inst; };
  const auto locks = one.Locks(storeId);
  ASSERT_EQ(locks.size(), 4u);  // the instance, "users" (shared), users/a and users/b
  // Ascending ids are what keeps two batches from each holding a lock the other waits for.
  EXPECT_TRUE(std::is_sorted(locks.begin(), locks.end(), [](auto& x, auto& y) { return x.id < y.id; }));
  auto find = [&](std::string_view path) {
    // 100 is what storeId gives for instance 0, the one both batches write to.
    const int64_t id = BatchLocks::IdOf(100, *KeyPath::Parse(path));
    return std::find_if(locks.begin(), locks.end(), [&](const RowStore::Lock& l) { return l.id == id; });
  };
  for (const auto& [path, exclusive] : {std::pair{"", false}, {"users", false}, {"users/a", true}, {"users/b", true}}) {
    auto it = find(path);
    ASSERT_NE(it, locks.end()) << path;
    EXPECT_EQ(it->exclusive, exclusive) << path;
  }
  const auto others = other.Locks(storeId);
  ASSERT_EQ(others.size(), locks.size());
  // users/b/x is cut to users/b, so both batches need the same four locks, and in the same order.
  for (size_t i = 0; i < locks.size(); ++i) EXPECT_EQ(others[i].id, locks[i].id);
  // Another instance's places are other locks.
  EXPECT_NE(BatchLocks::IdOf(100, *KeyPath::Parse("users/a")), BatchLocks::IdOf(101, *KeyPath::Parse("users/a")));
}

}  // namespace
}  // namespace platform::cloud
