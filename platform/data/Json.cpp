#include "platform/data/Json.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <vector>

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

// Builds the parsed value as nlohmann's own DOM parser does, but appends object members without
// searching (its ordered objects search on every insert, which is quadratic in their size).
// Duplicate keys are resolved once per object: the first position keeps the last value.
class LinearBuilder {
 public:
  using Object = OrderedJson::object_t;

  bool null() { return Put(nullptr); }
  bool boolean(bool v) { return Put(v); }
  bool number_integer(OrderedJson::number_integer_t v) { return Put(v); }
  bool number_unsigned(OrderedJson::number_unsigned_t v) { return Put(v); }
  bool number_float(OrderedJson::number_float_t v, const std::string&) { return Put(v); }
  bool string(std::string& v) { return Put(std::move(v)); }
  bool binary(OrderedJson::binary_t& v) { return Put(OrderedJson::binary(std::move(v))); }
  bool start_object(std::size_t) {
    stack_.push_back(Place(OrderedJson::object()));
    return true;
  }
  bool key(std::string& k) {
    Object& members = stack_.back()->get_ref<Object&>();
    members.emplace_back(std::move(k), nullptr);
    member_ = &members.back().second;
    return true;
  }
  bool end_object() {
    DropDuplicates(stack_.back()->get_ref<Object&>());
    stack_.pop_back();
    return true;
  }
  bool start_array(std::size_t) {
    stack_.push_back(Place(OrderedJson::array()));
    return true;
  }
  bool end_array() {
    stack_.pop_back();
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
    error_ = e.what();
    return false;
  }

  const std::string& error() const { return error_; }
  OrderedJson Take() { return std::move(root_); }

 private:
  template <class V>
  bool Put(V&& v) {
    Place(OrderedJson(std::forward<V>(v)));
    return true;
  }
  // Puts `v` where the next value goes; gives where it went.
  OrderedJson* Place(OrderedJson v) {
    if (stack_.empty()) {
      root_ = std::move(v);
      return &root_;
    }
    OrderedJson& top = *stack_.back();
    if (top.is_array()) {
      top.get_ref<OrderedJson::array_t&>().push_back(std::move(v));
      return &top.get_ref<OrderedJson::array_t&>().back();
    }
    *member_ = std::move(v);
    return member_;
  }
  static void DropDuplicates(Object& object) {
    Object::Container& members = object;  // plain indexing (the map's own operator[] takes keys)
    if (members.size() < 2) return;
    std::vector<size_t> order(members.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return members[a].first < members[b].first; });
    std::vector<bool> dropped(members.size(), false);
    bool any = false;
    for (size_t i = 1; i < order.size(); ++i) {
      if (members[order[i]].first != members[order[i - 1]].first) continue;
      members[order[i - 1]].second.swap(members[order[i]].second);  // the later value moves up
      dropped[order[i]] = true;
      order[i] = order[i - 1];  // the run keeps its first position
      any = true;
    }
    if (!any) return;
    Object kept;
    kept.reserve(members.size());
    for (size_t i = 0; i < members.size(); ++i)
      if (!dropped[i]) kept.emplace_back(members[i].first, std::move(members[i].second));
    object.swap(kept);
  }

  OrderedJson root_;
  std::vector<OrderedJson*> stack_;
  OrderedJson* member_ = nullptr;
  std::string error_;
};

}  // namespace

Result<OrderedJson> JsonParse(std::string_view text) {
  if (NestingDepth(text) > kMaxDepth)
    return Error{"JSON nested deeper than " + std::to_string(kMaxDepth) + " levels"};
  LinearBuilder builder;
  try {
    if (!OrderedJson::sax_parse(text.begin(), text.end(), &builder)) return Error{builder.error()};
  } catch (const std::exception& e) {
    return Error{e.what()};
  }
  return builder.Take();
}

void JsonAppendNew(OrderedJson& object, std::string key, OrderedJson value) {
  if (!object.is_object()) object = OrderedJson::object();
  object.get_ref<OrderedJson::object_t&>().emplace_back(std::move(key), std::move(value));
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
