#pragma once
// Headless driver for tests: makes Apps with their own temporary data folders and steps them
// together with a fixed delta.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/App.h"

namespace platform {

class Harness {
 public:
  explicit Harness(double dtSeconds = 1.0 / 60.0);
  Harness(const Harness&) = delete;
  ~Harness();

  // A new App; an empty dataDir gets a fresh temporary folder removed with the harness.
  App& AddApp(AppConfig config = {});
  // Destroys an App, keeping its data folder (to start it again as a restart).
  void RemoveApp(App& app);
  App& app(size_t i = 0) { return *apps_[i]; }
  size_t appCount() const { return apps_.size(); }

  void Step(int frames = 1);
  void StepSeconds(double seconds);
  // Steps until `done` holds; false only once both `maxFrames` frames and the wall budget have
  // passed. Frames run flat out within `maxFrames`, then paced to the wall clock (one frame of dt
  // per dt of real time), so a loaded machine's worker threads get time to answer while game time
  // moves as it would in a running game.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 600);
  // Steps until `done` holds or `maxFrames` frames have run, never waiting on the clock: for what
  // may rightly never come (a popup that a player may or may not get).
  bool StepUntil(const std::function<bool()>& done, int maxFrames);
  // The real time a RunUntil waits at least before it gives up (30 s unless set).
  void set_wallBudget(double seconds) { wallBudget_ = seconds; }

  double dt() const { return dt_; }
  // The time stepped so far (frames x dt): a clock for servers that follow the test's game time.
  double seconds() const { return static_cast<double>(frames_) * dt_; }
  std::filesystem::path NewTempDir();
  // A new temporary folder holding the files given (relative path -> content).
  std::filesystem::path NewDirWith(const std::vector<std::pair<std::string, std::string>>& files);
  // A new App whose resources are exactly the files given.
  App& AddAppWithResources(const std::vector<std::pair<std::string, std::string>>& files);

 private:
  double dt_;
  double wallBudget_ = 30;
  int64_t frames_ = 0;
  std::vector<std::unique_ptr<App>> apps_;
  std::vector<std::filesystem::path> tempDirs_;
};

}  // namespace platform
