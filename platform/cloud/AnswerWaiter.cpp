#include "platform/cloud/AnswerWaiter.h"

namespace platform::cloud {

namespace {
thread_local AnswerWaiter::WakeTree* openTree = nullptr;
}  // namespace

AnswerWaiter::WakeTree::WakeTree() : held_(std::make_shared<Group>()), outer_(openTree) { openTree = this; }

AnswerWaiter::WakeTree::~WakeTree() {
  openTree = outer_;
  if (held_->empty()) return;
  // All are ready at once (a waiter not asleep yet returns without a wake); the sleeping ones
  // are woken down the tree. The first is made ready last, so all the rest happen before its wake.
  for (size_t i = held_->size(); i-- > 0;) {
    AnswerWaiter& w = *(*held_)[i];
    w.group_ = held_;
    w.index_ = i;
    w.ready_.store(1, std::memory_order_release);
  }
  (*held_)[0]->ready_.notify_one();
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
    for (size_t child = 2 * index_ + 1; child <= 2 * index_ + 2 && child < group->size(); ++child)
      (*group)[child]->ready_.notify_one();
  return std::move(outcome_);
}

}  // namespace platform::cloud
