/*
 * Checks how single JSON members are read into C++ values when they are missing, null, of the
 * wrong type or out of range. Two families of readers run side by side: Read for record fields
 * accepts only what fits the type, while ReadInt, IntOr and FloatOr cut fractions off or saturate.
 * FieldState tells an absent member from one of the wrong type, and a reader that refuses leaves
 * its target or fallback as it was. The main table runs every value through both families; later
 * tests cover lists, integer limits, fixed arrays and the bare conversions.
 */
#include "platform/data/JsonField.h"

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <climits>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/Json.h"

namespace fields {
// The defaults are neither zero nor empty, so a field that kept its default can be told from one
// that was cleared.
struct Pair {
  int a = 1;
  std::string b = "b";
  bool operator==(const Pair&) const = default;
};
BRISORA_RECORD(Pair, a, b)
}  // namespace fields

namespace platform::data {
namespace {

using fields::Pair;

OrderedJson V(const char* text) { return OrderedJson::parse(text); }

// What each reader holds before the read; a row lists only what changes.
constexpr int kInt = 7;
constexpr float kFloat = 0.5f;
const std::string kText = "keep";
const std::vector<int> kInts = {9};
// Three different values show, place by place, which elements a read left alone.
constexpr std::array<int, 3> kTriple = {-1, -2, -3};

// One row: a JSON value and what each reader must give for it. Expectations default to the start
// values, so a row that names none of them says that every reader keeps what it had.
struct Hostile {
  const char* name;
  std::optional<OrderedJson> value;  // none: the member is absent
  FieldState state = FieldState::WrongType;  // of the record-rule int read
  int recordInt = kInt;
  float recordFloat = kFloat;
  int storedInt = kInt;
  float storedFloat = kFloat;
  std::string text = kText;
  std::vector<int> ints = kInts;
  std::array<int, 3> triple = kTriple;
  Pair pair = {};
};

TEST(JsonField, HostileValuesKeepDefaultsSaturateOrReadWhatFits) {
  // The value -3.9 shows the split: the record int stays 7 and reports WrongType, while IntOr
  // gives -3. With 1e300 the record float stays 0.5, but FloatOr stops at FLT_MAX. Whole numbers
  // beyond int still reach a float, rounded to its precision. Text is never turned into a number,
  // so "12" changes only the text reader.
  const std::vector<Hostile> rows = {
      {.name = "absent", .value = std::nullopt, .state = FieldState::Absent},
      {.name = "null", .value = V("null"), .state = FieldState::Absent},
      {.name = "whole number", .value = V("12"), .state = FieldState::Read, .recordInt = 12, .recordFloat = 12,
       .storedInt = 12, .storedFloat = 12},
      {.name = "fraction", .value = V("-3.9"), .recordFloat = -3.9f, .storedInt = -3, .storedFloat = -3.9f},
      {.name = "1e300", .value = V("1e300"), .storedInt = INT_MAX, .storedFloat = FLT_MAX},
      {.name = "-1e300", .value = V("-1e300"), .storedInt = INT_MIN, .storedFloat = -FLT_MAX},
      {.name = "beyond int", .value = V("99999999999"), .recordFloat = 99999999999.0f, .storedInt = INT_MAX,
       .storedFloat = 99999999999.0f},
      {.name = "beyond int64", .value = V("18446744073709551615"), .recordFloat = 18446744073709551615.0f,
       .storedInt = INT_MAX, .storedFloat = 18446744073709551615.0f},
      {.name = "NaN held in memory", .value = OrderedJson(std::nan(""))},
      {.name = "text \"NaN\"", .value = V(R"("NaN")"), .text = "NaN"},
      {.name = "text \"-Infinity\"", .value = V(R"("-Infinity")"), .text = "-Infinity"},
      {.name = "text of a number", .value = V(R"("12")"), .text = "12"},
      {.name = "boolean", .value = V("true")},
      {.name = "list with wrong elements", .value = V(R"([1,"x",null,4.5,5])"), .ints = {1, 0, 0, 0, 5},
       .triple = {1, -2, -3}},
      {.name = "truncated list", .value = V("[5]"), .ints = {5}, .triple = {5, -2, -3}},
      {.name = "empty list", .value = V("[]"), .ints = {}},
      {.name = "record", .value = V(R"({"a":2,"c":3})"), .pair = {2, "b"}},
      {.name = "record of wrong member types", .value = V(R"({"a":"2","b":[true]})")},
      {.name = "list of records", .value = V(R"([{"a":2}])"), .ints = {0}},
  };
  for (const Hostile& row : rows) {
    SCOPED_TRACE(row.name);
    OrderedJson obj = OrderedJson::object();
    // For the absent row the object stays empty, which is not the same input as a null member.
    if (row.value) obj["f"] = *row.value;

    int recordInt = kInt;
    EXPECT_EQ(JsonField::Read(obj, "f", recordInt), row.state);
    EXPECT_EQ(recordInt, row.recordInt);
    float recordFloat = kFloat;
    JsonField::Read(obj, "f", recordFloat);
    EXPECT_EQ(recordFloat, row.recordFloat);
    EXPECT_EQ(JsonField::IntOr(obj, "f", kInt), row.storedInt);
    EXPECT_EQ(JsonField::FloatOr(obj, "f", kFloat), row.storedFloat);
    EXPECT_EQ(JsonField::Or(obj, "f", kText), row.text);
    // A vector takes the length of the JSON list, and an element that does not fit becomes 0:
    // [1,"x",null,4.5,5] gives 1, 0, 0, 0, 5.
    EXPECT_EQ(JsonField::Or(obj, "f", kInts), row.ints);
    // A fixed array keeps its own value wherever an element does not fit or is missing, and passes
    // over elements beyond its size. The same list gives 1, -2, -3.
    EXPECT_EQ(JsonField::Or(obj, "f", kTriple), row.triple);
    // Records are filled member by member: {"a":2,"c":3} sets a, keeps b and ignores c.
    EXPECT_EQ(JsonField::Or(obj, "f", Pair{}), row.pair);
  }
}

TEST(JsonField, StatesTellAbsentFromWrongType) {
  const OrderedJson obj = V(R"({"n":3.7,"s":"t","nil":null,"o":{"a":5}})");
  int i = 0;
  // ReadInt cuts 3.7 to 3 and reports Read, where the plain Read into an int would report
  // WrongType.
  EXPECT_EQ(JsonField::ReadInt(obj, "n", i), FieldState::Read);
  EXPECT_EQ(i, 3);
  EXPECT_EQ(JsonField::ReadInt(obj, "s", i), FieldState::WrongType);
  EXPECT_EQ(JsonField::ReadInt(obj, "nil", i), FieldState::Absent);
  EXPECT_EQ(JsonField::ReadInt(obj, "none", i), FieldState::Absent);
  // Still 3 after three reads that found nothing usable.
  EXPECT_EQ(i, 3);
  std::string s;
  EXPECT_EQ(JsonField::Read(V("[1]"), "s", s), FieldState::Absent) << "no object: nothing to find";

  EXPECT_EQ(JsonField::GetInt(obj, "n"), 3);
  EXPECT_EQ(JsonField::GetInt(obj, "s"), std::nullopt);
  EXPECT_EQ(JsonField::Get<std::string>(obj, "s"), "t");
  EXPECT_EQ(JsonField::Get<std::string>(obj, "n"), std::nullopt);
  EXPECT_EQ(JsonField::Get<Pair>(obj, "o"), (Pair{5, "b"}));
  EXPECT_EQ(JsonField::Get<Pair>(obj, "s"), std::nullopt);
  EXPECT_NE(JsonField::FindObject(obj, "o"), nullptr);
  EXPECT_EQ(JsonField::FindObject(obj, "s"), nullptr);
  EXPECT_EQ(JsonField::FindArray(obj, "o"), nullptr);
  // A member that holds null counts as not there, just like a missing one.
  EXPECT_EQ(JsonField::Find(obj, "nil"), nullptr);
}

TEST(JsonField, ListsStopAtTheCap) {
  const OrderedJson obj = V(R"({"l":[{"a":2},"x",{"a":3},{"a":4}],"n":5})");
  std::vector<Pair> pairs = {Pair{9, "old"}};
  // The cap counts elements, fitting or not: "x" uses the second place as a default Pair, and the
  // fourth element is dropped. The old content is replaced, not added to.
  EXPECT_EQ(JsonField::ReadList(obj, "l", pairs, 3), FieldState::Read);
  EXPECT_EQ(pairs, (std::vector<Pair>{{2, "b"}, {1, "b"}, {3, "b"}}));
  EXPECT_EQ(JsonField::ReadList(obj, "n", pairs, 3), FieldState::WrongType);
  EXPECT_EQ(pairs.size(), 3u) << "a wrong type keeps the list";

  std::vector<size_t> seen;
  EXPECT_EQ(JsonField::ForEach(obj, "l", 2, [&](const OrderedJson& e, size_t i) {
    // The callback sees the element inside obj itself, not a copy.
    EXPECT_EQ(&e, &obj["l"][i]);
    seen.push_back(i);
  }),
            FieldState::Read);
  EXPECT_EQ(seen, (std::vector<size_t>{0, 1}));
  // FAIL in the callback proves that it is never called when there is no list. It also shows that
  // the index argument may be left out.
  EXPECT_EQ(JsonField::ForEach(obj, "n", 2, [](const OrderedJson&) { FAIL(); }), FieldState::WrongType);
  EXPECT_EQ(JsonField::ForEach(obj, "none", 2, [](const OrderedJson&) { FAIL(); }), FieldState::Absent);
}

TEST(JsonField, RecordIntegersNeverOverflowTheirField) {
  // Just past each range: 2^63 and 2^64 as doubles round-trip to the first value that no longer fits.
  struct Case {
    const char* json;
    bool fitsInt64, fitsUint64;
  };
  // A number written with ".0" is held as a double. 2^63 is one more than int64 can hold but fits
  // uint64, while -2^63 is exactly the lowest int64. Converting a double outside the range is
  // undefined in C++, so the range has to be tested before the cast.
  for (const Case& c : std::vector<Case>{{"9223372036854775807", true, true},
                                         {"9223372036854775808", false, true},
                                         {"9223372036854775808.0", false, true},
                                         {"-9223372036854775808.0", true, false},
                                         {"18446744073709551615", false, true},
                                         {"18446744073709551616.0", false, false}}) {
    SCOPED_TRACE(c.json);
    std::int64_t i = 1;
    std::uint64_t u = 1;
    EXPECT_EQ(JsonField::ReadValue(V(c.json), i), c.fitsInt64);
    EXPECT_EQ(JsonField::ReadValue(V(c.json), u), c.fitsUint64);
    // A refused number must leave the target at 1, neither wrapped round nor saturated.
    if (!c.fitsInt64) {
      EXPECT_EQ(i, 1);
    }
    if (!c.fitsUint64) {
      EXPECT_EQ(u, 1u);
    }
  }
}

TEST(JsonField, FixedArraysRoundTrip) {
  struct Shop {
    std::array<int, 3> items{};
    std::array<bool, 2> bought{};
  };
  OrderedJson j = OrderedJson::object();
  JsonField::Write(j, "items", std::array<int, 3>{4, 5, 6});
  JsonField::Write(j, "bought", std::array<bool, 2>{true, false});
  // An empty optional writes no member at all, so "memo" is missing from the text below.
  JsonField::Write(j, "memo", std::optional<std::string>());
  EXPECT_EQ(JsonDump(j), R"({"items":[4,5,6],"bought":[true,false]})");
  Shop s;
  JsonField::Read(j, "items", s.items);
  JsonField::Read(j, "bought", s.bought);
  EXPECT_EQ(s.items, (std::array<int, 3>{4, 5, 6}));
  EXPECT_EQ(s.bought, (std::array<bool, 2>{true, false}));
}

TEST(JsonField, CheckedConversions) {
  // The fraction goes first, so this value still fits and lands on INT_MAX by itself; the next
  // one, 2147483648.0, gets there by saturating. The two negative lines mirror this at INT_MIN.
  EXPECT_EQ(JsonField::TruncateToInt(2147483647.9), INT_MAX);
  EXPECT_EQ(JsonField::TruncateToInt(2147483648.0), INT_MAX);
  EXPECT_EQ(JsonField::TruncateToInt(-2147483648.9), INT_MIN);
  EXPECT_EQ(JsonField::TruncateToInt(-2147483649.0), INT_MIN);
  EXPECT_EQ(JsonField::TruncateToInt(INFINITY), INT_MAX);
  EXPECT_EQ(JsonField::TruncateToInt(-INFINITY), INT_MIN);
  EXPECT_EQ(JsonField::TruncateToInt(-0.9), 0);
  // NaN lies on neither side of the range, so there is no limit to saturate to and the result is
  // empty.
  EXPECT_EQ(JsonField::TruncateToInt(std::nan("")), std::nullopt);
  EXPECT_EQ(JsonField::ClampToInt(INT64_MIN), INT_MIN);
  EXPECT_EQ(JsonField::ClampToInt(-5), -5);
  EXPECT_EQ(JsonField::ClampToFloat(INFINITY), FLT_MAX);
  EXPECT_EQ(JsonField::ClampToFloat(std::nan("")), std::nullopt);
}

}  // namespace
}  // namespace platform::data
