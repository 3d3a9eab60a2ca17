/*
 * Cuts the paths that a batch writes down to places of at most two keys and turns those into lock
 * ids. Add collects places as operations come in, duplicates included; places() drops repeats and
 * covered paths when asked, and Locks builds on its result. An id is a plain hash of store id and
 * path text, so servers arrive at the same one without talking to each other.
 */
#include "platform/cloud/BatchLocks.h"

#include <algorithm>
#include <map>
#include <string>

namespace platform::cloud {

namespace {

constexpr size_t kPlaceDepth = 2;

KeyPath Prefix(const KeyPath& path, size_t depth) {
  KeyPath p;
  for (size_t i = 0; i < std::min(depth, path.depth()); ++i) p = p.Child(path.keys()[i]);
  return p;
}

}  // namespace

void BatchLocks::AddPlace(int inst, const KeyPath& path) { places_.push_back({inst, Prefix(path, kPlaceDepth)}); }

void BatchLocks::Add(const Operation& op) {
  switch (op.kind) {
    case OpKind::Set:
    case OpKind::SetRaw:
    case OpKind::CompareAndSet:
    case OpKind::Increment: AddPlace(op.instance, op.path); return;
    case OpKind::Seed: AddPlace(op.instance, KeyPath()); return;
    case OpKind::Update:
      // A shallow update gets one place per child it names: {"a/x": 1, "b": 2} on "users" gives
      // users/a and users/b.
      if (op.path.depth() >= kPlaceDepth || !op.value.is_object()) {
        AddPlace(op.instance, op.path);
        return;
      }
      for (const auto& [rel, value] : op.value.items()) {
        auto relPath = KeyPath::Parse(rel);
        // A relative path that does not parse falls back to the whole base.
        AddPlace(op.instance, relPath.ok() ? op.path.Child(*relPath) : op.path);
      }
      return;
    default: return;
  }
}

std::vector<BatchLocks::Place> BatchLocks::places() const {
  std::vector<Place> out;
  for (const Place& p : places_) {
    auto same = [&](const Place& q) { return q.inst == p.inst && q.path == p.path; };
    auto above = [&](const Place& q) { return q.inst == p.inst && q.path.IsAncestorOf(p.path); };
    if (std::none_of(out.begin(), out.end(), same) && std::none_of(places_.begin(), places_.end(), above))
      out.push_back(p);
  }
  return out;
}

int64_t BatchLocks::IdOf(int64_t storeId, const KeyPath& path) {
  uint64_t h = 14695981039346656037ull;  // FNV-1a
  auto mix = [&h](std::string_view s) {
    for (unsigned char c : s) {
      h ^= c;
      h *= 1099511628211ull;
    }
  };
  mix(std::to_string(storeId));
  // The newline keeps store 1 with path "2" apart from store 12 with the root path.
  mix("\n");
  mix(path.text());
  return static_cast<int64_t>(h);
}

std::vector<RowStore::Lock> BatchLocks::Locks(const std::function<int64_t(int inst)>& storeIdOf) const {
  std::map<int64_t, bool> ids;
  for (const Place& p : places()) {
    const int64_t store = storeIdOf(p.inst);
    // Assignment makes an id exclusive even if an earlier place had it shared, and try_emplace
    // leaves an exclusive one alone. The place users/a gives users/a exclusive, with users and the
    // root shared.
    ids[IdOf(store, p.path)] = true;
    for (size_t d = 0; d < p.path.depth(); ++d) ids.try_emplace(IdOf(store, Prefix(p.path, d)), false);
  }
  std::vector<RowStore::Lock> out;
  out.reserve(ids.size());
  for (const auto& [id, exclusive] : ids) out.push_back({id, exclusive});
  return out;
}

}  // namespace platform::cloud
