/*
 * Enters the finished world as a new guest and checks its opening state, name tags, script
 * listing, room code format and play time stamps. Most tests call Enter, then compare texts,
 * objects and trace lines; the play time test also reads and clears records directly in the
 * backend. Calls that go through a static Instance need the App's scope open, whereas searches
 * made on the App itself do not. Time passes only as the harness steps, so a check on a later
 * effect has to step or wait first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "WorldKit.h"
#include "app/ads/AdManager.h"
#include "app/base/LanguageManager.h"
#include "app/popup/PopUpManager.h"
#include "online/player/User.h"
#include "platform/cloud/EmbeddedBackend.h"
#include "platform/cloud/InstanceConfig.h"
#include "platform/data/Settings.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScriptRunner.h"
#include "world/activities/core/ApprochInteractManager.h"
#include "world/activities/core/WorldFunctionManager.h"
#include "world/activities/tutorial/TutorialManager.h"
#include "world/chat/ChatManager.h"
#include "world/chat/EmoticonManager.h"
#include "world/friends/WorldFriendManager.h"
#include "world/npc/NPCManager.h"
#include "world/portrait/DisplayCharacterManager.h"
#include "world/portrait/ProfileInfoPanel.h"
#include "world/presets/PresetManager.h"
#include "world/rooms/HashtagRoomManager.h"
#include "world/scene/CharCanvasManager.h"
#include "world/social/CharacterInfoManager.h"
#include "world/social/ChatUserProfilePanel.h"
#include "world/social/HeartAdManager.h"
#include "world/social/HeartAdPanel.h"
#include "world/social/InventoryManager.h"

namespace brisora {
namespace {

using platform::Vector2;

class WorldScene : public WorldKit {
 protected:
  static platform::input::Input& In(platform::App& app) { return platform::input::Input::Of(app); }
  void Drag(platform::App& app, Vector2 from, Vector2 to) {
    In(app).InjectDrag(from, to, 10);
    h.Step(14);
  }
  // The world point under a screen point now.
  static Vector2 WorldAt(platform::App& app, Vector2 screen) {
    platform::App::Scope s(app);
    const platform::Vector3 w = platform::render::Camera::main()->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {w.x, w.y};
  }
  bool Arrives(platform::App& app, Vector2 target) {
    return h.RunUntil([&] { return DistanceSq(At(Own(app)), target) < 0.6f; }, 600);
  }
  // The user instance holding `path`, or "".
  std::string PTimeAddress(const std::string& path) {
    // The caller does not know which of the nine user instances holds the record, so each is asked
    // in turn. Only a string counts as found: a cleared or missing value gives "", which also
    // makes this a test of whether a stamp was written.
    const auto& cfg = backend->instances();
    for (int i = 0; i < 9; ++i) {
      const std::string& address = cfg.instances()[cfg.IndexOf(platform::cloud::InstanceRole::User, i)].address;
      auto v = backend->AdminGet(address, path);
      if (v.ok() && v->is_string()) return address;
    }
    return {};
  }
  // The advertisements' device clock runs with the test's game time.
  void AdClockOnGameTime(platform::App& app) {
    platform::App::Scope s(app);
    // The start is copied into the clock and the harness seconds are added at each reading.
    // Stepping 120 s thus moves the clock by 120 s, however quickly the test really runs.
    const platform::data::DateTime start = platform::data::DateTime::Now();
    AdManager::Instance()->deviceClock = [this, start] { return start.AddSeconds(h.seconds()); };
  }
  // The leave button, then back in the lobby.
  void LeaveNow(platform::App& app) {
    // A failed ASSERT here returns from this helper only; the calling test goes on with its next
    // line.
    ASSERT_TRUE(Tap(app, "btnLeaveWorld"));
    ASSERT_TRUE(h.RunUntil([&] { return InScene(app, "Lobby"); }, 1200)) << Dump(app);
  }
};

// Names the managers among M that are absent or have not set isInit, so an empty result means that
// all have started. The fold visits the types in the order given, and the typeid names serve only
// to make a failure readable.
template <class... M>
std::vector<std::string> NotStarted(platform::App& app) {
  std::vector<std::string> out;
  ((app.FindObjectOfType<M>() && app.FindObjectOfType<M>()->isInit ? void() : out.push_back(typeid(M).name())), ...);
  return out;
}

// The world opens on the room's code padded to four digits, with every manager started and the
// camera following the own avatar at its starting size.
TEST_F(WorldScene, OpensWithTheRoomCodeAndEveryManagerStarted) {
  platform::App& app = Enter();
  EXPECT_EQ(Text(app, "textWorldHashtagName"), "#Square");
  EXPECT_EQ(Text(app, "textWorldPlayerCount"), "1/15");
  EXPECT_TRUE(app.trace().Has("sound InGameBGM BGM"));
  EXPECT_EQ(app.trace().Matching("chat - SYSTEM").size(), 1u) << "the chat started with its welcome line";
  // The extra parentheses keep the commas between the template arguments from splitting the
  // macro's argument.
  EXPECT_TRUE((NotStarted<WorldFriendManager, NPCManager, ApprochInteractManager,
                          WorldFunctionManager, HashtagRoomManager, world::TutorialManager, PresetManager>(app)
                   .empty()));
  // The social windows start hidden.
  EXPECT_FALSE(app.FindObjectOfType<CharacterInfoManager>(true)->characterInfoCanvas->activeSelf());
  // Passing true includes inactive objects in the search, which a window that starts hidden may
  // be.
  EXPECT_FALSE(app.FindObjectOfType<HeartAdPanel>(true)->shown());
  EXPECT_FALSE(app.FindObjectOfType<InventoryManager>(true)->inventoryObj->activeSelf());
  EXPECT_FALSE(app.FindObjectOfType<ChatUserProfilePanel>(true)->shown());
  auto* portraits = app.FindObjectOfType<DisplayCharacterManager>();
  ASSERT_NE(portraits, nullptr);
  EXPECT_TRUE(portraits->displayCharacter) << "the portrait renderer was prepared";
  CameraManager* cam = Camera(app);
  EXPECT_FLOAT_EQ(cam->size(), CameraManager::kStartSize);
  EXPECT_TRUE(cam->following());
  platform::App::Scope s(app);
  WorldManager* root = WorldManager::Instance();
  // Code 7 is stored in its padded form, as text, between the hashtag and the language.
  EXPECT_EQ(root->worldInfo, (std::vector<std::string>{"BRISORA_WORLD_IDX", "0007", "english", "19"}));
  // The player is a new guest, so this first visit leaves both settings at 1.
  EXPECT_EQ(platform::data::Settings::Instance().GetInt(WorldManager::kSettingReviewCount), 1);
  EXPECT_EQ(platform::data::Settings::Instance().GetInt(WorldManager::kSettingTutorialFirst), 1);
}

// Name tags come from a pool that only grows past the tags in use, each following its anchor.
TEST_F(WorldScene, NameTagsArePooledAndFollowTheirAnchors) {
  platform::App& app = Enter();
  platform::App::Scope s(app);
  CharCanvasManager* canvas = CharCanvasManager::Instance();
  // Later growth is measured from this count, so the test does not depend on how many NPCs the
  // world brings along.
  const size_t worldTags = canvas->profileInfoPanelList.size();  // the world's own NPCs
  platform::GameObject* first = platform::GameObject::Create("npcA");
  platform::GameObject* second = platform::GameObject::Create("npcB");
  ProfileInfoPanel* a = canvas->AddNPC(first, "Gardener");
  ProfileInfoPanel* b = canvas->AddNPC(second, "Walker");
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->txtNick->text(), "Gardener");
  platform::Destroy(second);
  h.Step(2);
  EXPECT_FALSE(b->gameObject()->activeSelf()) << "a tag whose anchor is gone hides";
  // The same pointer shows that the hidden tag was taken again rather than a new one made.
  EXPECT_EQ(canvas->AddNPC(platform::GameObject::Create("npcC"), "Guide"), b) << "and is used again";
  // Three tags were added but the list grew by two: Gardener and Walker each needed a new one, and
  // Guide took over Walker's.
  EXPECT_EQ(canvas->profileInfoPanelList.size(), worldTags + 2);
  first->transform().set_position({3, 2, 0});
  h.Step();
  const Vector2 screen = ScreenOf(app, {3, 2});
  // Anchored positions count from the middle of the screen and ScreenOf from its corner, so a tag
  // at screen x 540 has an anchored x of 0.
  EXPECT_NEAR(a->GetComponent<platform::ui::RectTransform>()->anchoredPosition().x, screen.x - 540, 1.0f);
  EXPECT_NEAR(a->GetComponent<platform::ui::RectTransform>()->anchoredPosition().y, screen.y - 960, 1.0f);
}

// The script command `names` lists the world's controls while a toast shows, as it does without one.
TEST_F(WorldScene, ScriptNamesListTheControlsWhileAToastShows) {
  platform::App& app = Enter();
  const auto names = [&] {
    // Earlier listings stay in the trace, so the wait is for the count to pass this one; the last
    // line is then the new answer.
    const size_t before = app.trace().Matching("names ").size();
    EXPECT_TRUE(platform::ui::ScriptRunner::Of(app).LoadText("names\n").ok());
    EXPECT_TRUE(h.RunUntil([&] { return app.trace().Matching("names ").size() > before; }, 60));
    const std::vector<std::string> lines = app.trace().Matching("names ");
    return lines.empty() ? std::string() : lines.back();
  };
  // The listing without a toast is checked first, since the later comparison means nothing if the
  // button is never listed.
  const std::string plain = names();
  ASSERT_NE(plain.find("btnLeaveWorld"), std::string::npos) << plain;
  {
    platform::App::Scope s(app);
    PopUpManager::ShowPopUp(PopUpType::TOAST, "a toast");
  }
  h.Step(5);
  // Proves that the toast really appeared before the second listing is taken.
  ASSERT_TRUE(app.trace().Has("toast \"a toast\""));
  const std::string during = names();
  EXPECT_NE(during.find("btnLeaveWorld"), std::string::npos) << during;
  EXPECT_NE(during.find("chatStartBtnTr"), std::string::npos) << during;
}

TEST_F(WorldScene, RoomCodesArePaddedToFourCharacters) {
  struct Case {
    const char* room;
    std::vector<std::string> info;
  } const cases[] = {
      {"fashion:7:korean:19", {"fashion", "0007", "korean", "19"}},
      {"fashion:12345:korean:19", {"fashion", "12345", "korean", "19"}},
      {"fashion:0:english:19:Test", {"fashion", "0000", "english", "19", "Test"}},
  };
  // Padding only lengthens: 7 becomes 0007 and 12345 stays whole. A fifth part, where there is
  // one, is kept as it is.
  for (const Case& c : cases) EXPECT_EQ(WorldManager::SplitWorldInfo(c.room), c.info) << c.room;
}

// The play time is stamped into the user record at once, then every 115 s; leaving plays the
// automatic advertisement only after the first 115 s.
TEST_F(WorldScene, StampsThePlayTimeEvery115SecondsAndLeavesWithAnAdOnlyAfterThem) {
  platform::App& app = Enter();
  AdClockOnGameTime(app);
  const std::string record = "users/" + Uid(app) + "/pTime";
  // Must run before the record is cleared, because the search recognises the instance by the stamp
  // already written there.
  const std::string address = PTimeAddress(record);
  ASSERT_FALSE(address.empty()) << "pTime written at the world's start";
  // With the first stamp cleared, any string found here later can only come from a new one.
  ASSERT_TRUE(backend->AdminSet(address, record, nullptr).ok());
  h.StepSeconds(100);
  EXPECT_TRUE(backend->AdminGet(address, record)->is_null()) << "no stamp before 115 s";
  LeaveNow(app);
  EXPECT_FALSE(app.trace().Has("analytics show_interstitial_ads")) << "no automatic ad at 100 s";
  const std::vector<std::string> ends = app.trace().Matching("analytics world_end");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_NE(ends[0].find("BRISORA_WORLD_IDX"), std::string::npos) << ends[0];
  EXPECT_NE(ends[0].find("0007"), std::string::npos) << ends[0];

  // A second guest gets a play time of its own, counted from its own entry, so the first player's
  // 100 s do not add to it.
  platform::App& late = Enter();
  AdClockOnGameTime(late);
  const std::string lateRecord = "users/" + Uid(late) + "/pTime";
  const std::string lateAddress = PTimeAddress(lateRecord);
  ASSERT_FALSE(lateAddress.empty());
  ASSERT_TRUE(backend->AdminSet(lateAddress, lateRecord, nullptr).ok());
  // 120 s passes the stamp at 115 s and stays well short of the next one at 230 s.
  h.StepSeconds(120);
  EXPECT_TRUE(backend->AdminGet(lateAddress, lateRecord)->is_string()) << "stamped again after 115 s";
  LeaveNow(late);
  // Exactly one request, and it names leaving the world as its occasion.
  const std::vector<std::string> ads = late.trace().Matching("analytics show_interstitial_ads");
  ASSERT_EQ(ads.size(), 1u) << "the automatic ad is asked for at 120 s";
  EXPECT_NE(ads[0].find("world_leave"), std::string::npos) << ads[0];
}

}  // namespace
}  // namespace brisora
