/*
 * Runs fetches on a fixed set of threads. Submit queues a job and wakes one thread; Run takes it,
 * fetches without holding the lock and posts the answer to the App. One mutex guards the queue,
 * the active clients and the closing flags. That state is held by shared_ptr, so a thread that
 * outlives this object still has it.
 */
#include "platform/http/HttpWorkers.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>

namespace platform::http {

namespace {
constexpr auto kCloseWait = std::chrono::milliseconds(1500);
constexpr auto kRestopEvery = std::chrono::milliseconds(20);
}  // namespace

HttpWorkers::HttpWorkers(App& app, int threads) : shared_(std::make_shared<Shared>()), count_(std::max(threads, 1)) {
  shared_->app = &app;
}

void HttpWorkers::StartThreads() {
  // Sized before the first thread starts, since each thread writes to its own slot.
  shared_->active.assign(count_, nullptr);
  shared_->finished.assign(count_, false);
  for (int i = 0; i < count_; ++i) threads_.emplace_back(&HttpWorkers::Run, shared_, static_cast<size_t>(i));
}

void HttpWorkers::Submit(FetchJob job, RequestHandle request) {
  {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    // Threads start with the first job. They need the mutex held here, so they cannot look at the
    // queue before the job is in it.
    if (threads_.empty()) StartThreads();
    shared_->queue.push_back({std::move(job), std::move(request)});
  }
  shared_->wake.notify_one();
}

void HttpWorkers::Run(std::shared_ptr<Shared> shared, size_t slot) {
  Shared& s = *shared;
  const Fetcher::ClientWatch watch = [&s, slot](httplib::Client* c) {
    std::lock_guard<std::mutex> lock(s.mutex);
    s.active[slot] = c;
    // Closing may have begun before this client was registered; stopping it here keeps the fetch
    // from starting unnoticed.
    if (c && s.closed) c->stop();
  };
  std::unique_lock<std::mutex> lock(s.mutex);
  for (;;) {
    s.wake.wait(lock, [&] { return s.closed || !s.queue.empty(); });
    if (s.closed) break;
    Job job = std::move(s.queue.front());
    s.queue.pop_front();
    if (job.request->cancelled()) continue;
    // Released during the fetch, so other threads can take jobs and `watch` can lock the same
    // mutex without a deadlock.
    lock.unlock();
    Response response = Fetcher::Fetch(job.fetch, watch);
    lock.lock();
    // Checked under the lock again: once closed is set, the App must not be touched, as it may be
    // going away.
    if (s.closed) break;
    s.app->Post([request = std::move(job.request), response = std::move(response)]() mutable {
      request->Finish(std::move(response));
    });
  }
  s.finished[slot] = true;
  lock.unlock();
  s.exited.notify_all();
}

void HttpWorkers::StopActive(Shared& s) {
  for (httplib::Client* c : s.active)
    if (c) c->stop();
}

HttpWorkers::~HttpWorkers() {
  std::unique_lock<std::mutex> lock(shared_->mutex);
  shared_->closed = true;
  shared_->queue.clear();
  const auto giveUp = std::chrono::steady_clock::now() + kCloseWait;
  // Also true for an empty list, so closing without any job ever submitted does not wait.
  auto allFinished = [&] {
    return std::all_of(shared_->finished.begin(), shared_->finished.end(), [](bool f) { return f; });
  };
  shared_->wake.notify_all();
  // A fetch can pick up its client just after a stop: stop again until every thread is out.
  while (!allFinished() && std::chrono::steady_clock::now() < giveUp) {
    StopActive(*shared_);
    // Gives up the mutex while waiting, which the threads need in order to clear their client and
    // report that they are out.
    shared_->exited.wait_for(lock, kRestopEvery);
  }
  // Copied under the lock, as a late thread may still set its flag while the loop below runs.
  std::vector<bool> finished = shared_->finished;
  lock.unlock();
  for (size_t i = 0; i < threads_.size(); ++i) {
    if (finished[i]) {
      threads_[i].join();
    } else {
      threads_[i].detach();  // holds only the shared state; posts nothing now
    }
  }
}

}  // namespace platform::http
