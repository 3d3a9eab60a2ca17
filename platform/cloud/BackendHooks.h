#pragma once
// Test hooks of the embedded backend, safe to set from any thread:
// - latency: every answer and listener delivery reaches the App that many frames or seconds later
//   (unscaled time), in order;
// - faults: the next operation on exactly `path` of a target fails or is cancelled without effect.
//   A target is a database address, kStorage (storage object paths) or kAuth (the next sign-in,
//   path "") or kCommit (the next batch's commit, path ""). One-shot reads and writes are affected; listeners are not (see
//   EmbeddedBackend::InjectListenerError);
// - the answer of the time endpoint (status and body) in place of the clock's date text.

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cloud/CloudTypes.h"

namespace platform::cloud {

struct Latency {
  int frames = 0;
  double seconds = 0;
  bool any() const { return frames > 0 || seconds > 0; }
};

struct HttpAnswer {
  int status = 200;
  std::string body;
};

class BackendHooks {
 public:
  static constexpr std::string_view kStorage = "storage";
  static constexpr std::string_view kAuth = "auth";
  static constexpr std::string_view kCommit = "commit";

  void SetLatencyFrames(int frames);
  void SetLatencySeconds(double seconds);
  void ClearLatency();
  Latency latency() const;

  void FailNext(std::string_view target, std::string_view path,
                std::string message = "injected failure");
  void CancelNext(std::string_view target, std::string_view path);
  // The armed fault for this operation, consumed; none when the operation may go ahead.
  std::optional<CloudError> TakeFault(std::string_view target, std::string_view path);

  void SetTimeAnswer(std::optional<HttpAnswer> answer);
  std::optional<HttpAnswer> timeAnswer() const;

 private:
  struct Fault {
    std::string target, path;
    CloudError error;
  };
  mutable std::mutex mutex_;
  Latency latency_;
  std::vector<Fault> faults_;
  std::optional<HttpAnswer> timeAnswer_;
};

}  // namespace platform::cloud
