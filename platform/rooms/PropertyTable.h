#pragma once
// Custom properties of a room or a player: text keys to values, kept in insertion order. Small
// tables (tens of keys), so lookups are linear; big ones arrive only through FromEntries (the
// decoder), which stays near-linear. Copying into an existing table reuses its storage.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/rooms/Value.h"

namespace platform::rooms {

class PropertyTable {
 public:
  struct Entry {
    std::string key;
    Value value;
    bool operator==(const Entry&) const = default;
  };

  PropertyTable() = default;
  PropertyTable(std::initializer_list<std::pair<std::string_view, Value>> entries);
  // The table that setting `entries` one by one would make (a repeated key keeps its first place
  // and its last value), in O(n log n) instead of the O(n^2) of repeated Set.
  static PropertyTable FromEntries(std::vector<Entry> entries);

  // Null when the key is absent.
  const Value* Find(std::string_view key) const;
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  // The value, or a none value when absent.
  const Value& Get(std::string_view key) const;
  void Set(std::string_view key, Value value);
  bool Erase(std::string_view key);
  // Applies `changes`: a none value removes its key, anything else sets it.
  void Merge(const PropertyTable& changes);
  // True when every key of `expected` holds that value here; a none value expects the key absent.
  bool Matches(const PropertyTable& expected) const;

  void Clear() { entries_.clear(); }
  bool empty() const { return entries_.empty(); }
  size_t size() const { return entries_.size(); }
  const std::vector<Entry>& entries() const { return entries_; }
  std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries_.end(); }

  bool operator==(const PropertyTable&) const = default;
  std::string ToString() const;

 private:
  std::vector<Entry> entries_;
};

}  // namespace platform::rooms
