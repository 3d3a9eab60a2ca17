#pragma once
// The game's list wrapper {"data":[...]} (see platform::data::JsonArrayData for Read/Write).

#include <string_view>
#include <vector>

#include "platform/data/JsonArrayData.h"
#include "platform/data/Resources.h"

namespace brisora {

template <class T>
struct JsonArrayData : platform::data::JsonArrayData<T> {
  // Loads the text resource at `path` as a wrapper of T; keeps and returns its elements (empty when
  // the resource is missing or unreadable).
  std::vector<T>& GetResourceJsonData(std::string_view path) {
    this->data.clear();
    if (auto text = platform::data::Resources::Instance().LoadText(path)) {
      if (auto items = platform::data::JsonArrayData<T>::Read(*text); items.ok()) this->data = std::move(items.value());
    }
    return this->data;
  }
};

}  // namespace brisora
