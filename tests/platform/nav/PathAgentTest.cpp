/*
 * Drives one path agent on the fixture's asker object over an open 8 by 4 grid. The tests replace,
 * cancel or copy its request at different stages, then count the answers reaching a shared
 * callback, so a stale answer shows up as a wrong count.
 */
#include "platform/nav/PathAgent.h"

#include <gtest/gtest.h>

#include "NavTestKit.h"

using namespace platform;
using namespace platform::nav;
using namespace nav_test;

namespace {

struct PathAgentTest : NavTest {
  PathAgentTest() { Use({"........", "........", "........", "........"}); }
  // The base fixture has already created asker when this runs; the grid is set only afterwards, in
  // the constructor body.
  PathAgent* agent = asker->AddComponent<PathAgent>();
  int heard = 0;
  Vector3 lastEnd;
  PathCallback Listen() {
    return [this](const Path& p) {
      ++heard;
      lastEnd = p.vectorPath.back();
    };
  }
};

TEST_F(PathAgentTest, OneRequestAtATimeAndOnlyTheLatestAnswers) {
  EXPECT_TRUE(agent->StartPath(At(0.5f, 0.5f), At(6.5f, 0.5f), Listen()));
  h.Step();
  EXPECT_TRUE(agent->pending());  // searched, its answer runs next frame
  // Replaces a request whose search is done but whose answer is still waiting; a late first answer
  // would raise heard to 2.
  EXPECT_TRUE(agent->StartPath(At(0.5f, 0.5f), At(3.5f, 3.5f), Listen()));
  h.Step(3);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(lastEnd, Vector3(At(3.5f, 3.5f)));
  EXPECT_FALSE(agent->pending());
}

TEST_F(PathAgentTest, CancellingDisablingAndDestroyingDropTheAnswer) {
  agent->StartPath(At(0.5f, 0.5f), At(6.5f, 0.5f), Listen());
  agent->CancelPath();
  agent->StartPath(At(0.5f, 0.5f), At(6.5f, 0.5f), Listen());
  agent->set_enabled(false);
  EXPECT_FALSE(agent->pending());
  EXPECT_FALSE(agent->StartPath(At(0.5f, 0.5f), At(6.5f, 0.5f), Listen()));  // disabled: asks nothing
  agent->set_enabled(true);
  agent->StartPath(At(0.5f, 0.5f), At(6.5f, 0.5f), Listen());
  // One step finishes the search, so the destruction meets a waiting answer.
  h.Step();
  Destroy(asker);
  h.Step(3);
  EXPECT_EQ(heard, 0);
}

TEST_F(PathAgentTest, ACopyStartsWithoutTheOriginalsRequest) {
  agent->StartPath(At(0.5f, 0.5f), At(6.5f, 0.5f), Listen());
  GameObject* copy = Instantiate(*asker);
  PathAgent* copied = copy->GetComponent<PathAgent>();
  ASSERT_NE(copied, nullptr);
  EXPECT_FALSE(copied->pending());
  copied->CancelPath();  // leaves the original's request alone
  h.Step(2);
  EXPECT_EQ(heard, 1);
}

}  // namespace
