#pragma once
// A thread blocked until one operation's outcome arrives (a server's request handler). Outcomes
// set while a WakeTree is open on the setting thread (the backend delivering a batch) are woken
// when it closes: the setting thread wakes the first kDirect itself, and in a larger batch every
// woken waiter wakes two more before it returns. The clients of a batch come back as late as its
// last waiter wakes, and on a busy machine each wake waits long for a CPU: woken one by another
// down a tree, the last of 16 waited four wakes in a row; woken by the backend thread, all wait
// about one while it pays a few microseconds a wake.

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
  // The setting thread wakes up to kDirect waiters; every woken waiter wakes kFanOut more.
  static constexpr size_t kDirect = 16, kFanOut = 2;

  Outcome outcome_;
  std::shared_ptr<Group> group_;  // set before ready_, taken by Wait: it wakes its children in the tree
  size_t index_ = 0;
  std::atomic<uint32_t> ready_{0};
};

}  // namespace platform::cloud
