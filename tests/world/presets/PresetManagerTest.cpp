#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "online/backend/BackendDatabaseManager.h"
#include "online/backend/BackendManager.h"
#include "online/player/TimeManager.h"
#include "online/stores/WorldGameDB.h"
#include "platform/ads/SimAdMediation.h"
#include "platform/data/Settings.h"
#include "platform/rooms/NetworkView.h"
#include "tests/world/scene/WorldKit.h"
#include "world/character/CharAnimManager.h"
#include "world/presets/CharPresetInfo.h"
#include "world/presets/PresetMainPanel.h"
#include "world/presets/PresetManager.h"

namespace brisora {
namespace {

using platform::data::DateTime;

// Players in the world with one server clock the test sets (12:00:00 to start), costumes of 600 s
// and a cooldown of 3600 s after them.
class Presets : public WorldKit {
 protected:
  DateTime now = At(12, 0, 0);
  double rollSeconds = 0;  // the last roulette's, from its first frame to the costume

  static DateTime At(int h, int m, int s) { return DateTime(2024, 5, 1, h, m, s); }

  platform::App& Player() { return OnTestClock(Enter()); }
  // The same player again after a restart (its data folder kept), back in the room.
  platform::App& Restart(platform::App& app) {
    const std::filesystem::path dataDir = app.config().dataDir;
    h.RemoveApp(app);
    platform::App& again = Boot(false, dataDir);
    SignIn(again);
    JoinRoom(again);
    return OnTestClock(again);
  }
  platform::App& OnTestClock(platform::App& app) {
    platform::App::Scope s(app);
    TimeManager* time = TimeManager::Instance();
    time->deviceClock = [this] { return now; };
    time->nowDateTime = now;
    time->timeGap = 0;
    time->initTime = true;
    // The operators' setting, for this game and every later start.
    const platform::data::OrderedJson timing = {{"cTime", 3600}, {"rTime", 600}};
    BackendManager::Instance()->databaseMgr->worldGameDB->TryToParsePreset(timing.dump());
    for (auto role : {platform::cloud::InstanceRole::Default, platform::cloud::InstanceRole::CommonTest})
      for (const std::string& address : backend->instances().Addresses(role))
        EXPECT_TRUE(backend->AdminSet(address, "worldGame/preset", timing).ok());
    return app;
  }
  static PresetManager& Manager(platform::App& app) { return *app.FindObjectOfType<PresetManager>(); }
  static PresetMainPanel& Panel(platform::App& app) { return *Manager(app).presetMainPanel; }
  // The preset button, then the popup has scaled in.
  void Open(platform::App& app) {
    ASSERT_TRUE(Tap(app, "presetBtn"));
    h.StepSeconds(0.4);
  }
  static bool AdOffered(platform::App& app) { return Panel(app).AdBtnObj->activeSelf(); }
  // What `viewer` shows `owner`'s avatar wearing.
  static CharacterData Worn(platform::App& viewer, platform::App& owner) {
    world::Character* c = AvatarOf(viewer, Uid(owner));
    return c ? c->charAnimMgr->curCharData : CharacterData{};
  }
  static CharacterData Published(platform::App& viewer, platform::App& owner) {
    return AvatarOf(viewer, Uid(owner))->worldCharInfo().charData;
  }
  static std::string Stored(platform::App& app) {
    platform::App::Scope s(app);
    return platform::data::Settings::Instance().GetString(PresetManager::CHAR_PRESET_INFO);
  }
  // Taps the preset button and the advertisement button; returns the outfit the roulette put on.
  CharacterData Spin(platform::App& app) {
    Open(app);
    EXPECT_TRUE(Tap(app, "AdBtnObj"));
    EXPECT_TRUE(h.RunUntil([&] { return Panel(app).rolling(); }, 600)) << Dump(app);
    const double start = h.seconds();
    EXPECT_TRUE(h.RunUntil([&] { return !Panel(app).rolling(); }, 900));
    rollSeconds = h.seconds() - start;
    h.Step(2);
    return Manager(app).presetSetting.presets[static_cast<size_t>(Panel(app).lastPick())].charData;
  }
  // Server time jumps to `t`; a little game time passes.
  void Until(DateTime t) {
    now = t;
    h.StepSeconds(1.2);
  }
};

// The Must-show road: the costume taken at 12:00:00 shows on both clients at once (the published
// record stays), comes off on both at 12:10:00, and the roulette is offered again from 13:10:00.
TEST_F(Presets, ACostumeAtNoonIsWornByAllTillTenPastAndOfferedAgainAtTenPastOne) {
  platform::App& a = Player();
  platform::App& b = Player();
  const CharacterData own = Published(a, a);
  const size_t picksBefore = a.trace().Matching("sound WorldMapClick").size();
  const CharacterData costume = Spin(a);
  EXPECT_EQ(a.trace().Matching("sound WorldMapClick").size() - picksBefore, 13u) << "thirteen picks";
  // 8.2 s of picks, then the pause, the blinks and the pause before the costume goes on.
  EXPECT_NEAR(rollSeconds, 8.2 + 0.5 + 3 * 0.2 + 0.5, 0.05);
  ASSERT_NE(costume, own);
  EXPECT_EQ(Worn(a, a), costume) << "the thirteenth pick is worn";
  EXPECT_EQ(Worn(b, a), costume);
  EXPECT_EQ(Published(b, a), own) << "the published record is not changed";
  EXPECT_FALSE(Panel(a).gameObject()->activeSelf()) << "the popup closed";
  const auto info = CharPresetInfo::Parse(Stored(a));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->changeTimeStr, "05/01/2024 12:00:00");
  EXPECT_EQ(info->ableToPresetTimeStr, "05/01/2024 13:10:00");

  Until(At(12, 9, 59));
  EXPECT_EQ(Worn(b, a), costume);
  Until(At(12, 10, 0));
  EXPECT_EQ(Worn(a, a), own);
  EXPECT_EQ(Worn(b, a), own);

  Until(At(13, 9, 59));
  Open(a);
  EXPECT_FALSE(AdOffered(a));
  EXPECT_EQ(Panel(a).txtCoolTime->text(), "0:00:01");
  ASSERT_TRUE(Tap(a, "closeBtnObj"));
  Until(At(13, 10, 0));
  Open(a);
  EXPECT_TRUE(AdOffered(a));
}

// A player who arrives at 12:07:00 is sent the costume at once and sees it come off at 12:10:00.
TEST_F(Presets, AJoinerAtSevenPastSeesTheCostumeAndItsEnd) {
  platform::App& a = Player();
  const CharacterData own = Published(a, a);
  const CharacterData costume = Spin(a);
  now = At(12, 7, 0);
  platform::App& c = Player();
  ASSERT_TRUE(h.RunUntil([&] { return Worn(c, a) == costume; }, 120));
  Until(At(12, 10, 0));
  EXPECT_EQ(Worn(c, a), own);
  EXPECT_EQ(Worn(a, a), own);
}

// After a restart at 12:05:00 the costume goes on again for the others and comes off at 12:10:00.
TEST_F(Presets, AfterARestartTheCostumeGoesOnAgainForTheTimeItHasLeft) {
  platform::App& a = Player();
  platform::App& b = Player();
  const CharacterData own = Published(a, a);
  const CharacterData costume = Spin(a);
  const std::string uid = Uid(a);
  now = At(12, 5, 0);
  backend->clock().Set(now);  // what the restarted game asks the server
  platform::App& again = Restart(a);
  ASSERT_EQ(Uid(again), uid);
  ASSERT_TRUE(h.RunUntil([&] { return Worn(b, again) == costume; }, 120));
  EXPECT_EQ(Worn(again, again), costume);
  Until(At(12, 9, 59));
  EXPECT_EQ(Worn(b, again), costume);
  Until(At(12, 10, 0));
  EXPECT_EQ(Worn(b, again), own);
  EXPECT_EQ(Worn(again, again), own);
}

// A costume call changes only the avatar of the player who sent it, whatever user id it names.
TEST_F(Presets, ACallNamingAnotherPlayerChangesNothing) {
  platform::App& a = Player();
  platform::App& b = Player();
  const CharacterData own = Published(a, a);
  {
    platform::App::Scope s(b);
    CharacterData fake = own;
    fake.frontHair = 120007;
    auto* view = Manager(b).networkView.get();
    view->RPC(PresetManager::kComponent, "RPCChangePreset", platform::rooms::RpcTarget::All, Uid(a),
              platform::data::JsonWrite(fake));
  }
  h.Step(5);
  EXPECT_EQ(Worn(a, a), own);
  EXPECT_EQ(Worn(b, a), own);
  const CharacterData costume = Spin(a);
  {
    platform::App::Scope s(b);
    Manager(b).networkView->RPC(PresetManager::kComponent, "RPCCRestorePreset", platform::rooms::RpcTarget::All,
                                Uid(a));
  }
  h.Step(5);
  EXPECT_EQ(Worn(a, a), costume);
  EXPECT_EQ(Worn(b, a), costume);
}

// A cancelled advertisement brings both buttons back and spins nothing; leaving the world while
// the costume is worn ends it and drops the cooldown.
TEST_F(Presets, ACancelledAdSpinsNothingAndLeavingEndsTheCostume) {
  platform::App& a = Player();
  {
    platform::App::Scope s(a);
    platform::ads::SimAdMediation::Of(a).QueueRewardedOutcome(platform::ads::RewardedOutcome::Skipped);
  }
  Open(a);
  ASSERT_TRUE(Tap(a, "AdBtnObj"));
  EXPECT_FALSE(AdOffered(a));
  ASSERT_TRUE(h.RunUntil([&] { return AdOffered(a); }, 600));
  EXPECT_TRUE(Panel(a).closeBtnObj->activeSelf());
  EXPECT_FALSE(Panel(a).rolling());
  EXPECT_TRUE(Stored(a).empty());
  ASSERT_TRUE(Tap(a, "closeBtnObj"));
  h.StepSeconds(1);  // the next video has loaded

  Spin(a);
  EXPECT_FALSE(Stored(a).empty());
  now = At(12, 5, 0);
  ASSERT_TRUE(Tap(a, "btnLeaveWorld"));
  ASSERT_TRUE(h.RunUntil([&] { return InScene(a, "Lobby"); }, 1200));
  EXPECT_TRUE(Stored(a).empty());
}

}  // namespace
}  // namespace brisora
