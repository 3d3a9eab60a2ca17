#pragma once
// The list wrapper {"data":[...]} through which every list of the game travels as JSON text
// (stored settings, remote calls, database text fields, resource tables).
//
//   std::string text = JsonArrayData<int>::Write({3, 7, 12});        // {"data":[3,7,12]}
//   Result<std::vector<ItemData>> items = JsonArrayData<ItemData>::Read(text);
//
// Reading: malformed JSON or a root that is not an object is an error; a missing or null "data"
// is an empty list; a "data" that is not an array is an error. Elements read tolerantly.

#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Json.h"

namespace platform::data {

template <class T>
struct JsonArrayData {
  std::vector<T> data;

  static std::string Write(const std::vector<T>& items, bool pretty = false) {
    OrderedJson j = OrderedJson::object();
    JsonField::WriteValue(j["data"], items);
    return JsonDump(j, pretty);
  }

  static Result<std::vector<T>> Read(std::string_view text) {
    Result<OrderedJson> parsed = JsonParse(text);
    if (!parsed.ok()) return Error{parsed.error()};
    const OrderedJson& root = parsed.value();
    if (!root.is_object()) return Error{std::string("list wrapper is not an object (") + root.type_name() + ")"};
    std::vector<T> items;
    auto it = root.find("data");
    if (it == root.end() || it->is_null()) return items;
    if (!JsonField::ReadValue(*it, items))
      return Error{std::string("list wrapper's \"data\" is not an array (") + it->type_name() + ")"};
    return items;
  }
};

template <class T>
constexpr bool brisora_record_tag(const JsonArrayData<T>*) {
  return true;
}
template <JsonType J, class T>
void to_json(J& j, const JsonArrayData<T>& v) {
  j = J::object();
  JsonField::Write(j, "data", v.data);
}
template <JsonType J, class T>
void from_json(const J& j, JsonArrayData<T>& v) {
  JsonField::Read(j, "data", v.data);
}

}  // namespace platform::data
