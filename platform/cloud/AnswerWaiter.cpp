#include "platform/cloud/AnswerWaiter.h"

namespace platform::cloud {

namespace {
thread_local AnswerWaiter::WakeTree* openTree = nullptr;
}  // namespace

AnswerWaiter::WakeTree::WakeTree() : held_(std::make_shared<Group>()), outer_(openTree) { openTree = this; }

AnswerWaiter::WakeTree::~WakeTree() {
  openTree = outer_;
  if (held_->empty()) return;
  // All are ready first (a waiter not asleep yet returns without a wake); this thread wakes the
  // first kDirect itself, and each of those wakes the rest down the tree.
  for (size_t i = 0; i < held_->size(); ++i) {
    AnswerWaiter& w = *(*held_)[i];
    w.group_ = held_;
    w.index_ = i;
    w.ready_.store(1, std::memory_order_release);
  }
  for (size_t i = 0; i < held_->size() && i < kDirect; ++i) (*held_)[i]->ready_.notify_one();
}

void AnswerWaiter::Set(Outcome outcome) {
  outcome_ = std::move(outcome);
  if (openTree) {
    openTree->held_->push_back(shared_from_this());
    return;
  }
  ready_.store(1, std::memory_order_release);
  ready_.notify_one();
}

Outcome AnswerWaiter::Wait() {
  ready_.wait(0, std::memory_order_acquire);
  // `group` keeps the waiters below alive while they are woken (they may have returned already).
  if (std::shared_ptr<Group> group = std::move(group_))
    for (size_t child = kDirect + kFanOut * index_; child < kDirect + kFanOut * (index_ + 1) && child < group->size();
         ++child)
      (*group)[child]->ready_.notify_one();
  return std::move(outcome_);
}

}  // namespace platform::cloud
