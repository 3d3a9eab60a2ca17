#pragma once
// JSON records: field names in declaration order on write, tolerant reads.
//
//   struct CharacterData { std::string name; int heart = 10; SkinType skinIdx = SkinType::A; };
//   BRISORA_RECORD(CharacterData, name, heart, skinIdx)   // after the struct, in ITS namespace
//
//   std::string text = JsonWrite(c);                       // {"name":"","heart":10,"skinIdx":0}
//   Result<CharacterData> r = JsonRead<CharacterData>(text);
//
// The macro defines to_json/from_json for nlohmann (found by argument-dependent lookup, so it
// must stand in the namespace of the record, or for a nested record in the innermost namespace
// that holds it: `BRISORA_RECORD(Outer::Inner, ...)`). Up to 256 fields.
// BRISORA_RECORD_DERIVED(Type, Base, fields...) writes the base's fields first, like the engine.
//
// Reading follows JsonField's record rule: an absent member, a null, or a member of the wrong
// type keeps the field's current (default) value; unknown members are ignored. Writing: enums as
// integers; an empty std::optional is left out (present "" stays distinct from absent); maps of
// string keys become objects; floats are written by their shortest text (0.1f as 0.1).
// Supported field types: bool, integers, floats, enums, std::string, nested records,
// std::vector, std::array, std::optional, std::map / std::unordered_map with std::string keys,
// raw nlohmann json values, and anything else nlohmann converts (read through a guarded get).

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/data/JsonField.h"
#include "platform/data/Result.h"

namespace platform::data {

using OrderedJson = nlohmann::ordered_json;

// Parses `text`; malformed text, invalid UTF-8 or nesting deeper than 512 levels is an error.
Result<OrderedJson> JsonParse(std::string_view text);
// As JsonParse, and a root that is not an object is an error too.
Result<OrderedJson> JsonParseObject(std::string_view text);
// Compact (no spaces or line breaks) or pretty (4-space indent). Invalid UTF-8 in strings is
// written as U+FFFD; never throws.
std::string JsonDump(const OrderedJson& j, bool pretty = false);
// Appends a member that `object` does not hold yet, without the search of an ordered insert
// (building a big object stays linear). `object` becomes an object if it is not one.
void JsonAppendNew(OrderedJson& object, std::string key, OrderedJson value);

template <class T>
OrderedJson ToJson(const T& value) {
  OrderedJson j;
  JsonField::WriteValue(j, value);
  return j;
}

// `j` read tolerantly into a default T (a mismatching root gives the default T).
template <class T>
T FromJson(const OrderedJson& j) {
  T out{};
  JsonField::ReadValue(j, out);
  return out;
}

template <class T>
std::string JsonWrite(const T& value, bool pretty = false) {
  return JsonDump(ToJson(value), pretty);
}

// Parses `text` as a T. Malformed JSON, or a root of the wrong kind (an array where a record is
// expected), is an error value; member-level mismatches keep defaults as described above.
template <class T>
Result<T> JsonRead(std::string_view text) {
  Result<OrderedJson> parsed = JsonParse(text);
  if (!parsed.ok()) return Error{parsed.error()};
  T out{};
  if (!JsonField::ReadValue(parsed.value(), out))
    return Error{std::string("JSON root has the wrong type (") + parsed.value().type_name() + ")"};
  return out;
}

}  // namespace platform::data

// ---- the record macros ----

#define BRISORA_DETAIL_PARENS ()
#define BRISORA_DETAIL_EXPAND(...) \
  BRISORA_DETAIL_EXPAND4(BRISORA_DETAIL_EXPAND4(BRISORA_DETAIL_EXPAND4(BRISORA_DETAIL_EXPAND4(__VA_ARGS__))))
#define BRISORA_DETAIL_EXPAND4(...) \
  BRISORA_DETAIL_EXPAND3(BRISORA_DETAIL_EXPAND3(BRISORA_DETAIL_EXPAND3(BRISORA_DETAIL_EXPAND3(__VA_ARGS__))))
#define BRISORA_DETAIL_EXPAND3(...) \
  BRISORA_DETAIL_EXPAND2(BRISORA_DETAIL_EXPAND2(BRISORA_DETAIL_EXPAND2(BRISORA_DETAIL_EXPAND2(__VA_ARGS__))))
#define BRISORA_DETAIL_EXPAND2(...) \
  BRISORA_DETAIL_EXPAND1(BRISORA_DETAIL_EXPAND1(BRISORA_DETAIL_EXPAND1(BRISORA_DETAIL_EXPAND1(__VA_ARGS__))))
#define BRISORA_DETAIL_EXPAND1(...) __VA_ARGS__
#define BRISORA_DETAIL_FOR_EACH(m, ...) \
  __VA_OPT__(BRISORA_DETAIL_EXPAND(BRISORA_DETAIL_FOR_EACH_HELPER(m, __VA_ARGS__)))
#define BRISORA_DETAIL_FOR_EACH_HELPER(m, a1, ...) \
  m(a1) __VA_OPT__(BRISORA_DETAIL_FOR_EACH_AGAIN BRISORA_DETAIL_PARENS(m, __VA_ARGS__))
#define BRISORA_DETAIL_FOR_EACH_AGAIN() BRISORA_DETAIL_FOR_EACH_HELPER

#define BRISORA_DETAIL_WRITE_FIELD(f) ::platform::data::JsonField::Write(j, #f, v.f);
#define BRISORA_DETAIL_READ_FIELD(f) ::platform::data::JsonField::Read(j, #f, v.f);

#define BRISORA_DETAIL_RECORD(Type, WriteBase, ReadBase, ...)                                   \
  [[maybe_unused]] constexpr bool brisora_record_tag(const Type*) { return true; }            \
  template <::platform::data::JsonType BrisoraJson>                                  \
  void to_json(BrisoraJson& j, const Type& v) {                                               \
    j = BrisoraJson::object();                                                                \
    WriteBase BRISORA_DETAIL_FOR_EACH(BRISORA_DETAIL_WRITE_FIELD, __VA_ARGS__)                 \
  }                                                                                           \
  template <::platform::data::JsonType BrisoraJson>                                  \
  void from_json(const BrisoraJson& j, Type& v) {                                             \
    if (!j.is_object()) return;                                                               \
    ReadBase BRISORA_DETAIL_FOR_EACH(BRISORA_DETAIL_READ_FIELD, __VA_ARGS__)                   \
  }

#define BRISORA_RECORD(Type, ...) BRISORA_DETAIL_RECORD(Type, , , __VA_ARGS__)

#define BRISORA_RECORD_DERIVED(Type, Base, ...)                                             \
  BRISORA_DETAIL_RECORD(                                                                    \
      Type, ::platform::data::JsonField::WriteValue(j, static_cast<const Base&>(v));        \
      , ::platform::data::JsonField::ReadValue(j, static_cast<Base&>(v));, __VA_ARGS__)
