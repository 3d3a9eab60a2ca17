/*
 * Pins the exact JSON text of the list wrapper and of a dictionary stored as two lists, then reads
 * such text back.
 */
#include <gtest/gtest.h>

#include "app/base/DictionarySerialization.h"
#include "app/base/JsonArrayData.h"

using namespace brisora;
using platform::data::JsonRead;
using platform::data::JsonWrite;

namespace {
struct ColorJsonData {
  int idx = 0;
  float r = 0, g = 0, b = 0;
};
// Names the members to serialise, in the order they appear in the JSON.
BRISORA_RECORD(ColorJsonData, idx, r, g, b)
}  // namespace

TEST(JsonArrayDataTest, WrapperFormAndOrder) {
  EXPECT_EQ(JsonArrayData<int>::Write({3, 7, 12}), R"({"data":[3,7,12]})");
  EXPECT_EQ(JsonArrayData<int>::Write({}), R"({"data":[]})");
  // Whole floats keep a decimal, so 1 is written as 1.0, while the integer idx stays 1.
  EXPECT_EQ(JsonArrayData<ColorJsonData>::Write({{1, 0.5f, 1, 0}}), R"({"data":[{"idx":1,"r":0.5,"g":1.0,"b":0.0}]})");
  auto back = JsonArrayData<int>::Read(R"({"data":[12,3,7]})");
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(back.value(), (std::vector<int>{12, 3, 7}));
  EXPECT_TRUE(JsonArrayData<int>::Read(R"({"data":[]})").value().empty());
}

TEST(JsonArrayDataTest, DictionaryTravelsAsTwoListsAndPairsUpTheShorter) {
  DictionarySerialization<std::string, int> d({{"a", 1}, {"b", 2}});
  EXPECT_EQ(JsonWrite(d), R"({"keys":["a","b"],"values":[1,2]})");
  // Three keys but two values: pairing stops at the shorter list, so "c" is left out and reading
  // still succeeds.
  auto uneven = JsonRead<DictionarySerialization<std::string, int>>(R"({"keys":["a","b","c"],"values":[1,2]})");
  ASSERT_TRUE(uneven.ok());
  EXPECT_EQ(uneven.value().ToDictionary(), (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
  auto empty = JsonRead<DictionarySerialization<std::string, int>>(R"({"keys":[],"values":[]})");
  ASSERT_TRUE(empty.ok());
  EXPECT_TRUE(empty.value().ToDictionary().empty());
}
