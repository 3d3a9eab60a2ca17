/*
 * Checks the wrapper that stores a list as a JSON object with the single member "data", for
 * numbers, text and records. Write and Read are tested against fixed text and against each other,
 * and the wrapper is also used as an ordinary record through JsonWrite and JsonRead.
 */
#include "platform/data/JsonArrayData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace colors {
struct ColorJsonData {
  int idx = 0;
  float r = 0, g = 0, b = 0;
};
// The written members follow this order, and the expected text below depends on it.
BRISORA_RECORD(ColorJsonData, idx, r, g, b)
}  // namespace colors

namespace platform::data {
namespace {

using colors::ColorJsonData;

TEST(JsonArrayData, WritesTheWrapper) {
  EXPECT_EQ(JsonArrayData<int>::Write({3, 7, 12}), R"({"data":[3,7,12]})");
  EXPECT_EQ(JsonArrayData<int>::Write({}), R"({"data":[]})");
  EXPECT_EQ(JsonArrayData<std::string>::Write({"b", "a"}), R"({"data":["b","a"]})");
  // Whole floats keep a ".0", whereas the integer idx is written without one.
  EXPECT_EQ(JsonArrayData<ColorJsonData>::Write({{1, 0.5f, 1, 0}}),
            R"({"data":[{"idx":1,"r":0.5,"g":1.0,"b":0.0}]})");
}

TEST(JsonArrayData, ReadsBackInOrder) {
  EXPECT_EQ(JsonArrayData<int>::Read(R"({"data":[3,7,12]})").value(), (std::vector<int>{3, 7, 12}));
  EXPECT_TRUE(JsonArrayData<int>::Read(R"({"data":[]})").value().empty());
  std::vector<ColorJsonData> in(5);
  // The numbers run downward, so a reader that sorted the list would be noticed.
  for (int i = 0; i < 5; ++i) in[i].idx = 4 - i;
  const std::vector<ColorJsonData> out = JsonArrayData<ColorJsonData>::Read(JsonArrayData<ColorJsonData>::Write(in)).value();
  ASSERT_EQ(out.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(out[i].idx, 4 - i);
}

TEST(JsonArrayData, ToleratesAndRefuses) {
  // Elements read tolerantly; members besides "data" are ignored.
  auto r = JsonArrayData<ColorJsonData>::Read(R"({"data":[{"idx":2,"x":1},null,{"r":"red"}],"v":1})");
  ASSERT_TRUE(r.ok()) << r.error();
  ASSERT_EQ(r->size(), 3u);
  // The unknown "x" is passed over, the null element becomes a default record, and the text in "r"
  // leaves that field at 0. No element is dropped, so positions hold.
  EXPECT_EQ((*r)[0].idx, 2);
  EXPECT_EQ((*r)[1].idx, 0);
  EXPECT_EQ((*r)[2].r, 0.0f);
  // Missing or null "data": an empty list.
  EXPECT_TRUE(JsonArrayData<int>::Read("{}").value().empty());
  EXPECT_TRUE(JsonArrayData<int>::Read(R"({"data":null})").value().empty());
  // Not a wrapper: errors.
  EXPECT_FALSE(JsonArrayData<int>::Read(R"({"data":5})").ok());
  // A bare list is refused as well: the wrapper object is required.
  EXPECT_FALSE(JsonArrayData<int>::Read("[1,2]").ok());
  EXPECT_FALSE(JsonArrayData<int>::Read(R"({"data":[1,2)").ok());
  EXPECT_FALSE(JsonArrayData<int>::Read("").ok());
}

TEST(JsonArrayData, IsItselfARecord) {
  JsonArrayData<int> w;
  w.data = {1, 2};
  EXPECT_EQ(JsonWrite(w), R"({"data":[1,2]})");
  EXPECT_EQ(JsonRead<JsonArrayData<int>>(R"({"data":[9]})")->data, (std::vector<int>{9}));
}

}  // namespace
}  // namespace platform::data
