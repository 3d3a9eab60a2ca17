#pragma once
// Named members of JSON objects (nlohmann::json or ordered_json) read and written with every
// tolerance rule in one place; the record macros of Json.h and hand-written readers of stored or
// received JSON both go through it. Reads never throw and never overflow: an absent member, a null
// or a value of the wrong type leaves the target as it was (the state says which).

#include <array>
#include <cmath>
#include <cstddef>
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

namespace platform::data {

// An nlohmann JSON value type.
template <class J>
concept JsonType = nlohmann::detail::is_basic_json<J>::value;

// A type declared with BRISORA_RECORD, or by hand with brisora_record_tag, to_json and from_json
// (found by argument-dependent lookup).
template <class T>
concept JsonRecord = requires(const T* p) { brisora_record_tag(p); };

// What one member read found. Anything but Read leaves the target untouched.
enum class FieldState { Read, Absent, WrongType };  // Absent: no member, a null, or no object at all

// Two rules for numbers:
// - the record rule (ReadValue, Read, Get, Or, ReadList, and so every BRISORA_RECORD field): an
//   integer field takes a whole number that fits it (3.0 reads as 3; 3.5, 1e300 or -1 for an
//   unsigned field is a wrong type); a float field takes a finite number within its range.
// - the stored-number rule (ReadInt, GetInt, IntOr, IntOf, ReadFloat, FloatOr, FloatOf): any
//   number, truncated toward zero and held to the int range (1e300 reads as INT_MAX, -1e300 as
//   INT_MIN), floats held to +-FLT_MAX; a NaN is a wrong type.
// Other rules: a list reads element by element, an element of the wrong type becoming a default
// one; a fixed-size array reads as many elements as both hold, and the rest and any element of
// the wrong type keep their values; an empty std::optional is written as no member at all.
class JsonField {
 public:
  // ---- the record rule ----

  // `j` into `out` when its JSON type fits; false (and `out` untouched) when it does not.
  template <JsonType J, class T>
  static bool ReadValue(const J& j, T& out);
  template <JsonType J, class T>
  static void WriteValue(J& j, const T& v);

  template <JsonType J, class T>
  static FieldState Read(const J& obj, std::string_view name, T& out) {
    const J* m = Find(obj, name);
    if (!m) return FieldState::Absent;
    return ReadValue(*m, out) ? FieldState::Read : FieldState::WrongType;
  }
  // An empty std::optional leaves the member out (present "" stays distinct from absent).
  template <JsonType J, class T>
  static void Write(J& obj, std::string_view name, const T& v) {
    if constexpr (IsOptional<T>::value) {
      if (!v) return;
    }
    WriteValue(obj[name], v);
  }
  template <class T, JsonType J>
  static std::optional<T> Get(const J& obj, std::string_view name) {
    T v{};
    if (Read(obj, name, v) != FieldState::Read) return std::nullopt;
    return v;
  }
  template <JsonType J, class T>
  static T Or(const J& obj, std::string_view name, T fallback) {
    Read(obj, name, fallback);
    return fallback;
  }
  // The first `cap` elements of the array `name` replace `out`; more are dropped.
  template <JsonType J, class T>
  static FieldState ReadList(const J& obj, std::string_view name, std::vector<T>& out, std::size_t cap) {
    const J* m = Find(obj, name);
    if (!m) return FieldState::Absent;
    return ReadElements(*m, out, cap) ? FieldState::Read : FieldState::WrongType;
  }

  // ---- members by kind ----

  // The member `name`, or nullptr when `obj` is no object, has no such member or holds a null.
  template <JsonType J>
  static const J* Find(const J& obj, std::string_view name) {
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(name);
    return it == obj.end() || it->is_null() ? nullptr : &*it;
  }
  template <JsonType J>
  static const J* FindObject(const J& obj, std::string_view name) {
    const J* m = Find(obj, name);
    return m && m->is_object() ? m : nullptr;
  }
  template <JsonType J>
  static const J* FindArray(const J& obj, std::string_view name) {
    const J* m = Find(obj, name);
    return m && m->is_array() ? m : nullptr;
  }
  // Calls each(element) or each(element, index) for the first `cap` elements of the array `name`.
  template <JsonType J, class F>
  static FieldState ForEach(const J& obj, std::string_view name, std::size_t cap, F&& each) {
    const J* m = Find(obj, name);
    if (!m) return FieldState::Absent;
    if (!m->is_array()) return FieldState::WrongType;
    const std::size_t n = m->size() < cap ? m->size() : cap;
    for (std::size_t i = 0; i < n; ++i) {
      if constexpr (std::is_invocable_v<F&, const J&, std::size_t>) each((*m)[i], i);
      else each((*m)[i]);
    }
    return FieldState::Read;
  }

  // ---- the stored-number rule ----

  // `d` truncated toward zero and held to the int range; none for a NaN.
  static std::optional<int> TruncateToInt(double d);
  static int ClampToInt(std::int64_t i);
  // `d` held to +-FLT_MAX; none for a NaN.
  static std::optional<float> ClampToFloat(double d);

  template <JsonType J>
  static std::optional<int> IntOf(const J& v) {
    if (v.is_number_unsigned()) {
      const std::uint64_t u = v.template get<std::uint64_t>();
      return u > static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                              : static_cast<int>(u);
    }
    if (v.is_number_integer()) return ClampToInt(v.template get<std::int64_t>());
    if (v.is_number_float()) return TruncateToInt(v.template get<double>());
    return std::nullopt;
  }
  template <JsonType J>
  static std::optional<float> FloatOf(const J& v) {
    if (!v.is_number()) return std::nullopt;
    return ClampToFloat(v.template get<double>());
  }
  template <JsonType J>
  static FieldState ReadInt(const J& obj, std::string_view name, int& out) {
    return ReadBy(obj, name, out, [](const J& v) { return IntOf(v); });
  }
  template <JsonType J>
  static FieldState ReadFloat(const J& obj, std::string_view name, float& out) {
    return ReadBy(obj, name, out, [](const J& v) { return FloatOf(v); });
  }
  template <JsonType J>
  static std::optional<int> GetInt(const J& obj, std::string_view name) {
    const J* m = Find(obj, name);
    return m ? IntOf(*m) : std::nullopt;
  }
  template <JsonType J>
  static int IntOr(const J& obj, std::string_view name, int fallback) {
    ReadInt(obj, name, fallback);
    return fallback;
  }
  template <JsonType J>
  static float FloatOr(const J& obj, std::string_view name, float fallback) {
    ReadFloat(obj, name, fallback);
    return fallback;
  }

  // The double of the float's shortest decimal text (0.1f -> 0.1); non-finite -> 0.
  static double ShortestDouble(float f);

 private:
  template <class T>
  struct IsVector : std::false_type {};
  template <class T, class A>
  struct IsVector<std::vector<T, A>> : std::true_type {};

  template <class T>
  struct IsArray : std::false_type {};
  template <class T, std::size_t N>
  struct IsArray<std::array<T, N>> : std::true_type {};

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

  template <JsonType J, class T, class Convert>
  static FieldState ReadBy(const J& obj, std::string_view name, T& out, Convert convert) {
    const J* m = Find(obj, name);
    if (!m) return FieldState::Absent;
    std::optional<T> v = convert(*m);
    if (!v) return FieldState::WrongType;
    out = *v;
    return FieldState::Read;
  }

  template <JsonType J, class T>
  static bool ReadInteger(const J& j, T& out);
  template <JsonType J, class T>
  static bool ReadFloating(const J& j, T& out);

  template <JsonType J, class V>
  static bool ReadElements(const J& j, V& out, std::size_t cap) {
    if (!j.is_array()) return false;
    const std::size_t n = j.size() < cap ? j.size() : cap;
    V result;
    result.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
      typename V::value_type v{};
      ReadValue(j[i], v);  // an element of the wrong type stays default
      result.push_back(std::move(v));
    }
    out = std::move(result);
    return true;
  }

  template <JsonType J, class Range>
  static void WriteElements(J& j, const Range& items) {
    j = J::array();
    for (const auto& e : items) {
      J item;
      WriteValue(item, static_cast<const typename Range::value_type&>(e));
      j.push_back(std::move(item));
    }
  }
};

template <JsonType J, class T>
bool JsonField::ReadInteger(const J& j, T& out) {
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
  if (j.is_number_float()) {
    const double d = j.template get<double>();
    if (!std::isfinite(d) || d != std::trunc(d)) return false;
    // L::max() as a double may round up to 2^digits, which no longer fits: compare against that.
    if (d < static_cast<double>(L::min()) || d >= std::ldexp(1.0, L::digits)) return false;
    out = static_cast<T>(d);
    return true;
  }
  return false;
}

template <JsonType J, class T>
bool JsonField::ReadFloating(const J& j, T& out) {
  if (!j.is_number()) return false;
  const double d = j.template get<double>();
  if (!std::isfinite(d)) return false;
  if constexpr (sizeof(T) < sizeof(double)) {
    if (std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max())) return false;
  }
  out = static_cast<T>(d);
  return true;
}

template <JsonType J, class T>
bool JsonField::ReadValue(const J& j, T& out) {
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
    return ReadFloating(j, out);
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
    return ReadElements(j, out, std::numeric_limits<std::size_t>::max());
  } else if constexpr (IsArray<T>::value) {
    if (!j.is_array()) return false;
    const std::size_t n = j.size() < out.size() ? j.size() : out.size();
    for (std::size_t i = 0; i < n; ++i) ReadValue(j[i], out[i]);  // the rest keep their values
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
  } else if constexpr (JsonType<T>) {
    out = T(j);
    return true;
  } else if constexpr (JsonRecord<T>) {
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

template <JsonType J, class T>
void JsonField::WriteValue(J& j, const T& v) {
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
  } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
    WriteElements(j, v);
  } else if constexpr (IsStringMap<T>::value) {
    j = J::object();
    for (const auto& [k, e] : v) WriteValue(j[k], e);
  } else if constexpr (JsonType<T>) {
    j = J(v);
  } else if constexpr (JsonRecord<T>) {
    to_json(j, v);
  } else {
    j = v;
  }
}

}  // namespace platform::data
