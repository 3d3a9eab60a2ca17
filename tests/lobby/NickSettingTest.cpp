/*
 * Drives the lobby's two name editors by taps and typed text, and checks the name, the warning
 * and, for the paid one, the purse after each attempt. A player gets a chosen number of tickets
 * and crystals before the lobby opens, then the test types a name, confirms it and waits until the
 * attempt is answered. Singletons such as the item manager are reached inside an App::Scope, so
 * two apps in one test are two players with a purse each, while a name saved by one counts as
 * taken for the other.
 */
#include <gtest/gtest.h>

#include <string>

#include "avatar/items/CharacterSlots.h"
#include "online/backend/BackendDatabaseManager.h"
#include "online/backend/BackendManager.h"
#include "online/player/User.h"
#include "online/stores/NickDB.h"
#include "online/stores/UserItemManager.h"
#include "records/online/LocalDataLoader.h"
#include "tests/lobby/LobbyKit.h"

namespace testkit {
namespace {

using brisora::LocalDataLoader;

class NickSetting : public LobbyKit {
 protected:
  static constexpr const char* kTicket = "ChangeNickTicket";

  // A returning player in the lobby with `tickets` rename tickets and `crystals` crystals.
  platform::App& Renamer(int tickets, int crystals) {
    platform::App& app = Player();
    {
      // The purse is filled before the lobby opens, so whatever the lobby reads at its start
      // already has these numbers.
      platform::App::Scope s(app);
      brisora::UserItemManager::Instance().SetUserItem(kTicket, brisora::UserItemType::inapp, tickets);
      UserOf(app).userData.crystal = crystals;
    }
    SkipEntryPopups(app);
    OpenLobby(app);
    return app;
  }
  // Opens the nickname editor from the profile card and types `name` (not yet confirmed).
  ::testing::AssertionResult TypeNick(platform::App& app, const std::string& name) {
    // Each step returns its own failure, so a test stops at the step that broke. Grown is asked
    // before the next tap, because the next button belongs to the window that has just opened.
    if (auto r = Tap(app, "uProfilePanel"); !r) return r;
    if (!Grown(app, "profileEditWindow")) return ::testing::AssertionFailure() << "the profile editor did not open";
    if (auto r = Tap(app, "btnChangeNick"); !r) return r;
    if (!Grown(app, "userNickSetting")) return ::testing::AssertionFailure() << "the nickname editor did not open";
    return Retype(app, "userNickInput", name);
  }
  ::testing::AssertionResult Confirm(platform::App& app) {
    // Only one way to pay is pressed: freeBtnObj when it is visible, diaBtnObj otherwise. The same
    // call therefore serves the cases with and without tickets.
    return Tap(app, Shown(app, "freeBtnObj") ? "freeBtnObj" : "diaBtnObj");
  }
  static int Tickets(platform::App& app) {
    platform::App::Scope s(app);
    return brisora::UserItemManager::Instance().GetValueUserItem(kTicket, brisora::UserItemType::inapp);
  }
  static std::string Nick(platform::App& app) { return UserOf(app).userData.name; }
  // Closed editor means accepted, a warning means refused. Ask only after Confirm, since it is
  // also true before the editor opens. A refusal without a message never settles.
  bool Settled(platform::App& app) { return !Shown(app, "userNickSetting") || !Warning(app).empty(); }
  void Register(platform::App& app, const std::string& name) {
    bool done = false;
    {
      platform::App::Scope s(app);
      // Goes straight to the registry, past the editor, so no payment is involved. Any result ends
      // the wait; the callback does not look at it.
      brisora::BackendManager::Instance()->databaseMgr->nickDB->SaveNick(name, [&](brisora::CallbackResult) { done = true; });
    }
    ASSERT_TRUE(h.RunUntil([&] { return done; }, 600));
  }
};

// The price: a ticket when there is one, else 100 crystals; too few crystals are refused at once.
TEST_F(NickSetting, ATicketOrAHundredCrystalsPayForTheName) {
  struct Case {
    int tickets, crystals;
    bool renamed;
    int ticketsAfter, crystalsAfter;
    const char* warning;
  };
  // 99 and 100 crystals are the two sides of the price. With {2, 500} the ticket goes first: one
  // ticket is left and all 500 crystals stay.
  const Case cases[] = {
      {1, 0, true, 0, 0, nullptr},
      {0, 99, false, 0, 99, "shop_crystal_scarcity_contents"},
      {0, 100, true, 0, 0, nullptr},
      {2, 500, true, 1, 500, nullptr},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(n);
    platform::App& app = Renamer(c.tickets, c.crystals);
    // Each case wants a name of its own, Luna0 to Luna3, so none can collide with a name an
    // earlier case registered.
    const std::string before = Nick(app), wanted = "Luna" + std::to_string(n++);
    ASSERT_TRUE(TypeNick(app, wanted));
    ASSERT_TRUE(Confirm(app));
    ASSERT_TRUE(h.RunUntil([&] { return Settled(app); }, 600)) << Dump(app);
    EXPECT_EQ(Nick(app), c.renamed ? wanted : before);
    EXPECT_EQ(Tickets(app), c.ticketsAfter);
    EXPECT_EQ(UserOf(app).userData.crystal, c.crystalsAfter);
    EXPECT_EQ(Warning(app), c.warning ? Tr(app, c.warning) : "");
    if (c.renamed) {
      EXPECT_EQ(Text(app, "txtNick"), wanted) << "the profile editor shows the new name";
    }
    // The next case signs in a new player; `app` must not be used after this.
    h.RemoveApp(app);
  }
}

// The rules refuse before the registry is asked; a name the registry holds or cannot answer for
// costs nothing.
TEST_F(NickSetting, RefusedTakenOrUnansweredNamesCostNothing) {
  struct Case {
    const char* typed;
    const char* warning;  // null: no message
  };
  // Two blanks get the same answer as a single letter, although they are two characters long.
  const Case cases[] = {
      {"a", "popup_name_length_contents"},
      {"  ", "popup_name_length_contents"},
      {"ab!c", "popup_ban_special_character_contents"},
      {"Taken", "popup_exist_nick_name_contents"},
      {"ab.cd", nullptr},  // not a registry key: the registry answers FAIL
  };
  platform::App& other = Player();
  Register(other, "Taken");
  // This player could pay either way, so a wrong charge would show in the ticket or in the
  // crystals.
  platform::App& app = Renamer(1, 300);
  const std::string before = Nick(app);
  // Typing the current name only opens the editor. It stays open through all the cases, which then
  // just retype the field.
  ASSERT_TRUE(TypeNick(app, before));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ASSERT_TRUE(Retype(app, "userNickInput", c.typed));
    ASSERT_TRUE(Confirm(app));
    // A fixed number of steps instead of Settled: the last case leaves the editor open without a
    // warning, so waiting for Settled would run out.
    h.Step(30);
    EXPECT_EQ(Warning(app), c.warning ? Tr(app, c.warning) : "");
    EXPECT_EQ(Nick(app), before);
    EXPECT_EQ(Tickets(app), 1);
    EXPECT_EQ(UserOf(app).userData.crystal, 300);
    EXPECT_TRUE(Shown(app, "userNickSetting")) << "the editor stays open";
    // The message has to be dismissed before the next case can use the editor. The silent case has
    // none.
    if (Shown(app, "WorningPopUp")) {
      ASSERT_TRUE(Tap(app, "btnConfirm"));
    }
  }
}

// Two players asking for one free name in the same moment: the registry gives it to one.
TEST_F(NickSetting, TwoPlayersRacingForOneNameGetItOnce) {
  platform::App& a = Renamer(1, 0);
  platform::App& b = Renamer(1, 0);
  ASSERT_TRUE(TypeNick(a, "Racer"));
  ASSERT_TRUE(TypeNick(b, "Racer"));
  ASSERT_TRUE(Confirm(a));
  ASSERT_TRUE(Confirm(b));
  ASSERT_TRUE(h.RunUntil([&] { return Settled(a) && Settled(b); }, 600));
  // The two comparisons add up as 0 or 1 each: 0 would mean both were refused, 2 that both got the
  // name.
  const int winners = (Nick(a) == "Racer") + (Nick(b) == "Racer");
  EXPECT_EQ(winners, 1);
  platform::App& loser = Nick(a) == "Racer" ? b : a;
  EXPECT_EQ(Warning(loser), Tr(loser, "popup_exist_nick_name_contents"));
  EXPECT_EQ(Tickets(loser), 1) << "the loser pays nothing";
}

}  // namespace
}  // namespace testkit

namespace testkit {
namespace {

// An avatar name is tested as typed (the space counts for the length) and stored without spaces.
TEST_F(NickSetting, AvatarNamesCountTheSpaceButAreStoredWithout) {
  platform::App& app = Renamer(0, 0);
  ASSERT_TRUE(Tap(app, "charNickButton"));
  ASSERT_TRUE(Grown(app, "charNickSetting"));
  // " a" is two characters and passes the length rule, then is stored as "a". Further down "b" is
  // one character, so it is refused and the stored "a" remains.
  ASSERT_TRUE(Retype(app, "nicknameInput", " a"));
  ASSERT_TRUE(Tap(app, "btnCompleteCharNick"));
  EXPECT_EQ(SlotsOf(app).CurrentCharacterData().name, "a");
  EXPECT_EQ(Text(app, "charNickText"), "a");
  EXPECT_FALSE(Shown(app, "nickSettingPanel"));
  ASSERT_TRUE(Tap(app, "charNickButton"));
  ASSERT_TRUE(Grown(app, "charNickSetting"));
  ASSERT_TRUE(Retype(app, "nicknameInput", "b"));
  ASSERT_TRUE(Tap(app, "btnCompleteCharNick"));
  EXPECT_EQ(Warning(app), Tr(app, "popup_name_length_contents"));
  EXPECT_EQ(SlotsOf(app).CurrentCharacterData().name, "a");
}

}  // namespace
}  // namespace testkit
