#pragma once
// A few worker threads that run fetches off the main loop and post each answer to the App, to be
// delivered at the start of a later frame. Closing drops queued work, stops the fetches under way
// and waits a short while for the threads; a thread still stuck after that is detached, and it
// posts nothing once closed.

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/App.h"
#include "platform/http/Fetcher.h"
#include "platform/http/Request.h"

namespace platform::http {

class HttpWorkers {
 public:
  static constexpr int kDefaultThreads = 4;

  HttpWorkers(App& app, int threads = kDefaultThreads);
  ~HttpWorkers();
  HttpWorkers(const HttpWorkers&) = delete;
  HttpWorkers& operator=(const HttpWorkers&) = delete;

  void Submit(FetchJob job, RequestHandle request);

 private:
  struct Job {
    FetchJob fetch;
    RequestHandle request;
  };
  struct Shared {
    App* app;
    std::mutex mutex;
    std::condition_variable wake, exited;
    std::deque<Job> queue;
    std::vector<httplib::Client*> active;  // per thread
    std::vector<bool> finished;            // per thread
    bool closed = false;
  };
  static void Run(std::shared_ptr<Shared> shared, size_t slot);
  static void StopActive(Shared& s);
  void StartThreads();

  std::shared_ptr<Shared> shared_;
  int count_;
  std::vector<std::thread> threads_;
};

}  // namespace platform::http
