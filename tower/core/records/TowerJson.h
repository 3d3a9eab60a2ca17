#pragma once
// Small readers shared by the tower's stored forms: tolerant reads (absent or mistyped members
// give the fallback) and numbers written whole when they are whole.

#include <string>
#include <string_view>

#include "platform/data/Json.h"

namespace brisora {

class TowerJson {
 public:
  using Json = platform::data::OrderedJson;

  static int Int(const Json& o, std::string_view key, int fallback = 0);
  static double Number(const Json& o, std::string_view key, double fallback = 0);
  static bool Bool(const Json& o, std::string_view key, bool fallback = false);
  static std::string Text(const Json& o, std::string_view key, std::string_view fallback = {});
  // The member, or null when absent (readers treat null as empty).
  static const Json& Member(const Json& o, std::string_view key);
  static Json Whole(double v);
  // Parses text; a malformed text is null.
  static Json Parse(std::string_view text);
};

}  // namespace brisora
