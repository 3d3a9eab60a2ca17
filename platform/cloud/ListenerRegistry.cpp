/*
 * Files listeners by instance and path text, and finds those that a write concerns. Add and Remove
 * keep two indexes in step: the sorted groups of each instance, and where_, which leads from a
 * listener id to its group. ForEachTouched relies on the sort order of the path texts to visit a
 * subtree as one range.
 */
#include "platform/cloud/ListenerRegistry.h"

#include <algorithm>

namespace platform::cloud {

void ListenerRegistry::Add(int inst, const KeyPath& path, Entry entry) {
  // Must come before the entry is moved into the group, which leaves its state pointer null.
  where_[entry.state->id] = {inst, path.text()};
  Group& g = byInstance_[inst][path.text()];
  g.path = path;
  g.entries.push_back(std::move(entry));
}

void ListenerRegistry::Remove(uint64_t listenerId) {
  auto w = where_.find(listenerId);
  if (w == where_.end()) return;
  auto& groups = byInstance_[w->second.first];
  auto g = groups.find(w->second.second);
  if (g != groups.end()) {
    std::erase_if(g->second.entries, [&](const Entry& e) { return e.state->id == listenerId; });
    if (g->second.entries.empty()) groups.erase(g);
  }
  where_.erase(w);
}

void ListenerRegistry::RemoveSession(uint64_t session) {
  // The ids are collected first because Remove erases entries and groups that these loops are
  // walking over.
  std::vector<uint64_t> ids;
  for (const auto& [inst, groups] : byInstance_)
    for (const auto& [path, g] : groups)
      for (const auto& e : g.entries)
        if (e.session == session) ids.push_back(e.state->id);
  for (uint64_t id : ids) Remove(id);
}

const ListenerRegistry::Group* ListenerRegistry::At(int inst, const KeyPath& path) const {
  auto i = byInstance_.find(inst);
  if (i == byInstance_.end()) return nullptr;
  auto g = i->second.find(path.text());
  return g == i->second.end() ? nullptr : &g->second;
}

void ListenerRegistry::ForEachTouched(int inst, const KeyPath& path,
                                      const std::function<void(const Group&, bool)>& fn) const {
  auto i = byInstance_.find(inst);
  if (i == byInstance_.end() || i->second.empty()) return;
  const Groups& groups = i->second;
  std::string prefix;  // the root, then each ancestor, then the path itself
  // For "a/b" this looks up "", "a" and "a/b".
  for (size_t k = 0;; ++k) {
    if (auto g = groups.find(prefix); g != groups.end()) fn(g->second, false);
    if (k == path.depth()) break;
    if (k) prefix += '/';
    prefix += path.keys()[k];
  }
  if (path.IsRoot()) {
    for (const auto& [p, g] : groups)
      if (!p.empty()) fn(g, true);
    return;
  }
  // '0' is the character right after '/', so the range from "a/" up to "a0" holds just the texts
  // that begin with "a/". "a-b" sorts before it and "ab" after it.
  const std::string low = path.text() + '/', high = path.text() + '0';
  for (auto g = groups.lower_bound(low); g != groups.end() && g->first < high; ++g) fn(g->second, true);
}

}  // namespace platform::cloud
