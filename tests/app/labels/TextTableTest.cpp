/*
 * Compares the text keys found in the game's sources with the real language table. UsedKeys reads
 * the source folders, lets CollectKeys pick out matching string literals and adds the numbered
 * keys; the test then looks up each key and checks its text in every language of the default rows.
 * Missing texts are reported one by one without stopping, so a single run lists them all.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "app/base/TextDataContainer.h"
#include "app/labels/LanguageListCanvas.h"
#include "platform/core/Harness.h"

namespace brisora {
namespace {

namespace fs = std::filesystem;

// Text keys are the string literals of the game's sources that start so.
constexpr std::string_view kKeyPrefixes[] = {"\"popup_",          "\"word_",           "\"message_",
                                             "\"minigame_help_",  "\"minigame_rules_", "\"minigame_item_",
                                             "\"tutorial_minigame_", "\"tutorial_puzzle_", "\"block_result_",
                                             "\"block_banner_",  "\"block_stage_",    "\"block_target_",
                                             "\"block_moves_",   "\"block_best_",     "\"quest_game_over_",
                                             "\"quest_clear_"};
// Keys the sources build from a stem and a number.
constexpr std::pair<std::string_view, int> kNumberedKeys[] = {{"block_item_desc_", 5}, {"quest_mode_", 11}};
constexpr const char* kGameFolders[] = {"app",   "util", "records", "online",    "avatar", "world",
                                        "lobby", "shop", "studio",  "minigames", "tower"};

bool KeyChar(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; }

// The prefixes include the opening quote. For "word_yes" with that quote at 10, the scan starts at
// 16 and stops at the closing quote at 19, and substr(11, 8) gives word_yes. A literal that
// contains another character before its closing quote is skipped.
void CollectKeys(const std::string& source, std::set<std::string>& keys) {
  for (std::string_view prefix : kKeyPrefixes)
    for (size_t at = source.find(prefix); at != std::string::npos; at = source.find(prefix, at + 1)) {
      size_t end = at + prefix.size();
      while (end < source.size() && KeyChar(source[end])) ++end;
      if (end < source.size() && source[end] == '"') keys.insert(source.substr(at + 1, end - at - 1));
    }
}

std::set<std::string> UsedKeys() {
  const fs::path root = fs::path(BRISORA_TEST_DIR) / ".." / ".." / "..";
  std::set<std::string> keys;
  for (const char* folder : kGameFolders) {
    // A folder that does not exist is passed over silently, which is why the test later insists on
    // a minimum number of keys.
    if (!fs::is_directory(root / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const fs::path& p = entry.path();
      if (p.extension() != ".cpp" && p.extension() != ".h") continue;
      std::ifstream in(p);
      CollectKeys(std::string(std::istreambuf_iterator<char>(in), {}), keys);
    }
  }
  // Numbers start at 0, so a count of 5 adds block_item_desc_0 to block_item_desc_4.
  for (const auto& [stem, count] : kNumberedKeys)
    for (int i = 0; i < count; ++i) keys.insert(std::string(stem) + std::to_string(i));
  return keys;
}

}  // namespace

// Every key the game names has a text in every language the language list offers, with the
// placeholders of its English text.
TEST(TextTable, EveryUsedKeyHasATextInEveryOfferedLanguage) {
  platform::Harness h;
  platform::App::Scope scope(h.AddApp());  // the game's own resources
  std::map<std::string, const TextData*> rows;
  for (const TextData& row : TextDataContainer::TextDatas())
    if (row.key) {
      // emplace leaves the first row in place and returns false for a repeated key, which is how
      // duplicates are noticed.
      EXPECT_TRUE(rows.emplace(*row.key, &row).second) << *row.key << " is in the table twice";
    }
  const std::set<std::string> keys = UsedKeys();
  ASSERT_GT(keys.size(), 60u) << "the sources were found";
  for (const std::string& key : keys) {
    auto it = rows.find(key);
    if (it == rows.end()) {
      ADD_FAILURE() << key << " is not in the table";
      continue;
    }
    const TextData& row = *it->second;
    const std::string english = row.english.value_or("");
    for (const LanguageRow& offered : DefaultLanguageRows()) {
      const std::optional<std::string>* text = row.Field(offered.first);
      const std::string_view column = LanguageColumnName(offered.first);
      // Three cases count as missing: no field for the language, a field without a value, and an
      // empty text.
      if (!text || !*text || (*text)->empty()) {
        ADD_FAILURE() << key << " has no " << column << " text";
        continue;
      }
      for (const char* placeholder : {"{0}", "{1}"}) {
        // The check runs one way: a placeholder absent from the English text is not looked for, so
        // an extra one in a translation goes unreported.
        if (english.find(placeholder) == std::string::npos) continue;
        EXPECT_NE((*text)->find(placeholder), std::string::npos) << key << " in " << column << ": no " << placeholder;
      }
    }
  }
}

}  // namespace brisora
