// Threads blocked on their operation's outcome: each gets its own, whether it was set alone or
// among a batch whose waiters wake one another.

#include "platform/cloud/AnswerWaiter.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace platform::cloud {
namespace {

Outcome Numbered(int n) {
  Outcome o;
  o.text = std::to_string(n);
  return o;
}

TEST(AnswerWaiter, EveryWaiterOfABatchWakesWithItsOwnOutcome) {
  for (const int waiters : {1, 2, 3, 7, 16, 17, 33, 100}) {
    std::vector<std::shared_ptr<AnswerWaiter>> all;
    std::vector<std::string> got(waiters);
    std::vector<std::thread> threads;
    for (int i = 0; i < waiters; ++i) {
      all.push_back(AnswerWaiter::Make());
      threads.emplace_back([&, i, w = all.back()] { got[i] = w->Wait().text; });
    }
    {
      AnswerWaiter::WakeTree tree;
      for (int i = waiters; i-- > 0;) all[i]->Set(Numbered(i));  // set in any order
    }
    for (auto& t : threads) t.join();
    for (int i = 0; i < waiters; ++i) EXPECT_EQ(got[i], std::to_string(i)) << waiters << " waiters";
  }
}

TEST(AnswerWaiter, AnOutcomeSetOutsideABatchOrBeforeTheWaitIsThereAtOnce) {
  auto early = AnswerWaiter::Make();
  early->Set(Numbered(1));
  EXPECT_EQ(early->Wait().text, "1");

  auto late = AnswerWaiter::Make();
  std::thread setter([late] { late->Set(Numbered(2)); });
  EXPECT_EQ(late->Wait().text, "2");
  setter.join();

  auto inTree = AnswerWaiter::Make();
  { AnswerWaiter::WakeTree tree; inTree->Set(Numbered(3)); }
  EXPECT_EQ(inTree->Wait().text, "3") << "woken when the batch closes, even with no thread waiting yet";
}

}  // namespace
}  // namespace platform::cloud
