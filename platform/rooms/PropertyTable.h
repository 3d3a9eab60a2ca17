#pragma once
// Custom properties of a room or a player: text keys to values, kept in insertion order. Small
// tables (tens of keys), so lookups are linear; big ones arrive only through FromEntries (the
// decoder), which stays near-linear. Copying into an existing table reuses its storage: entries
// cleared or erased stay behind the live ones as spares, keeping their strings for later keys and
// texts, so a table rewritten in steady use allocates nothing.

#include <cstddef>
#include <initializer_list>
#include <span>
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
  PropertyTable(const PropertyTable& o);
  PropertyTable(PropertyTable&& o) noexcept;
  PropertyTable& operator=(const PropertyTable& o);
  PropertyTable& operator=(PropertyTable&& o) noexcept;
  PropertyTable(std::initializer_list<std::pair<std::string_view, Value>> entries);
  // The table that setting `entries` one by one would make (a repeated key keeps its first place
  // and its last value), in O(n log n) instead of the O(n^2) of repeated Set.
  static PropertyTable FromEntries(std::vector<Entry> entries);

  // Null when the key is absent.
  const Value* Find(std::string_view key) const;
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  // The value, or a none value when absent.
  const Value& Get(std::string_view key) const;
  void Set(std::string_view key, const Value& value);
  void Set(std::string_view key, Value&& value);
  // Sets a text value in place, reusing the storage of the text it replaces.
  void SetText(std::string_view key, std::string_view text);
  bool Erase(std::string_view key);
  // Applies `changes`: a none value removes its key, anything else sets it.
  void Merge(const PropertyTable& changes);
  // True when every key of `expected` holds that value here; a none value expects the key absent.
  bool Matches(const PropertyTable& expected) const;

  void Clear() { size_ = 0; }
  bool empty() const { return size_ == 0; }
  size_t size() const { return size_; }
  std::span<const Entry> entries() const { return {entries_.data(), size_}; }
  const Entry* begin() const { return entries_.data(); }
  const Entry* end() const { return entries_.data() + size_; }

  bool operator==(const PropertyTable& o) const;
  friend void swap(PropertyTable& a, PropertyTable& b) noexcept {
    a.entries_.swap(b.entries_);
    std::swap(a.size_, b.size_);
  }
  std::string ToString() const;

 private:
  // The entry of `key` among the live ones, or null.
  Entry* FindEntry(std::string_view key);
  // A new live entry for `key` at the end, a spare when there is one (its value is stale).
  Entry& Append(std::string_view key);

  std::vector<Entry> entries_;  // the first size_ are live, the rest spares
  size_t size_ = 0;
};

}  // namespace platform::rooms
