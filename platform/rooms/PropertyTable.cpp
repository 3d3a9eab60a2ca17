#include "platform/rooms/PropertyTable.h"

#include <algorithm>

namespace platform::rooms {

PropertyTable::PropertyTable(std::initializer_list<std::pair<std::string_view, Value>> entries) {
  for (const auto& [k, v] : entries) Set(k, v);
}

const Value* PropertyTable::Find(std::string_view key) const {
  for (const Entry& e : entries_)
    if (e.key == key) return &e.value;
  return nullptr;
}

const Value& PropertyTable::Get(std::string_view key) const {
  static const Value kNone;
  const Value* v = Find(key);
  return v ? *v : kNone;
}

void PropertyTable::Set(std::string_view key, Value value) {
  for (Entry& e : entries_)
    if (e.key == key) {
      e.value = std::move(value);
      return;
    }
  entries_.push_back({std::string(key), std::move(value)});
}

bool PropertyTable::Erase(std::string_view key) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == key; });
  if (it == entries_.end()) return false;
  entries_.erase(it);
  return true;
}

void PropertyTable::Merge(const PropertyTable& changes) {
  for (const Entry& e : changes.entries_) {
    if (e.value.isNone())
      Erase(e.key);
    else
      Set(e.key, e.value);
  }
}

bool PropertyTable::Matches(const PropertyTable& expected) const {
  for (const Entry& e : expected.entries_) {
    const Value* held = Find(e.key);
    if (e.value.isNone() ? held != nullptr : (!held || !(*held == e.value))) return false;
  }
  return true;
}

std::string PropertyTable::ToString() const {
  std::string out = "{";
  for (const Entry& e : entries_) {
    if (out.size() > 1) out += ", ";
    out += e.key + ": " + e.value.ToString();
  }
  return out + "}";
}

}  // namespace platform::rooms
