/*
 * One thread refills the rings of the added streams. Add puts a stream on streams_ under mutex_
 * and wakes Run, which copies that list to filling_ and fills from the copy with the mutex
 * released, so Add does not wait for a fill. The destructor sets quit_ and joins the thread.
 */
#include "platform/audio/StreamWorker.h"

#include <chrono>

namespace platform::audio {

namespace {

constexpr auto kPeriod = std::chrono::milliseconds(10);
constexpr size_t kTypicalStreams = 8;

}  // namespace

StreamWorker::StreamWorker() {
  streams_.reserve(kTypicalStreams);
  filling_.reserve(kTypicalStreams);
  thread_ = std::thread([this] { Run(); });
}

StreamWorker::~StreamWorker() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void StreamWorker::Add(std::shared_ptr<ClipStream> stream) {
  {
    std::lock_guard lock(mutex_);
    streams_.push_back(std::move(stream));
    added_ = true;
  }
  wake_.notify_one();
}

void StreamWorker::Run() {
  std::unique_lock lock(mutex_);
  while (!quit_) {
    if (streams_.empty()) {
      wake_.wait(lock, [this] { return quit_ || added_; });
    } else {
      wake_.wait_for(lock, kPeriod, [this] { return quit_ || added_; });
    }
    added_ = false;
    // Copied before the erase, so filling_ still holds the dropped streams and they are released
    // after the unlock.
    filling_.assign(streams_.begin(), streams_.end());
    std::erase_if(streams_, [](const auto& s) { return s->stopped() || s->ended(); });
    lock.unlock();
    for (const auto& s : filling_)
      if (!s->stopped()) s->Fill();
    filling_.clear();  // the last hold on a stopped stream, off the main thread
    lock.lock();
  }
}

}  // namespace platform::audio
