#pragma once
// An immutable copy of the value at a database path, as read or delivered to a listener. An absent
// node gives a snapshot that does not exist (null value). Integer keys 0..n-1 come back as a JSON
// array; Children() of an array are its non-null elements keyed "0", "1", ...

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cloud/CloudTypes.h"

namespace platform::cloud {

class DataSnapshot {
 public:
  DataSnapshot() = default;  // absent, no key
  DataSnapshot(std::string key, std::shared_ptr<const OrderedJson> value);

  bool Exists() const { return !node().is_null(); }
  // The last key of the path ("" for the root).
  const std::string& Key() const { return key_; }
  // The value (null when absent). Numbers keep their JSON type; readers truncate as they need.
  const OrderedJson& Value() const { return node(); }
  // The value as compact JSON text (a text comes back quoted); "" when absent.
  std::string GetRawJsonValue() const;

  bool HasChildren() const { return ChildrenCount() > 0; }
  size_t ChildrenCount() const;
  std::vector<DataSnapshot> Children() const;
  // The snapshot at `path` below this one ("a/b"); absent for a missing node or an invalid path.
  DataSnapshot Child(std::string_view path) const;
  bool HasChild(std::string_view path) const { return Child(path).Exists(); }

 private:
  DataSnapshot(std::string key, std::shared_ptr<const OrderedJson> root, const OrderedJson* node);
  const OrderedJson& node() const;

  std::string key_;
  std::shared_ptr<const OrderedJson> root_;  // keeps `node_` alive
  const OrderedJson* node_ = nullptr;
};

// One delivery to a value listener: the current value, or an error instead.
struct ValueChangedEvent {
  DataSnapshot snapshot;
  std::optional<CloudError> databaseError;  // set when the delivery carries an error
};

}  // namespace platform::cloud
