/*
 * Tests what may stop a typed line before it is sent: the spam count and the timed ban that
 * follows it, being shut out by other players, an empty field and the word filter. Client `a`
 * types and `b` shows whether the line really went out. The last test leaves out the clients and
 * runs the ban alone on a settings file, with times it chooses itself. The ban is kept in settings
 * as a flag and a start time, and the time left is worked out from those two.
 */
#include <gtest/gtest.h>

#include "app/base/BrisoraSystemInfo.h"
#include "platform/data/Settings.h"
#include "tests/common/TempDir.h"
#include "util/GachaFunction.h"
#include "tests/world/chat/ChatWorld.h"
#include "world/chat/ChatBan.h"

namespace chat_test {
namespace {

using platform::data::DateTime;

class ChatSendGateTest : public ChatWorld {
 protected:
  void SetUp() override {
    a = &AddClient("ua");
    b = &AddClient("ub");
  }
  // Searches the trace from its start, so it tells that such a popup was shown at some point, not
  // that it is open now.
  bool Popup(const char* title, const std::string& contents) const {
    return a->app->trace().Has("popup WORNING \"" + Text(title) + "\" \"" + contents + "\"");
  }
  // The warning can appear under three names, so the first one found with a confirm button is
  // used. Popups must be confirmed here before the test taps anything behind them.
  void Confirm() {
    GameObject* ok = nullptr;
    for (const char* name : {"WorningPopUp", "WorldWorningPopUp", "TopWorningPopUp"})
      if (GameObject* p = a->app->Find(name); p && !ok) ok = p->FindChild("Window/btnConfirm");
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(a->finger->Tap(ok));
  }
  std::string InputText() const { return a->panel->chatInputField->text(); }
  Client* a = nullptr;
  Client* b = nullptr;
};

TEST_F(ChatSendGateTest, SixQuickSendsWarnAndTheConfirmedBanLastsThirtySeconds) {
  for (int i = 1; i <= 5; ++i) {
    Type(*a, "line " + std::to_string(i));
    // Pauses of 2.5 s are shorter than the 4 s that start a new count, so the count keeps growing
    // up to the sixth line.
    Wait(2.5);
  }
  EXPECT_FALSE(Popup("popup_prevent_spam_title", Text("popup_prevent_spam_contents"))) << "five lines are fine";
  Type(*a, "line 6");
  h.Step(2);
  ASSERT_TRUE(Popup("popup_prevent_spam_title", Text("popup_prevent_spam_contents")));
  Settle();
  EXPECT_TRUE(b->Shows("line 6")) << "the sixth line itself went out";
  // The ban starts with this tap, not with the sixth line: 10 seconds after it, the message gives
  // 20 seconds left out of 30.
  Confirm();

  Wait(10);
  Type(*a, "too soon");
  EXPECT_TRUE(Popup("popup_prevent_spam_title", ChatTexts::Format("message_prevent_spam", "20")));
  EXPECT_EQ(InputText(), "too soon") << "the text stays in the field";
  Settle();
  EXPECT_FALSE(b->Shows("too soon"));
  Confirm();

  // 10 and 20 seconds make 30, when the ban is over. The refused text is still in the field, so
  // tapping send is enough.
  Wait(20);
  ASSERT_TRUE(a->finger->Tap("sendBtn"));
  Settle();
  EXPECT_TRUE(b->Shows("too soon")) << "at 30 s the ban is over";
  EXPECT_EQ(platform::data::Settings::Instance().GetInt(BrisoraSystemInfo::BAN_CHAT_KEY), 0);
}

TEST_F(ChatSendGateTest, AFourSecondPauseStartsANewCount) {
  for (int i = 1; i <= 5; ++i) {
    Type(*a, "line " + std::to_string(i));
    Wait(i == 5 ? 4.0 : 1.0);
  }
  Type(*a, "line 6");
  Wait(1);
  EXPECT_FALSE(a->app->trace().Has("popup WORNING"));
  EXPECT_EQ(a->panel->chatCount(), 1);
}

TEST_F(ChatSendGateTest, PlayerShutOutByBlocksHasTheInputEmptiedAndSendsNothing) {
  a->panel->isShutOut = [] { return true; };
  Type(*a, "let me talk");
  EXPECT_TRUE(Popup("word_", Text("message_block_spam")));
  // Unlike the timed ban, which leaves the text in place, being shut out empties the field.
  EXPECT_EQ(InputText(), "");
  Settle();
  EXPECT_FALSE(b->Shows("let me talk"));
  EXPECT_FALSE(a->Shows("let me talk"));
}

TEST_F(ChatSendGateTest, SendButtonIsLiveOnlyWithTextAndTheFilterMasksWords) {
  ASSERT_TRUE(a->finger->Tap("chatStartBtnTr"));
  EXPECT_FALSE(a->panel->sendBtn->interactable()) << "empty input";
  // Takes its word from the filter's own list, so the test does not depend on a particular word
  // being there.
  const std::string listed(GachaFunction::filterNickName.front());
  platform::input::Input::Of(*a->app).InjectText("say " + listed);
  h.Step(2);
  EXPECT_TRUE(a->panel->sendBtn->interactable());
  ASSERT_TRUE(a->finger->Tap("sendBtn"));
  EXPECT_FALSE(a->panel->sendBtn->interactable()) << "right after a send";
  EXPECT_TRUE(a->panel->chatInputField->isFocused()) << "typing goes on";
  Settle();
  EXPECT_TRUE(b->Shows("say **"));
}

// One row per stored state. In `time`, an empty string keeps what Begin wrote, "-" deletes the
// entry, and any other text replaces it. An empty `left` means no ban.
struct BanCase {
  const char* name;
  bool key;
  std::string time;  // "" = written at `began`
  double elapsed;
  std::optional<int> left;
};

TEST(ChatBanTest, SecondsLeftFollowTheDeviceClockAndAnUnreadableTimeEndsTheBan) {
  const DateTime began = *DateTime::TryMake(2026, 3, 7, 14, 5, 9);
  // Seconds are rounded up: after 0.4 s, 29.6 are left and shown as 30, and after 29.9 s the last
  // 0.1 still counts as 1. At 30 nothing is left. A clock 60 s before the start ends the ban;
  // plain subtraction would give 90.
  const std::vector<BanCase> cases = {
      {"no ban", false, "", 5, std::nullopt},
      {"just begun", true, "", 0.4, 30},
      {"ten seconds", true, "", 10, 20},
      {"last second", true, "", 29.9, 1},
      {"over at 30", true, "", 30, std::nullopt},
      {"clock set back", true, "", -60, std::nullopt},
      {"unreadable time", true, "14h05 le 7 mars", 1, std::nullopt},
      {"no time at all", true, "-", 1, std::nullopt},
  };
  for (const BanCase& c : cases) {
    // A new folder and settings file for each case, so a flag cleared by one cannot affect the
    // next.
    testkit::TempDir dir;
    platform::data::Settings settings(dir.path() / "settings.json");
    ChatBan ban(settings);
    ban.Begin(began);
    // Written after Begin so that it has the last word. In the "no ban" row the start time is
    // still stored, which shows that the flag alone decides.
    settings.SetInt(BrisoraSystemInfo::BAN_CHAT_KEY, c.key ? 1 : 0);
    if (c.time == "-") settings.DeleteKey(BrisoraSystemInfo::BAN_CHAT_TIME);
    else if (!c.time.empty()) settings.SetString(BrisoraSystemInfo::BAN_CHAT_TIME, c.time);
    EXPECT_EQ(ban.SecondsLeft(began.AddSeconds(c.elapsed)), c.left) << c.name;
    // Asking for the time left also clears a finished ban: the flag must be 0 after the first
    // call, and a second call must give the same answer.
    if (!c.left) {
      EXPECT_EQ(settings.GetInt(BrisoraSystemInfo::BAN_CHAT_KEY), 0) << c.name << ": chat is free again";
      EXPECT_EQ(ban.SecondsLeft(began.AddSeconds(c.elapsed)), std::nullopt) << c.name;
    }
  }
}

}  // namespace
}  // namespace chat_test
