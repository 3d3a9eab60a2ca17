/*
 * Tests quest lines from the counting of events to the paying of rewards. Each test loads its own
 * table of steps and starts the manager; from then on CallQuestEvent raises the counters of a
 * goal, and a step becomes claimable once its counter has reached its amount. The lobby's rows,
 * notice and red dot are then checked against those counters. The order counts: the table is set
 * before Init, and events sent before Init are lost.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/base/LanguageManager.h"
#include "lobby/quests/QuestInfoContainer.h"
#include "lobby/quests/QuestManager.h"
#include "online/player/User.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "records/online/LocalDataLoader.h"
#include "tests/lobby/LobbyKit.h"

namespace testkit {
namespace {

using brisora::LocalDataLoader;
using brisora::QuestGoalType;
using brisora::QuestInfo;
using brisora::QuestInfoContainer;
using brisora::QuestManager;

// The full path picks the button of the top row; the rows have children of the same names.
constexpr const char* kClaim0 = "LobbyCanvas/LobbyPopupCanvas/qusetCanvas/questWindow/questList/questRow0/rewardButton";

// The argument order is not that of QuestInfo's braces, which take the type first. The goal is
// stored as text here, while the tests count by QuestGoalType.
QuestInfo Row(int main, int sub, const char* type, const char* goal, int amount, const char* reward, int value) {
  QuestInfo q{type, main, sub, reward, value};
  q.questGoalType = goal;
  q.questGoalAmount = amount;
  return q;
}

// Three daily lines and one normal line of two steps, the first one claimable after one save.
std::vector<QuestInfo> Table() {
  return {Row(1001, 1, "DAILY", "SIT_CHAIR", 2, "COIN", 100), Row(1002, 1, "DAILY", "SEND_HEART", 1, "CRYSTAL", 10),
          Row(1003, 1, "DAILY", "CLEAR_MINIGAME", 1, "COIN", 100), Row(1004, 1, "DAILY", "SIT_CHAIR", 5, "COIN", 300),
          Row(2001, 1, "", "SAVE_CHARACTER", 1, "COIN", 150), Row(2001, 2, "NORMAL", "SAVE_CHARACTER", 3, "CRYSTAL", 30)};
}

class Quests : public LobbyKit {
 protected:
  platform::App& Started(std::vector<QuestInfo> rows = Table()) {
    platform::App& app = Player();
    platform::App::Scope s(app);
    QuestInfoContainer::SetDatas(std::move(rows));
    // A fixed seed makes the same daily lines come up on every run.
    QuestManager::Instance().Seed(7);
    QuestManager::Instance().Init();
    SkipEntryPopups(app);
    return app;
  }
  static int Updates(platform::App& app, QuestGoalType goal) {
    platform::App::Scope s(app);
    QuestManager& q = QuestManager::Instance();
    int updates = 0;
    // The listener is in place before the event is sent. Besides counting announcements, the call
    // really raises the goal by 1, so the progress read after it includes that event.
    auto sub = q.OnUpdateQuestDataEvent.Subscribe([&] { ++updates; });
    QuestManager::CallQuestEvent(goal, 1);
    return updates;
  }
  // Daily and normal progress are separate counters for the same goal, so one event can move one
  // of them, both or neither.
  static int Daily(platform::App& app, QuestGoalType goal) {
    platform::App::Scope s(app);
    return QuestManager::Instance().GetDailyQuestProgress(goal);
  }
  static int Normal(platform::App& app, QuestGoalType goal) {
    platform::App::Scope s(app);
    return QuestManager::Instance().GetNormalQuestProgress(goal);
  }
  static int Logged(platform::App& app, const char* name) {
    // Counts over everything recorded so far, so callers compare the number before and after an
    // action.
    const auto& events = platform::analytics::AnalyticsRecorder::Of(app).events();
    return static_cast<int>(std::count_if(events.begin(), events.end(), [name](const auto& e) { return e.name == name; }));
  }
};

TEST_F(Quests, EventsBeforeStartUpAreDroppedAndUnaskedGoalsOnlyAnnounce) {
  platform::App& app = Player();
  {
    platform::App::Scope s(app);
    QuestInfoContainer::SetDatas(Table());
    // The table is already loaded at this point; it is the missing Init that makes the event
    // vanish.
    QuestManager::CallQuestEvent(QuestGoalType::SAVE_CHARACTER, 1);
    QuestManager::Instance().Init();
  }
  EXPECT_EQ(Normal(app, QuestGoalType::SAVE_CHARACTER), 0) << "dropped before start-up";
  // Seeded draw: every daily line of the table asks SIT_CHAIR, SEND_HEART or CLEAR_MINIGAME.
  EXPECT_EQ(Updates(app, QuestGoalType::SHARE_SCREENSHOT), 1);
  // No row of the table asks for this goal: listeners are told, but neither counter moves.
  EXPECT_EQ(Daily(app, QuestGoalType::SHARE_SCREENSHOT), 0);
  EXPECT_EQ(Normal(app, QuestGoalType::SHARE_SCREENSHOT), 0);
  EXPECT_EQ(Updates(app, QuestGoalType::SAVE_CHARACTER), 1);
  EXPECT_EQ(Normal(app, QuestGoalType::SAVE_CHARACTER), 1);
  EXPECT_EQ(Daily(app, QuestGoalType::SAVE_CHARACTER), 0) << "no daily line asks for it";
}

TEST_F(Quests, DailyDrawGivesDistinctLinesUpToThePool) {
  struct Case {
    const char* name;
    std::vector<int> dailyLines;
    size_t drawn;
  };
  // The draw is the smaller of three and the number of daily lines: 4 give 3, 3 give 3 and 1 gives
  // 1.
  const Case cases[] = {{"four lines", {1001, 1002, 1003, 1004}, 3}, {"three", {1001, 1002, 1003}, 3},
                        {"one", {1001}, 1}};
  platform::App& app = Player();
  platform::App::Scope s(app);
  for (const Case& c : cases) {
    std::vector<QuestInfo> rows;
    for (int line : c.dailyLines) rows.push_back(Row(line, 1, "DAILY", "SIT_CHAIR", 1, "COIN", 100));
    QuestInfoContainer::SetDatas(rows);
    // A single seed could miss a repeated line by luck, so twenty draws are made for each table.
    for (uint32_t seed = 0; seed < 20; ++seed) {
      QuestManager::Instance().Seed(seed);
      QuestManager::Instance().SetDailyQuest(QuestManager::DAILY_QUEST_COUNT, false);
      // A set drops repeats. If one line were drawn twice, its size would fall below the number
      // drawn.
      std::set<int> lines;
      for (const auto& line : *QuestManager::Instance().Data().dailyProgressDatas) {
        lines.insert(line.mainIndex);
        EXPECT_EQ(line.subIndex, 1);
      }
      ASSERT_EQ(QuestManager::Instance().Data().dailyProgressDatas->size(), c.drawn) << c.name;
      EXPECT_EQ(lines.size(), c.drawn) << c.name << " seed " << seed;
    }
  }
}

TEST_F(Quests, NewDayZeroesEveryDailyCounterAndTheSeenFlag) {
  platform::App& app = Started();
  platform::App::Scope s(app);
  QuestManager& q = QuestManager::Instance();
  // Counter i gets i + 1, so none starts at 0 and one that the reset skipped would show.
  for (int i = 0; i < brisora::kQuestGoalTypeCount; ++i) q.SetDailyQuestProgress(static_cast<QuestGoalType>(i), i + 1);
  QuestManager::SetCheckedDailyQuest(true);
  // A copy, not a reference, because it has to keep the values from before the reset.
  const std::vector<int> normal = *q.Data().questProgress;
  q.ResetDailyQuestprogress();
  q.SetDailyQuest(QuestManager::DAILY_QUEST_COUNT, false);
  for (int i = 0; i < brisora::kQuestGoalTypeCount; ++i)
    EXPECT_EQ(q.GetDailyQuestProgress(static_cast<QuestGoalType>(i)), 0) << QuestManager::GetDailyQuestProgressKey(static_cast<QuestGoalType>(i));
  EXPECT_FALSE(QuestManager::GetCheckedDailyQuest());
  EXPECT_EQ(*q.Data().questProgress, normal) << "normal counters are untouched";
  EXPECT_EQ(q.Data().dailyProgressDatas->size(), 3u);
}

// The notice comes when a counter equals the amount, not on later events; later steps of a line
// count the same counter, so an already reached one is claimable at once, without a notice.
TEST_F(Quests, NoticeOnExactAmountAndClaimPaysOncePerPress) {
  platform::App& app = Started();
  OpenLobby(app);
  const std::string title = Tr(app, "quest_name_2001_1");
  {
    platform::App::Scope s(app);
    QuestManager::CallQuestEvent(QuestGoalType::SAVE_CHARACTER, 1);
  }
  ASSERT_TRUE(h.RunUntil([&] { return Shown(app, "questNotice"); }, 60));
  EXPECT_EQ(Text(app, "noticeText"), title + " " + Tr(app, "word_complete"));
  ASSERT_TRUE(h.RunUntil([&] { return !Shown(app, "questNotice"); }, 600)) << "the banner leaves";

  ASSERT_TRUE(Tap(app, "questButton"));
  ASSERT_TRUE(Shown(app, "qusetCanvas"));
  EXPECT_EQ(TextIn(app, "questRow0", "titleText"), title) << "normal lines above daily ones";
  EXPECT_EQ(TextIn(app, "questRow0", "goalText"), Tr(app, "word_complete"));
  EXPECT_EQ(TextIn(app, "questRow0", "rewardText"), "150");
  for (const char* row : {"questRow0", "questRow1"}) {  // claimable or not, the amount is ink on the paper row
    platform::App::Scope s(app);
    const std::string path = std::string("LobbyCanvas/LobbyPopupCanvas/qusetCanvas/questWindow/questList/") + row + "/rewardText";
    const auto* label = app.Find(path)->GetComponent<platform::ui::Label>();
    // The drawn colour is the label's colour times its state tint. Summed over three channels,
    // white gives 3 and black 0, so 1.5 is the middle between ink and paper.
    const platform::Color c = label->color(), t = label->stateTint();
    EXPECT_LT(c.r * t.r + c.g * t.g + c.b * t.b, 1.5f) << row << ": the amount is drawn pale on the paper row";
  }
  // Rows count from 0: one normal and three daily lines fill questRow0 to questRow3.
  EXPECT_TRUE(Shown(app, "questRow3")) << "one normal and three daily lines";
  EXPECT_FALSE(Shown(app, "questRow4"));
  brisora::User& user = UserOf(app);
  // Balance and log are noted before the press, so the reward is checked as a difference and the
  // player's starting coins do not matter.
  const int coins = user.userData.coin;
  const int logged = Logged(app, "reward_quest");
  ASSERT_TRUE(Tap(app, kClaim0));
  EXPECT_EQ(user.userData.coin, coins + 150);
  EXPECT_EQ(Logged(app, "reward_quest"), logged + 1);
  // The claim itself moves the line on to step 2; no further event is needed.
  EXPECT_EQ(user.userData.questData.normalProgressDatas->at(0).subIndex, 2);
  // Step 2 (3 saves) is now current with the counter at 1: shown, not claimable.
  EXPECT_EQ(TextIn(app, "questRow0", "goalText"), "1 / 3");
  ASSERT_TRUE(Tap(app, kClaim0));
  EXPECT_EQ(user.userData.coin, coins + 150) << "a second press pays nothing";
  EXPECT_EQ(user.userData.questData.normalProgressDatas->at(0).subIndex, 2);
  {
    // The counter stands at 1, and two more saves bring it to 3, exactly the amount of step 2,
    // which pays 30 crystals.
    platform::App::Scope s(app);
    QuestManager::CallQuestEvent(QuestGoalType::SAVE_CHARACTER, 1);
    QuestManager::CallQuestEvent(QuestGoalType::SAVE_CHARACTER, 1);
  }
  const int crystals = user.userData.crystal;
  ASSERT_TRUE(Tap(app, kClaim0));
  EXPECT_EQ(user.userData.crystal, crystals + 30);
  // Step 2 was the last of its line, so the line leaves the list and three daily rows remain,
  // questRow0 to questRow2.
  EXPECT_NE(TextIn(app, "questRow0", "titleText"), Tr(app, "quest_name_2001_2")) << "daily lines move up";
  EXPECT_FALSE(Shown(app, "questRow3")) << "the finished line has no row";
}

TEST_F(Quests, RedDotFollowsClaimableSteps) {
  platform::App& app = Started();
  OpenLobby(app);
  // Button and badge are looked up anew on every call, and a missing one counts as no dot. The
  // check for true further down therefore also proves that both exist.
  const auto dot = [&] {
    platform::GameObject* button = app.Find("questButton");
    platform::GameObject* badge = button ? button->FindChild("Badge") : nullptr;
    return badge && badge->activeInHierarchy();
  };
  EXPECT_FALSE(dot());
  {
    platform::App::Scope s(app);
    QuestManager::CallQuestEvent(QuestGoalType::SAVE_CHARACTER, 1);
  }
  // The lobby gets one step to bring the badge up to date after the event.
  h.Step(1);
  EXPECT_TRUE(dot());
  ASSERT_TRUE(Tap(app, "questButton"));
  ASSERT_TRUE(Tap(app, kClaim0));
  h.Step(1);
  // The next step needs 3 saves and the counter is at 1, so nothing is claimable any more.
  EXPECT_FALSE(dot());
}

}  // namespace
}  // namespace testkit
