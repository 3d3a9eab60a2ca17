#include <gtest/gtest.h>

#include <vector>

#include "SocialKit.h"
#include "app/ads/AdManager.h"
#include "app/display/UIManager.h"
#include "app/display/WealthDisplay.h"
#include "online/player/TimeManager.h"
#include "platform/ads/SimAdMediation.h"
#include "world/social/HeartAdPanel.h"
#include "world/social/HeartBurst.h"
#include "world/social/HeartEffect.h"
#include "world/social/PopEffect.h"

namespace brisora {
namespace {

using platform::Vector2;

// The currency display of the UI root: what it was asked to count up, and the coins held then.
struct CountingDisplay : platform::Behaviour<CountingDisplay, WealthDisplay> {
  struct Count {
    int amount, step, held;
  };
  std::vector<Count> counted;
  void InitWealthMgr() override {}
  void IncreaseWealthWithNoEffect(WealthType type, int amount, int step) override {
    if (type == WealthType::COIN) counted.push_back({amount, step, User::Instance()->userData.coin});
  }
};

class Hearts : public SocialKit {
 protected:
  static CountingDisplay* InstallDisplay(platform::App& app) {
    platform::App::Scope s(app);
    platform::GameObject* root = app.CreateGameObject("UIManager");
    app.DontDestroyOnLoad(root);
    auto* display = root->AddComponent<CountingDisplay>();
    root->AddComponent<UIManager>()->wealthUIMgr = display;
    return display;
  }
  static bool Flying(platform::App& app) {
    for (HeartEffect* e : app.FindObjectsOfType<HeartEffect>(true))
      if (e->flying()) return true;
    return false;
  }
  static bool Arrived(platform::App& app, platform::App& receiver) {
    world::Character* c = AvatarOf(app, Uid(receiver));
    for (PopEffect* e : c->gameObject()->GetComponentsInChildren<PopEffect>(true))
      if (e->effectName == HeartEffect::kArriveEffect && e->playing()) return true;
    return false;
  }
};

// A's heart from the avatar menu: B is paid 100 coins once, sees its coins count up and announces
// it, publishes its new total, and every client flies the heart onto B; A spends one daily heart,
// turns to B and plays "S_Heart"; the menu then offers B no second heart today.
TEST_F(Hearts, HeartFromTheAvatarMenuPaysTheReceiverOnceAndFliesOnEveryClient) {
  platform::App& a = Enter();
  platform::App& b = Enter();
  CountingDisplay* shownA = InstallDisplay(a);
  CountingDisplay* shownB = InstallDisplay(b);
  ASSERT_TRUE(EachSees({&a, &b}, 2));
  WalkTo(b, {860, 700}, {&a});
  const int coins = Coins(b), hearts = DailyHearts(a);
  const int total = AvatarOf(b, Uid(b))->worldCharInfo().totalHeartCount;
  ASSERT_TRUE(OpenMenu(a, b));
  ASSERT_TRUE(Tap(a, "btnHeart"));
  const std::string line = "heart " + Uid(a) + " " + Uid(b);
  ASSERT_TRUE(h.RunUntil([&] { return a.trace().Has(line) && b.trace().Has(line); }, 120));
  EXPECT_TRUE(a.trace().Has("anim " + Uid(a) + " S_Heart"));
  EXPECT_EQ(Own(a)->GetWorldCharDirection(), WorldCharacterDirection::R_S) << "B stands to A's right";
  EXPECT_EQ(DailyHearts(a), hearts - 1);
  ASSERT_TRUE(h.RunUntil([&] { return Flying(a) && Flying(b); }, 90)) << "the flight leaves after 1 s";
  ASSERT_TRUE(h.RunUntil([&] { return Arrived(a, b) && Arrived(b, b); }, 120));
  h.StepSeconds(2);
  EXPECT_EQ(Coins(b), coins + 100);
  ASSERT_EQ(shownB->counted.size(), 1u) << "B's coins count up once";
  EXPECT_EQ(shownB->counted[0].amount, 100);
  EXPECT_EQ(shownB->counted[0].step, 10);
  EXPECT_EQ(shownB->counted[0].held, coins + 100) << "up to the balance already paid";
  EXPECT_TRUE(shownA->counted.empty()) << "the giver's coins do not move";
  const std::string said = Fill(Tr(b, "message_receive_heart"), AvatarName(a));
  EXPECT_EQ(b.trace().Matching("chat - SYSTEM \"" + said + "\"").size(), 1u);
  EXPECT_FALSE(a.trace().Has("chat - SYSTEM \"" + said + "\"")) << "only the receiver announces it";
  EXPECT_EQ(AvatarOf(b, Uid(b))->worldCharInfo().totalHeartCount, total + 1);
  EXPECT_EQ(AvatarOf(a, Uid(b))->worldCharInfo().totalHeartCount, total + 1);
  EXPECT_EQ(Property(a, b, "HeartCount"), total + 1);
  ASSERT_TRUE(OpenMenu(a, b));
  EXPECT_FALSE(Shown(a, "btnHeart"));
}

// A seated giver still turns to the receiver but plays no "S_Heart".
TEST_F(Hearts, ASeatedGiverTurnsWithoutTheHeartAnimation) {
  platform::App& a = Enter();
  platform::App& b = Enter();
  ASSERT_TRUE(EachSees({&a, &b}, 2));
  WalkTo(b, {860, 700}, {&a});
  Own(a)->SetCharacterState(WorldCharState::SITDOWN);
  ASSERT_TRUE(OpenMenu(a, b));
  ASSERT_TRUE(Tap(a, "btnHeart"));
  ASSERT_TRUE(h.RunUntil([&] { return b.trace().Has("heart " + Uid(a) + " " + Uid(b)); }, 120));
  EXPECT_FALSE(a.trace().Has("anim " + Uid(a) + " S_Heart"));
  EXPECT_EQ(Own(a)->GetWorldCharDirection(), WorldCharacterDirection::R_S);
}

// A menu opened before a heart went to B by the chat popup: its heart, a second one to B the same
// day, offers the advertisement and sends nothing.
TEST_F(Hearts, ASecondHeartToOnePlayerTheSameDayOffersTheAdvertisement) {
  platform::App& a = Enter();
  platform::App& b = Enter();
  ASSERT_TRUE(EachSees({&a, &b}, 2));
  WalkTo(b, {860, 700}, {&a});
  Say(b, "hi");
  ASSERT_TRUE(OpenMenu(a, b));
  ASSERT_TRUE(testkit::Finger(h, a).Tap(NickOf(a, Uid(b))));
  h.StepSeconds(0.25);
  ASSERT_TRUE(Tap(a, "btnChatHeart"));
  ASSERT_TRUE(Shown(a, "btnHeart")) << "the menu opened before the heart still shows its heart";
  ASSERT_TRUE(Tap(a, "btnHeart"));
  h.StepSeconds(2);
  EXPECT_TRUE(Shown(a, "heartAdWindow"));
  EXPECT_EQ(a.trace().Matching("heart " + Uid(a) + " " + Uid(b)).size(), 1u);
  EXPECT_EQ(DailyHearts(a), User::kDailyHearts - 1);
}

// With no heart left the menu's heart offers the advertisement; a watched one adds five hearts to
// give, logs "charge_heart_ad", flies five hearts and resumes the automatic advertisements; an
// advertisement not watched adds nothing.
TEST_F(Hearts, NoHeartLeftOffersTheAdvertisementWhoseRewardIsFiveHearts) {
  struct Case {
    platform::ads::RewardedOutcome outcome;
    int hearts;
    platform::Vector2 spot;  // where the target stands, apart from the earlier cases' players
  } const cases[] = {{platform::ads::RewardedOutcome::Completed, 5, {860, 700}},
                     {platform::ads::RewardedOutcome::Skipped, 0, {300, 1100}}};
  size_t players = 0;
  for (const Case& c : cases) {
    platform::App& a = Enter();
    platform::App& b = Enter();
    players += 2;
    ASSERT_TRUE(EachSees({&a, &b}, players));
    WalkTo(b, c.spot, {&a});
    UserOf(a).userData.dailyHeart = 0;
    ASSERT_TRUE(OpenMenu(a, b));
    ASSERT_TRUE(Tap(a, "btnHeart"));
    h.StepSeconds(0.4);
    ASSERT_TRUE(Shown(a, "heartAdWindow")) << "the advertisement is offered";
    EXPECT_FALSE(a.trace().Has("heart " + Uid(a)));
    platform::ads::SimAdMediation::Of(a).QueueRewardedOutcome(c.outcome);
    ASSERT_TRUE(Tap(a, "btnPlayRewardAd"));
    ASSERT_TRUE(h.RunUntil([&] { return !Shown(a, "heartAdWindow"); }, 3600));
    h.StepSeconds(1);
    EXPECT_EQ(DailyHearts(a), c.hearts);
    EXPECT_EQ(a.trace().Has("analytics charge_heart_ad"), c.hearts > 0);
    EXPECT_FALSE(Shown(a, "heartAdWindow"));
    EXPECT_EQ(a.FindObjectOfType<HeartBurst>(true)->arrived, c.hearts);
    platform::App::Scope s(a);
    EXPECT_FALSE(AdManager::Instance()->IsStopAutoPlayAd());
  }
}

// The receiver started the day before and stays; the server's day turns and the giver, on its new
// day, gives again: the receiver pays that press too (the day is the server clock's, not the
// receiver's login day). Each press pays 100 once, in the step the heart arrives.
TEST_F(Hearts, AHeartOnTheServersNextDayIsPaidByAReceiverWhoStartedTheDayBefore) {
  platform::App& a = Enter();
  platform::App& b = Enter();
  ASSERT_TRUE(EachSees({&a, &b}, 2));
  WalkTo(b, {860, 700}, {&a});
  const std::string line = "heart " + Uid(a) + " " + Uid(b);
  auto press = [&](size_t nth) {
    const int coins = Coins(b);
    ASSERT_TRUE(OpenMenu(a, b));
    ASSERT_TRUE(Tap(a, "btnHeart"));
    ASSERT_TRUE(h.RunUntil([&] { return b.trace().Matching(line).size() == nth; }, 120)) << "press " << nth;
    EXPECT_EQ(Coins(b), coins + 100) << "paid in the step the heart arrives, press " << nth;
    h.StepSeconds(2);
    EXPECT_EQ(Coins(b), coins + 100) << "once, press " << nth;
    EXPECT_EQ(a.trace().Matching(line).size(), nth) << "shown to the giver, press " << nth;
  };
  press(1);
  for (platform::App* app : {&a, &b}) {
    platform::App::Scope s(*app);
    TimeManager::Instance()->deviceClock = [] { return platform::data::DateTime::Now().AddSeconds(86400); };
  }
  {
    platform::App::Scope s(a);  // the giver starts again on the new day
    TimeManager::Instance()->GetNetTime([](platform::data::DateTime now) { User::Instance()->InitUTCTimeCallback(now); });
  }
  ASSERT_EQ(DailyHearts(a), 10) << "the giver's day rolled";
  press(2);
}

// Calls sent past the screens: a heart claiming another giver than the room's stamp, and a second
// heart of one giver the same day, pay nothing and show nothing.
TEST_F(Hearts, ForgedAndRepeatedHeartCallsPayNothing) {
  platform::App& a = Enter();
  platform::App& b = Enter();
  platform::App& c = Enter();
  ASSERT_TRUE(EachSees({&a, &b, &c}, 3));
  const int coins = Coins(c);
  auto send = [&](const std::string& giver) {
    platform::App::Scope s(b);
    AvatarOf(b, Uid(c))->view()->RPC("Character", "RPCReceiveHeart", platform::rooms::RpcTarget::All, giver,
                                      std::string("x"), Uid(c), std::string("y"));
  };
  send(Uid(a));
  h.StepSeconds(1.5);
  EXPECT_EQ(Coins(c), coins) << "claimed giver is not the sender";
  EXPECT_FALSE(c.trace().Has("heart "));
  send(Uid(b));
  send(Uid(b));
  h.StepSeconds(1.5);
  EXPECT_EQ(Coins(c), coins + 100) << "one heart per giver and day";
  for (platform::App* app : {&a, &b, &c})
    EXPECT_EQ(app->trace().Matching("heart " + Uid(b) + " " + Uid(c)).size(), 1u) << "shown once on every client";
}

}  // namespace
}  // namespace brisora
