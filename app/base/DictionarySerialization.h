/*
 * Converts a map to two lists and back, so that keys need not be JSON member names. Writing fills
 * the lists from target just before output; reading fills the lists first and then rebuilds target
 * from them. Between those moments the lists may be out of step with target, which is the real
 * content.
 */
#pragma once
// A dictionary that travels through the record serialiser as two parallel lists:
// {"keys":[...],"values":[...]}. Reading pairs up as many entries as the shorter list holds.

#include <map>
#include <vector>

#include "platform/data/Json.h"
#include "platform/data/JsonField.h"

namespace brisora {

template <class K, class V>
struct DictionarySerialization {
  std::vector<K> keys;
  std::vector<V> values;
  std::map<K, V> target;

  DictionarySerialization() = default;
  explicit DictionarySerialization(std::map<K, V> t) : target(std::move(t)) {}

  const std::map<K, V>& ToDictionary() const { return target; }

  static void GetLists(const std::map<K, V>& t, std::vector<K>& keyList, std::vector<V>& valueList) {
    keyList.clear();
    valueList.clear();
    for (const auto& [k, v] : t) {
      keyList.push_back(k);
      valueList.push_back(v);
    }
  }
  void OnBeforeSerialize() { GetLists(target, keys, values); }
  // Three keys with two values give two entries. A repeated key keeps its first value, because
  // emplace does not overwrite.
  void OnAfterDeserialize() {
    target.clear();
    const size_t n = std::min(keys.size(), values.size());
    for (size_t i = 0; i < n; ++i) target.emplace(keys[i], values[i]);
  }
};

template <class K, class V>
constexpr bool brisora_record_tag(const DictionarySerialization<K, V>*) {
  return true;
}
template <platform::data::JsonType J, class K, class V>
void to_json(J& j, const DictionarySerialization<K, V>& d) {
  // The source is const and OnBeforeSerialize rewrites the lists, so the work is done on a copy.
  DictionarySerialization<K, V> copy = d;
  copy.OnBeforeSerialize();
  j = J::object();
  platform::data::JsonField::Write(j, "keys", copy.keys);
  platform::data::JsonField::Write(j, "values", copy.values);
}
template <platform::data::JsonType J, class K, class V>
void from_json(const J& j, DictionarySerialization<K, V>& d) {
  // Anything but an object leaves d as it was.
  if (!j.is_object()) return;
  platform::data::JsonField::Read(j, "keys", d.keys);
  platform::data::JsonField::Read(j, "values", d.values);
  d.OnAfterDeserialize();
}

}  // namespace brisora
