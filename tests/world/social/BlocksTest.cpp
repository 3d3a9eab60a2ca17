#include <gtest/gtest.h>

#include "SocialKit.h"
#include "online/rooms/RoomNetworkManager.h"
#include "online/rooms/RoomPlayerManager.h"
#include "online/stores/BenManager.h"

namespace brisora {
namespace {

class Blocks : public SocialKit {
 protected:
  static constexpr double kToastSeconds = 3;  // the block toast covers the card until it goes
  // `from` sends a block call straight to `to`'s avatar owner, past its own screens.
  static void Call(platform::App& from, platform::App& to, const char* rpc) {
    platform::App::Scope s(from);
    world::Character* c = AvatarOf(from, Uid(to));
    c->view()->RPC("Character", rpc, *c->player());
  }
  static std::string Popup(platform::App& app, const std::string& contents) {
    return "popup WORNING \"" + Tr(app, "word_") + "\" \"" + contents + "\"";
  }
};

// A block from B's info card counts on A's device: 5 brings the warning, 8 the 3-minute ban
// popup; A publishes the new "BenCount" and B traces the block.
TEST_F(Blocks, TheFifthAndEighthBanShowTheirPopups) {
  struct Case {
    int before;
    const char* key;
  } const cases[] = {{4, "popup_block_warning"}, {7, "popup_block_messages"}};
  size_t players = 0;
  for (const Case& c : cases) {
    platform::App& a = Enter();
    platform::App& b = Enter();
    players += 2;
    ASSERT_TRUE(EachSees({&a, &b}, players));
    UserOf(a).benData.benCount = c.before;
    ASSERT_TRUE(OpenCardFromList(b, a));
    ASSERT_TRUE(Tap(b, "addBlacklistBtn"));
    ASSERT_TRUE(h.RunUntil([&] { return BenCount(a) == c.before + 1; }, 300));
    h.Step(10);
    std::string duration;
    {
      platform::App::Scope s(a);
      duration = BenManager::DurationText(c.before + 1);
    }
    EXPECT_EQ(duration.empty(), c.before + 1 < 8);
    EXPECT_TRUE(a.trace().Has(Popup(a, Fill(Tr(a, c.key), AvatarName(a), duration)))) << c.key;
    EXPECT_EQ(Property(b, a, "BenCount"), c.before + 1);
    EXPECT_TRUE(b.trace().Has("block " + Uid(b) + " " + Uid(a)));
    EXPECT_TRUE(b.trace().Has("toast \"" + Fill(Tr(b, "message_block_success"), AvatarName(a)) + "\""));
    EXPECT_TRUE(Shown(b, "removeBlacklistBtn")) << "the card refilled for a blocked player";
  }
}

// The victim counts one ban per sender and day, whatever the calls; a release only undoes a
// counted ban, once.
TEST_F(Blocks, RepeatedAndUncountedCallsChangeNothing) {
  platform::App& a = Enter();
  platform::App& b = Enter();
  platform::App& c = Enter();
  ASSERT_TRUE(EachSees({&a, &b, &c}, 3));
  Call(b, a, "RPCBenedPlayer");
  Call(b, a, "RPCBenedPlayer");
  h.StepSeconds(1);
  EXPECT_EQ(BenCount(a), 1) << "one ban per sender and day";
  EXPECT_EQ(Property(c, a, "BenCount"), 1);
  Call(c, a, "RPCReleaseBenedPlayer");
  h.StepSeconds(1);
  EXPECT_EQ(BenCount(a), 1) << "C's ban was never counted";
  Call(b, a, "RPCReleaseBenedPlayer");
  Call(b, a, "RPCReleaseBenedPlayer");
  h.StepSeconds(1);
  EXPECT_EQ(BenCount(a), 0);
  Call(b, a, "RPCBenedPlayer");
  h.StepSeconds(1);
  EXPECT_EQ(BenCount(a), 0) << "B's ban of today was counted already";
}

// Blocking two players in a day counts only the first; unblocking the first releases it, the
// second sends nothing. The block list keeps one entry per blocked player.
TEST_F(Blocks, OnlyTheDaysFirstBlockCountsAndItsReleaseUndoesIt) {
  platform::App& a = Enter();
  platform::App& b = Enter();
  platform::App& c = Enter();
  ASSERT_TRUE(EachSees({&a, &b, &c}, 3));
  WalkTo(b, {860, 700}, {&a, &c});
  WalkTo(c, {240, 700}, {&a, &b});
  for (platform::App* target : {&b, &c}) {
    ASSERT_TRUE(OpenCard(a, *target));
    ASSERT_TRUE(Tap(a, "addBlacklistBtn"));
    h.StepSeconds(kToastSeconds);
    ASSERT_TRUE(Tap(a, "removeBlacklistBtn"));
    ASSERT_TRUE(Tap(a, "addBlacklistBtn"));
    h.StepSeconds(kToastSeconds);
    ASSERT_TRUE(Tap(a, "btnCloseCharacterInfo"));
  }
  h.StepSeconds(1);
  EXPECT_EQ(BenCount(b), 0) << "released and not counted again the same day";
  EXPECT_EQ(BenCount(c), 0) << "the day's block was counted already";
  EXPECT_EQ(UserOf(a).blackList, (std::vector<std::string>{Uid(b), Uid(c)}));
  EXPECT_TRUE(AvatarOf(a, Uid(b))->isBlacked);
}

}  // namespace
}  // namespace brisora
