#pragma once
// The quest texts' markers ("&x", "&y") replaced by their figures.

#include <string>
#include <string_view>

namespace brisora {

struct QuestText {
  static std::string Replace(std::string text, std::string_view marker, const std::string& with) {
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + with.size()))
      text.replace(at, marker.size(), with);
    return text;
  }
};

}  // namespace brisora
