#pragma once
// Arrays as JSON through a wrapper record {"Items":[...]}.

#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Json.h"
#include "platform/data/JsonField.h"

namespace brisora {

class JsonHelper {
 public:
  template <class T>
  struct Wrapper {
    std::vector<T> Items;
  };

  // With `addWrapper` the text is a bare array; otherwise already a wrapper object.
  template <class T>
  static platform::data::Result<std::vector<T>> FromJson(std::string_view json, bool addWrapper = false) {
    const std::string text = addWrapper ? "{\"Items\":" + std::string(json) + "}" : std::string(json);
    auto parsed = platform::data::JsonParse(text);
    if (!parsed.ok()) return platform::data::Error{parsed.error()};
    std::vector<T> items;
    if (parsed.value().is_object()) platform::data::JsonField::Read(parsed.value(), "Items", items);
    return items;
  }

  template <class T>
  static std::string ToJson(const std::vector<T>& items, bool prettyPrint = false) {
    platform::data::OrderedJson j = platform::data::OrderedJson::object();
    platform::data::JsonField::Write(j, "Items", items);
    return platform::data::JsonDump(j, prettyPrint);
  }
};

}  // namespace brisora
