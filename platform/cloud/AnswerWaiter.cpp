#include "platform/cloud/AnswerWaiter.h"

namespace platform::cloud {

namespace {
thread_local AnswerWaiter::WakeTree* openTree = nullptr;
}  // namespace

AnswerWaiter::WakeTree::WakeTree() : held_(std::make_shared<Group>()), outer_(openTree) { openTree = this; }

AnswerWaiter::WakeTree::~WakeTree() {
  openTree = outer_;
  if (!held_->empty()) Wake(held_, 0);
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

void AnswerWaiter::Wake(const std::shared_ptr<Group>& group, size_t index) {
  AnswerWaiter& w = *(*group)[index];
  w.group_ = group;
  w.index_ = index;
  w.ready_.store(1, std::memory_order_release);
  w.ready_.notify_one();  // `group` keeps `w` alive until it has returned
}

Outcome AnswerWaiter::Wait() {
  ready_.wait(0, std::memory_order_acquire);
  if (std::shared_ptr<Group> group = std::move(group_))
    for (size_t child = 2 * index_ + 1; child <= 2 * index_ + 2 && child < group->size(); ++child) Wake(group, child);
  return std::move(outcome_);
}

}  // namespace platform::cloud
