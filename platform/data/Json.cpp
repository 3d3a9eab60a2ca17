#include "platform/data/Json.h"

namespace platform::data {

namespace {

constexpr int kMaxDepth = 512;

// The deepest nesting of arrays and objects in `text` (strings skipped), stopping early once
// it passes kMaxDepth. nlohmann parses iteratively, but writing a value out recurses.
int NestingDepth(std::string_view text) {
  int depth = 0, deepest = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') inString = true;
    else if (c == '[' || c == '{') {
      if (++depth > deepest) deepest = depth;
      if (deepest > kMaxDepth) break;
    } else if (c == ']' || c == '}') --depth;
  }
  return deepest;
}

}  // namespace

Result<OrderedJson> JsonParse(std::string_view text) {
  if (NestingDepth(text) > kMaxDepth)
    return Error{"JSON nested deeper than " + std::to_string(kMaxDepth) + " levels"};
  try {
    return OrderedJson::parse(text.begin(), text.end());
  } catch (const std::exception& e) {
    return Error{e.what()};
  }
}

Result<OrderedJson> JsonParseObject(std::string_view text) {
  Result<OrderedJson> parsed = JsonParse(text);
  if (parsed.ok() && !parsed->is_object())
    return Error{std::string("JSON root is not an object (") + parsed->type_name() + ")"};
  return parsed;
}

std::string JsonDump(const OrderedJson& j, bool pretty) {
  try {
    return j.dump(pretty ? 4 : -1, ' ', false, OrderedJson::error_handler_t::replace);
  } catch (const std::exception&) {
    return "null";  // not reached with the replace handler; kept so that nothing escapes
  }
}

}  // namespace platform::data
