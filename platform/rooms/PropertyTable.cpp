#include "platform/rooms/PropertyTable.h"

#include <algorithm>

namespace platform::rooms {

PropertyTable::PropertyTable(std::initializer_list<std::pair<std::string_view, Value>> entries) {
  for (const auto& [k, v] : entries) Set(k, v);
}

PropertyTable PropertyTable::FromEntries(std::vector<Entry> entries) {
  std::vector<size_t> order(entries.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return entries[a].key < entries[b].key; });
  std::vector<bool> dropped(entries.size(), false);
  for (size_t i = 1; i < order.size(); ++i) {
    if (entries[order[i]].key != entries[order[i - 1]].key) continue;
    std::swap(entries[order[i - 1]].value, entries[order[i]].value);  // the later value moves up
    dropped[order[i]] = true;
    order[i] = order[i - 1];  // the run keeps its first place
  }
  PropertyTable t;
  t.entries_.reserve(entries.size());
  for (size_t i = 0; i < entries.size(); ++i)
    if (!dropped[i]) t.entries_.push_back(std::move(entries[i]));
  return t;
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
