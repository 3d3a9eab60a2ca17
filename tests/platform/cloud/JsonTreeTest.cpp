// The tree rules: what reads back as an array, normalisation of written values, change detection.

#include "platform/cloud/JsonTree.h"

#include <gtest/gtest.h>

namespace platform::cloud {
namespace {

OrderedJson RoundTrip(std::string_view json) {
  auto node = JsonTree::Build(OrderedJson::parse(json));
  EXPECT_TRUE(node.ok()) << node.error();
  return JsonTree::ToJson(node.ok() ? node->get() : nullptr);
}

TEST(JsonTreeTest, ValuesReadBackNormalised) {
  struct Case {
    const char* written;
    const char* readBack;
  } cases[] = {
      {R"([1,2,3])", R"([1,2,3])"},
      {R"({"0":"a","2":"c"})", R"(["a",null,"c"])"},       // dense enough: an array with a hole
      {R"({"1":"b"})", R"({"1":"b"})"},                     // too sparse
      {R"({"0":1,"x":2})", R"({"0":1,"x":2})"},            // not all index keys
      {R"({"01":1,"1":2})", R"({"1":2,"01":1})"},          // "01" is not an index key
      {R"({"b":1,"a":{"y":null,"z":{}},"10":3,"9":4})", R"({"9":4,"10":3,"b":1})"},
      {R"([null,{"k":[]}])", R"(null)"},
      {R"("text")", R"("text")"},
  };
  for (const auto& c : cases) EXPECT_EQ(RoundTrip(c.written).dump(), c.readBack) << c.written;
}

TEST(JsonTreeTest, ReplaceReportsChangesAndPrunesEmptiedParents) {
  JsonTree tree;
  auto put = [&](std::string_view path, std::string_view json) {
    auto node = JsonTree::Build(OrderedJson::parse(json));
    return tree.Replace(*KeyPath::Parse(path), std::move(*node));
  };
  EXPECT_TRUE(put("a/b/c", "1").changed);
  EXPECT_FALSE(put("a/b/c", "1.0").changed);  // numerically equal
  EXPECT_FALSE(put("a/b", R"({"c":1,"d":null})").changed);
  auto above = put("a/b/c/d", "2");  // a leaf on the way becomes an object
  EXPECT_TRUE(above.replacedLeafAbove);
  EXPECT_EQ(above.leafAbove.text(), "a/b/c");
  EXPECT_TRUE(put("a/b/c/d", "null").changed);
  EXPECT_TRUE(tree.empty());
  EXPECT_FALSE(put("x/y", "null").changed);  // removing what is not there
}

}  // namespace
}  // namespace platform::cloud
