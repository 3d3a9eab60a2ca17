#include "platform/rooms/PropertyTable.h"

#include <algorithm>

namespace platform::rooms {

namespace {
// Empty storage with room for a short key or text (two numbers), as AssignKeepingRoom gives.
std::string Room() {
  std::string s;
  s.reserve(31);
  return s;
}
// A reused entry's key takes that room with its first key, short or not: a kept table (a message
// slot's) sees other and other keys come through its entries.
void AssignKey(std::string& to, std::string_view key) {
  if (to.capacity() < 31) to.reserve(std::max<size_t>(key.size(), 31));
  AssignKeepingRoom(to, key);
}
}  // namespace

PropertyTable::PropertyTable(const PropertyTable& o) : entries_(o.begin(), o.end()), size_(o.size_) {}

PropertyTable::PropertyTable(PropertyTable&& o) noexcept : entries_(std::move(o.entries_)), size_(o.size_) {
  o.entries_.clear();
  o.size_ = 0;
}

PropertyTable& PropertyTable::operator=(const PropertyTable& o) {
  if (this == &o) return *this;
  const size_t reused = std::min(o.size_, entries_.size());
  for (size_t i = 0; i < reused; ++i) {
    AssignKey(entries_[i].key, o.entries_[i].key);
    entries_[i].value = o.entries_[i].value;
  }
  // A table copied into again and again (a message slot) grows its entries with room, so the first
  // long key or text that later comes through them needs no storage of its own.
  for (size_t i = reused; i < o.size_; ++i) {
    Entry& e = entries_.emplace_back(Entry{Room(), Value(Room())});
    AssignKeepingRoom(e.key, o.entries_[i].key);
    e.value = o.entries_[i].value;
  }
  size_ = o.size_;
  return *this;
}

PropertyTable& PropertyTable::operator=(PropertyTable&& o) noexcept {
  if (this == &o) return *this;
  entries_ = std::move(o.entries_);
  size_ = o.size_;
  o.entries_.clear();
  o.size_ = 0;
  return *this;
}

bool PropertyTable::operator==(const PropertyTable& o) const { return std::equal(begin(), end(), o.begin(), o.end()); }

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
  t.size_ = t.entries_.size();
  return t;
}

const Value* PropertyTable::Find(std::string_view key) const {
  for (const Entry& e : *this)
    if (e.key == key) return &e.value;
  return nullptr;
}

PropertyTable::Entry* PropertyTable::FindEntry(std::string_view key) {
  for (size_t i = 0; i < size_; ++i)
    if (entries_[i].key == key) return &entries_[i];
  return nullptr;
}

PropertyTable::Entry& PropertyTable::Append(std::string_view key) {
  const bool reused = size_ < entries_.size();
  if (!reused) entries_.emplace_back();
  Entry& e = entries_[size_++];
  // A reused entry (a kept table's) keeps room for other keys; a new one takes what its key needs.
  reused ? AssignKey(e.key, key) : AssignKeepingRoom(e.key, key);
  return e;
}

const Value& PropertyTable::Get(std::string_view key) const {
  static const Value kNone;
  const Value* v = Find(key);
  return v ? *v : kNone;
}

void PropertyTable::Set(std::string_view key, const Value& value) {
  Entry* e = FindEntry(key);
  (e ? *e : Append(key)).value = value;
}

void PropertyTable::Set(std::string_view key, Value&& value) {
  Entry* e = FindEntry(key);
  (e ? *e : Append(key)).value = std::move(value);
}

void PropertyTable::SetText(std::string_view key, std::string_view text) {
  Entry* e = FindEntry(key);
  if (!e) {
    // Texts set in place are rewritten: a new entry comes with room (see operator=).
    if (size_ == entries_.size()) entries_.push_back(Entry{Room(), Value(Room())});
    e = &Append(key);
  }
  e->value.AssignText(text);
}

bool PropertyTable::Erase(std::string_view key) {
  Entry* e = FindEntry(key);
  if (!e) return false;
  // The erased entry moves behind the live ones, which keep their order.
  std::rotate(entries_.begin() + (e - entries_.data()), entries_.begin() + (e - entries_.data()) + 1,
              entries_.begin() + static_cast<std::ptrdiff_t>(size_));
  --size_;
  return true;
}

void PropertyTable::Merge(const PropertyTable& changes) {
  for (const Entry& e : changes) {
    if (e.value.isNone()) {
      Erase(e.key);
    } else if (Entry* kept = FindEntry(e.key)) {
      kept->value = e.value;
    } else {
      // A table merged into is kept: a new entry comes with room (see operator=).
      if (size_ == entries_.size()) entries_.push_back(Entry{Room(), Value(Room())});
      Append(e.key).value = e.value;
    }
  }
}

bool PropertyTable::Matches(const PropertyTable& expected) const {
  for (const Entry& e : expected) {
    const Value* held = Find(e.key);
    if (e.value.isNone() ? held != nullptr : (!held || !(*held == e.value))) return false;
  }
  return true;
}

std::string PropertyTable::ToString() const {
  std::string out = "{";
  for (const Entry& e : *this) {
    if (out.size() > 1) out += ", ";
    out += e.key + ": " + e.value.ToString();
  }
  return out + "}";
}

}  // namespace platform::rooms
