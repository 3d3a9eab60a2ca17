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
// Reading: an absent member, a null, or a member of the wrong type keeps the field's current
// (default) value; unknown members are ignored. Writing: enums as integers; an empty
// std::optional is left out (present "" stays distinct from absent); maps of string keys become
// objects; floats are written by their shortest text (0.1f as 0.1).
// Supported field types: bool, integers, floats, enums, std::string, nested records,
// std::vector, std::optional, std::map / std::unordered_map with std::string keys, raw
// nlohmann json values, and anything else nlohmann converts (read through a guarded get).

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/data/Result.h"

namespace platform::data {

using OrderedJson = nlohmann::ordered_json;

// Parses `text`; malformed text, invalid UTF-8 or nesting deeper than 512 levels is an error.
Result<OrderedJson> JsonParse(std::string_view text);
// Compact (no spaces or line breaks) or pretty (4-space indent). Invalid UTF-8 in strings is
// written as U+FFFD; never throws.
std::string JsonDump(const OrderedJson& j, bool pretty = false);
// Appends a member that `object` does not hold yet, without the search of an ordered insert
// (building a big object stays linear). `object` becomes an object if it is not one.
void JsonAppendNew(OrderedJson& object, std::string key, OrderedJson value);

namespace detail {

// The double of the float's shortest decimal text (0.1f -> 0.1); non-finite -> 0.
double ShortestDouble(float f);

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsStringMap : std::false_type {};
template <class V, class C, class A>
struct IsStringMap<std::map<std::string, V, C, A>> : std::true_type {};
template <class V, class H, class E, class A>
struct IsStringMap<std::unordered_map<std::string, V, H, E, A>> : std::true_type {};

template <class T>
concept BasicJson = nlohmann::detail::is_basic_json<T>::value;

// Records declare themselves with brisora_record_tag (found by argument-dependent lookup).
template <class T>
concept Record = requires(const T* p) { brisora_record_tag(p); };

template <class J, class T>
bool ReadInteger(const J& j, T& out) {
  using L = std::numeric_limits<T>;
  if (j.is_number_unsigned()) {
    const std::uint64_t u = j.template get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(L::max())) return false;
    out = static_cast<T>(u);
    return true;
  }
  if (j.is_number_integer()) {
    const std::int64_t i = j.template get<std::int64_t>();
    if constexpr (std::is_signed_v<T>) {
      if (i < static_cast<std::int64_t>(L::min()) || i > static_cast<std::int64_t>(L::max())) return false;
    } else {
      if (i < 0 || static_cast<std::uint64_t>(i) > static_cast<std::uint64_t>(L::max())) return false;
    }
    out = static_cast<T>(i);
    return true;
  }
  if (j.is_number_float()) {  // 3.0 reads as 3; 3.5 or out of range keeps the default
    const double d = j.template get<double>();
    if (!std::isfinite(d) || d != std::trunc(d)) return false;
    if (d < static_cast<double>(L::min()) || d > static_cast<double>(L::max())) return false;
    out = static_cast<T>(d);
    return true;
  }
  return false;
}

// Reads `j` into `out` when its JSON type fits; gives false (and leaves `out`) when it does not.
// Never throws.
template <class J, class T>
bool ReadValue(const J& j, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) return false;
    out = j.template get<bool>();
    return true;
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> u{};
    if (!ReadInteger(j, u)) return false;
    out = static_cast<T>(u);
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    return ReadInteger(j, out);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!j.is_number()) return false;
    out = static_cast<T>(j.template get<double>());
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) return false;
    out = j.template get_ref<const std::string&>();
    return true;
  } else if constexpr (IsOptional<T>::value) {
    if (j.is_null()) {
      out.reset();
      return true;
    }
    typename T::value_type v{};
    if (!ReadValue(j, v)) return false;
    out = std::move(v);
    return true;
  } else if constexpr (IsVector<T>::value) {
    if (!j.is_array()) return false;
    T result;
    result.reserve(j.size());
    for (const auto& e : j) {
      typename T::value_type v{};
      ReadValue(e, v);  // an element of the wrong type stays default
      result.push_back(std::move(v));
    }
    out = std::move(result);
    return true;
  } else if constexpr (IsStringMap<T>::value) {
    if (!j.is_object()) return false;
    T result;
    for (auto it = j.begin(); it != j.end(); ++it) {
      typename T::mapped_type v{};
      ReadValue(it.value(), v);
      result.insert_or_assign(it.key(), std::move(v));
    }
    out = std::move(result);
    return true;
  } else if constexpr (BasicJson<T>) {
    out = T(j);
    return true;
  } else if constexpr (Record<T>) {
    if (!j.is_object()) return false;
    from_json(j, out);
    return true;
  } else {
    try {
      T v = j.template get<T>();
      out = std::move(v);
      return true;
    } catch (const std::exception&) {
      return false;
    }
  }
}

template <class J, class T>
void WriteValue(J& j, const T& v) {
  if constexpr (std::is_same_v<T, bool>) {
    j = v;
  } else if constexpr (std::is_enum_v<T>) {
    j = static_cast<std::underlying_type_t<T>>(v);
  } else if constexpr (std::is_same_v<T, float>) {
    j = ShortestDouble(v);
  } else if constexpr (std::is_arithmetic_v<T>) {
    j = v;
  } else if constexpr (std::is_same_v<T, std::string>) {
    j = v;
  } else if constexpr (IsOptional<T>::value) {
    if (v) WriteValue(j, *v);
    else j = nullptr;
  } else if constexpr (IsVector<T>::value) {
    j = J::array();
    for (const auto& e : v) {
      J item;
      WriteValue(item, static_cast<const typename T::value_type&>(e));
      j.push_back(std::move(item));
    }
  } else if constexpr (IsStringMap<T>::value) {
    j = J::object();
    for (const auto& [k, e] : v) WriteValue(j[k], e);
  } else if constexpr (BasicJson<T>) {
    j = J(v);
  } else if constexpr (Record<T>) {
    to_json(j, v);
  } else {
    j = v;
  }
}

template <class J, class T>
void WriteField(J& j, const char* name, const T& v) {
  if constexpr (IsOptional<T>::value) {
    if (!v) return;  // absent stays absent
  }
  WriteValue(j[name], v);
}

template <class J, class T>
void ReadField(const J& j, const char* name, T& v) {
  auto it = j.find(name);
  if (it == j.end() || it->is_null()) return;
  ReadValue(*it, v);
}

}  // namespace detail

template <class T>
OrderedJson ToJson(const T& value) {
  OrderedJson j;
  detail::WriteValue(j, value);
  return j;
}

// `j` read tolerantly into a default T (a mismatching root gives the default T).
template <class T>
T FromJson(const OrderedJson& j) {
  T out{};
  detail::ReadValue(j, out);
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
  if (!detail::ReadValue(parsed.value(), out))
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

#define BRISORA_DETAIL_WRITE_FIELD(f) ::platform::data::detail::WriteField(j, #f, v.f);
#define BRISORA_DETAIL_READ_FIELD(f) ::platform::data::detail::ReadField(j, #f, v.f);

#define BRISORA_DETAIL_RECORD(Type, WriteBase, ReadBase, ...)                                   \
  [[maybe_unused]] constexpr bool brisora_record_tag(const Type*) { return true; }            \
  template <::platform::data::detail::BasicJson BrisoraJson>                                  \
  void to_json(BrisoraJson& j, const Type& v) {                                               \
    j = BrisoraJson::object();                                                                \
    WriteBase BRISORA_DETAIL_FOR_EACH(BRISORA_DETAIL_WRITE_FIELD, __VA_ARGS__)                 \
  }                                                                                           \
  template <::platform::data::detail::BasicJson BrisoraJson>                                  \
  void from_json(const BrisoraJson& j, Type& v) {                                             \
    if (!j.is_object()) return;                                                               \
    ReadBase BRISORA_DETAIL_FOR_EACH(BRISORA_DETAIL_READ_FIELD, __VA_ARGS__)                   \
  }

#define BRISORA_RECORD(Type, ...) BRISORA_DETAIL_RECORD(Type, , , __VA_ARGS__)

#define BRISORA_RECORD_DERIVED(Type, Base, ...)                                             \
  BRISORA_DETAIL_RECORD(                                                                    \
      Type, ::platform::data::detail::WriteValue(j, static_cast<const Base&>(v));           \
      , ::platform::data::detail::ReadValue(j, static_cast<Base&>(v));, __VA_ARGS__)
