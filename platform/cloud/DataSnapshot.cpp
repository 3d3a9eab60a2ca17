/*
 * Reads a JSON tree through light views: a snapshot shares ownership of the whole root and points
 * at one node in it, so Children and Child copy no JSON and their results outlive the parent
 * snapshot. Null and missing count as the same thing, with node() putting a shared null in place
 * of a missing pointer. Objects and arrays are walked alike, array positions serving as keys.
 */
#include "platform/cloud/DataSnapshot.h"

#include "platform/cloud/KeyPath.h"
#include "platform/data/Json.h"

namespace platform::cloud {

namespace {

const OrderedJson& NullJson() {
  static const OrderedJson kNull;
  return kNull;
}

// The member or element `key` of `j`; null pointer when absent or null.
const OrderedJson* Member(const OrderedJson& j, const std::string& key) {
  if (j.is_object()) {
    auto it = j.find(key);
    return it != j.end() && !it->is_null() ? &*it : nullptr;
  }
  long long index = 0;
  // IsIndexKey fills `index`, so it has to run before the range check; "2" on a three-element
  // array gives the last element.
  if (j.is_array() && KeyPath::IsIndexKey(key, &index) && static_cast<size_t>(index) < j.size() &&
      !j[static_cast<size_t>(index)].is_null())
    return &j[static_cast<size_t>(index)];
  return nullptr;
}

}  // namespace

DataSnapshot::DataSnapshot(std::string key, std::shared_ptr<const OrderedJson> value)
    : key_(std::move(key)), root_(std::move(value)), node_(root_.get()) {}

DataSnapshot::DataSnapshot(std::string key, std::shared_ptr<const OrderedJson> root,
                           const OrderedJson* node)
    : key_(std::move(key)), root_(std::move(root)), node_(node) {}

const OrderedJson& DataSnapshot::node() const { return node_ ? *node_ : NullJson(); }

std::string DataSnapshot::GetRawJsonValue() const {
  return Exists() ? platform::data::JsonDump(node()) : std::string();
}

size_t DataSnapshot::ChildrenCount() const {
  const OrderedJson& n = node();
  if (!n.is_structured()) return 0;
  size_t count = 0;
  // [null, 7] counts one child, which Children() lists under the key "1".
  for (const auto& child : n) count += !child.is_null();
  return count;
}

std::vector<DataSnapshot> DataSnapshot::Children() const {
  std::vector<DataSnapshot> out;
  const OrderedJson& n = node();
  if (n.is_object()) {
    for (const auto& [key, child] : n.items())
      if (!child.is_null()) out.push_back(DataSnapshot(key, root_, &child));
  } else if (n.is_array()) {
    for (size_t i = 0; i < n.size(); ++i)
      if (!n[i].is_null()) out.push_back(DataSnapshot(std::to_string(i), root_, &n[i]));
  }
  return out;
}

DataSnapshot DataSnapshot::Child(std::string_view path) const {
  auto parsed = KeyPath::Parse(path);
  // A bad or empty path gives a snapshot without a key, while a missing node below still gets the
  // last key of the path.
  if (!parsed.ok() || parsed->IsRoot()) return DataSnapshot();
  const OrderedJson* at = &node();
  for (const auto& key : parsed->keys()) {
    at = Member(*at, key);
    if (!at) return DataSnapshot(std::string(parsed->Key()), nullptr);
  }
  return DataSnapshot(std::string(parsed->Key()), root_, at);
}

}  // namespace platform::cloud
