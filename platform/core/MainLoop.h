#pragma once
// Runs one App until it quits or the frame/time limit of the command line is reached. Headless
// runs step 1/60 s per frame as fast as they can (or paced with --realtime); windowed runs are
// paced to 60 frames a second.

#include <functional>

#include "platform/core/App.h"
#include "platform/core/CommandLine.h"

namespace platform {

class MainLoop {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  MainLoop(App& app, const CommandLine& options) : app_(app), options_(options) {}
  // Returns the number of frames run.
  int Run();
  // Stops after the current frame.
  void Stop() { stop_ = true; }

 private:
  bool LimitReached(int frames) const;

  App& app_;
  CommandLine options_;
  bool stop_ = false;
};

}  // namespace platform
