#pragma once
// The value listeners of every instance, grouped by path, for the backend thread.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/cloud/KeyPath.h"
#include "platform/cloud/Operation.h"

namespace platform::cloud {

class ListenerRegistry {
 public:
  struct Entry {
    uint64_t session = 0;
    std::shared_ptr<ListenerState> state;
    std::shared_ptr<Mailbox> mailbox;
  };
  struct Group {
    KeyPath path;
    std::vector<Entry> entries;
  };

  void Add(int inst, const KeyPath& path, Entry entry);
  void Remove(uint64_t listenerId);
  void RemoveSession(uint64_t session);
  // The group listening exactly at `path`; null when none.
  const Group* At(int inst, const KeyPath& path) const;
  // Groups a write at `path` touches: at or above it (below = false) and under it (below = true).
  void ForEachTouched(int inst, const KeyPath& path,
                      const std::function<void(const Group&, bool below)>& fn) const;
  size_t size() const { return where_.size(); }

 private:
  using Groups = std::map<std::string, Group>;
  std::unordered_map<int, Groups> byInstance_;
  std::unordered_map<uint64_t, std::pair<int, std::string>> where_;  // listener id -> group
};

}  // namespace platform::cloud
