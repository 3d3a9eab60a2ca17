#include "app/base/TextDataContainer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/core/AppConfig.h"
#include "platform/data/JsonArrayData.h"

namespace brisora {
namespace {

std::vector<std::optional<std::string>> Columns(const TextData& row) {
  std::vector<std::optional<std::string>> out{row.key};
  for (int l = 0; l < kLanguageCount; ++l) out.push_back(*row.Field(static_cast<LanguageType>(l)));
  return out;
}

// The one-pass reader gives what the tree reader gives, row by row.
void ExpectSameAsTreeReader(const std::string& text) {
  auto fast = TextDataContainer::ReadTable(text);
  auto tree = platform::data::JsonArrayData<TextData>::Read(text);
  ASSERT_EQ(fast.ok(), tree.ok()) << text.substr(0, 80);
  if (!fast.ok()) return;
  ASSERT_EQ(fast->size(), tree->size());
  for (size_t i = 0; i < fast->size(); ++i) EXPECT_EQ(Columns((*fast)[i]), Columns((*tree)[i])) << "row " << i;
}

TEST(TextDataContainerTest, OnePassTableReadsLikeTheTreeReader) {
  const std::string cases[] = {
      // A repeated member (the last counts), null and wrong kinds, unknown members, a row that is
      // not an object, escapes.
      R"({"data": [{"key": "a", "key": "b", "english": null, "korean": 3, "extra": {"x": [1]}},
                   7, {"english": "Tab\tand \u00e9", "english": "second"}, {}]})",
      R"({"other": 1})",
      R"({"data": null})",
      R"({"data": [], "data": [{"key": "late"}]})",
      R"({"data": {"key": "a"}})",
      R"([{"key": "a"}])",
      R"({"data": [{"key": "a"}]} extra)",
      R"({"data": [{"key": "a",}]})",
  };
  for (const std::string& c : cases) ExpectSameAsTreeReader(c);

  // And the game's own table.
  std::ifstream file(platform::AppConfig::DefaultResourceDir() / (std::string(TextDataContainer::kResourcePath) + ".json"));
  std::stringstream text;
  text << file.rdbuf();
  ASSERT_GT(text.str().size(), 1000u);
  ExpectSameAsTreeReader(text.str());
}

}  // namespace
}  // namespace brisora
