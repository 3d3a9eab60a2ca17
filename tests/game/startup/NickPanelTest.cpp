/*
 * Checks the nickname rules with a table of names and the text key expected for each refusal, an
 * empty key meaning accepted, and then the separate test for registry keys.
 */
#include <gtest/gtest.h>

#include "game/startup/NickPanel.h"
#include "platform/data/Utf16.h"
#include "util/GachaFunction.h"

using brisora::GachaFunction;
using brisora::NickPanel;

TEST(NickPanelTest, RulesApplyInOrder) {
  const std::string listed(GachaFunction::filterNickName[100]);
  // Picks a listed word of one UTF-16 unit, which breaks both the length rule and the word rule,
  // so the case shows that length is judged first.
  const std::string oneChar = [] {
    for (std::string_view w : GachaFunction::filterNickName)
      if (platform::data::Utf16::Length(w) == 1) return std::string(w);
    return std::string();
  }();
  struct Case {
    std::string name;
    const char* refusal;
  };
  for (const Case& c : {Case{"a", "popup_name_length_contents"}, Case{oneChar, "popup_name_length_contents"},
                        Case{listed, "message_inappropriate_text"}, Case{"ab-cd", "popup_ban_special_character_contents"},
                        Case{"ab cd", ""}, Case{"좋은이름", ""}, Case{"[team].x", ""}}) {
    EXPECT_EQ(NickPanel::RefusalContents(c.name), c.refusal) << c.name;
  }
  // A name that passes the rules still becomes a registry key: key characters are refused.
  EXPECT_FALSE(NickPanel::IsSafeKey("[team].x"));
  EXPECT_TRUE(NickPanel::IsSafeKey("ab cd"));
}
