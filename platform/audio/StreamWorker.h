#pragma once
// The thread that keeps playing streams' rings filled: at once for a new stream, then every few
// milliseconds, well inside a ring's length. Stopped streams are dropped (and freed) on it.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/audio/ClipStream.h"

namespace platform::audio {

class StreamWorker {
 public:
  StreamWorker();
  StreamWorker(const StreamWorker&) = delete;
  StreamWorker& operator=(const StreamWorker&) = delete;
  ~StreamWorker();  // after its current fill

  void Add(std::shared_ptr<ClipStream> stream);

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  bool quit_ = false, added_ = false;
  std::vector<std::shared_ptr<ClipStream>> streams_, filling_;
  std::thread thread_;
};

}  // namespace platform::audio
