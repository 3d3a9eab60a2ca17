/*
 * Checks which attribution events are built at start and for each play, how the shuffle uses its
 * random draws, and how long a routine's host lives. The event tests read built(), an ordered list
 * of names with parameters that the constructor already adds to.
 */
#include "tower/core/data/AttributionEventData.h"

#include <gtest/gtest.h>

#include "tests/tower/core/TowerFixture.h"
#include "platform/data/Settings.h"
#include "tower/core/base/CoroutineHandler.h"
#include "tower/core/base/CustomUtil.h"

namespace towertest {
namespace {

using brisora::AttributionEventData;

class AttributionTest : public TowerTest {};

std::vector<std::string> Names(const AttributionEventData& a) {
  std::vector<std::string> names;
  for (const auto& [name, params] : a.built()) names.push_back(name);
  return names;
}

TEST_F(AttributionTest, TheFirstStartIsCountedOncePerInstallation) {
  AttributionEventData first;
  EXPECT_EQ(Names(first), (std::vector<std::string>{"tower_session_first", "tower_session_start"}));
  EXPECT_EQ(platform::data::Settings::Instance().GetInt("isSessionFirstCounting"), 1);
  // The flag lives in the settings, not in the object, so a second object finds it set and builds
  // only the session start.
  AttributionEventData second;
  EXPECT_EQ(Names(second), (std::vector<std::string>{"tower_session_start"}));
}

TEST_F(AttributionTest, PlayMilestonesAreTheListedCountsOnly) {
  // The stored count is the one before the play, while the milestone is judged on the count after
  // it: 39 becomes 40 and counts, 200 becomes 201 and does not.
  const struct {
    int stored;
    bool milestone;
  } cases[] = {{0, true}, {29, false}, {39, true}, {199, true}, {200, false}};
  for (const auto& c : cases) {
    AttributionEventData a;
    a.SetMainPlayCount(c.stored);
    a.topScore = [] { return 4321; };
    // Construction has already built session events, so the play's own events begin at this index.
    const size_t before = a.built().size();
    a.SendEvent_Play();
    EXPECT_EQ(a.MainPlayCount(), c.stored + 1);
    EXPECT_EQ(a.built().size() - before, c.milestone ? 2u : 1u) << c.stored;
    EXPECT_EQ(a.built()[before].second.at("Play_Count"), std::to_string(c.stored + 1));
    if (c.milestone) {
      EXPECT_EQ(a.built().back().second.at("Best_Score"), "4321");
    }
  }
}

TEST(CustomUtilTest, ShortListsDrawNothingAndLongerOnesArePermuted) {
  int draws = 0;
  auto counting = [&draws](int) { ++draws; return 0; };
  std::vector<int> empty, one{7};
  brisora::CustomUtil::Shuffle(empty, counting);
  brisora::CustomUtil::Shuffle(one, counting);
  EXPECT_EQ(draws, 0);
  EXPECT_EQ(one, std::vector<int>{7});
  std::vector<int> list{1, 2, 3, 4};
  // The list goes from 1 2 3 4 to 4 2 3 1, then 3 2 4 1, then 2 3 4 1.
  brisora::CustomUtil::Shuffle(list, counting);  // k = 0 each step: swaps (0,3), (0,2), (0,1)
  EXPECT_EQ(draws, 3);
  EXPECT_EQ(list, (std::vector<int>{2, 3, 4, 1}));
  brisora::CustomUtil::Shuffle(list);
  std::sort(list.begin(), list.end());
  EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4}));
}

class Asker : public platform::Behaviour<Asker> {};

// The counter is held by reference across the waits, so the caller's variable must outlive the
// routine.
platform::Routine TwoFrames(int& steps) {
  co_await platform::NextFrame{};
  ++steps;
  co_await platform::NextFrame{};
  ++steps;
}

TEST_F(AttributionTest, AHandlerRoutineOutlivesTheComponentThatStartedIt) {
  int steps = 0;
  auto* asker = Make<Asker>("Asker");
  brisora::CoroutineHandler* handler = brisora::CoroutineHandler::Start_Coroutine(TwoFrames(steps));
  // A weak reference does not keep the host alive, so it can show that the host is gone.
  platform::Weak<platform::GameObject> host(handler->gameObject());
  // The component goes before any frame passes, so both increments happen without it.
  platform::Destroy(asker->gameObject());
  ASSERT_TRUE(h.RunUntil([&] { return steps == 2; }, 10));
  h.Step(2);
  EXPECT_FALSE(host.get());  // the host goes with the routine
}

}  // namespace
}  // namespace towertest
