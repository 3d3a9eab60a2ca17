// What the backend waits for before a batch: the clients of the last batch and those queued
// behind it, for at most half a commit's usual time under the cap, ending sooner once arrivals
// stop coming at the rate a commit's time is worth to those waiting.

#include "platform/cloud/CommitGather.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform::cloud {
namespace {

using std::chrono::microseconds;

TEST(CommitGather, WaitsForEveryClientOfTheLastCommitAndThoseBehindIt) {
  CommitGather g(microseconds(2000));
  EXPECT_EQ(g.wait(), microseconds(0)) << "nothing measured yet";
  g.Finished(9, 7, microseconds(3000));  // a split: 9 answered, 7 queued during the commit
  EXPECT_EQ(g.target(), 16u);
  EXPECT_EQ(g.wait(), microseconds(1500));
  g.Finished(15, 0, microseconds(3000));  // one did not come back in time
  EXPECT_EQ(g.target(), 15u) << "the next batch does not wait for it again";
}

TEST(CommitGather, TheWaitFollowsTheCommitsUnderTheCap) {
  struct Case {
    const char* name;
    int cap;
    std::vector<int> commits;
    int wait, gapWithTen;
  };
  const Case cases[] = {
      {"slow disk: the cap", 2000, {10000}, 2000, 1000},
      {"half the commit", 2000, {400}, 200, 40},
      {"smoothed over commits", 2000, {400, 800}, 250, 50},
      {"fast commits hardly wait", 2000, {40}, 20, 4},
      {"no cap: never", 0, {3000}, 0, 0},
  };
  for (const Case& c : cases) {
    CommitGather g(microseconds(c.cap));
    for (int commit : c.commits) g.Finished(1, 0, microseconds(commit));
    EXPECT_EQ(g.wait(), microseconds(c.wait)) << c.name;
    EXPECT_EQ(g.gap(10), microseconds(c.gapWithTen)) << c.name;
    EXPECT_LE(g.gap(0), g.wait()) << c.name;
  }
}

}  // namespace
}  // namespace platform::cloud
