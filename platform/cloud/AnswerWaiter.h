#pragma once
// A thread blocked until one operation's outcome arrives (a server's request handler). Outcomes
// set while a WakeTree is open on the setting thread (the backend delivering a batch) are woken
// when it closes, as a tree: the backend thread wakes the first waiter, and every woken waiter
// wakes two more before it returns. A wake costs its waker several microseconds, so the backend
// thread pays one a batch and the rest are spread over the woken threads.

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/cloud/Operation.h"

namespace platform::cloud {

class AnswerWaiter : public std::enable_shared_from_this<AnswerWaiter> {
 public:
  // Any thread, once.
  void Set(Outcome outcome);
  // The thread that waits: returns the outcome once set (and woken).
  Outcome Wait();

  // Open on one thread: waiters set there meanwhile are woken together when it closes.
  class WakeTree {
   public:
    WakeTree();
    ~WakeTree();
    WakeTree(const WakeTree&) = delete;
    WakeTree& operator=(const WakeTree&) = delete;

   private:
    friend class AnswerWaiter;
    std::shared_ptr<std::vector<std::shared_ptr<AnswerWaiter>>> held_;
    WakeTree* outer_;
  };

  static std::shared_ptr<AnswerWaiter> Make() { return std::make_shared<AnswerWaiter>(); }

 private:
  using Group = std::vector<std::shared_ptr<AnswerWaiter>>;

  Outcome outcome_;
  std::shared_ptr<Group> group_;  // set before ready_, taken by Wait: it wakes 2 index_ + 1 and + 2
  size_t index_ = 0;
  std::atomic<uint32_t> ready_{0};
};

}  // namespace platform::cloud
