#pragma once
// A player's finger on one App: taps a screen point, or the centre of an active object, through
// the App's input queue and event system (press in one frame, release and click in the next),
// stepping the harness after each tap. An object tap first checks that nothing else is on top at
// its centre (the topmost raycast target is the object, inside it, or what holds it) and names
// what is on top when something is.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/core/Harness.h"
#include "platform/core/Math.h"

namespace testkit {

class Finger {
 public:
  static constexpr int kWaitFrames = 600;

  // `stepsPerTap` frames are stepped after each tap (two: the press, then the release).
  Finger(platform::Harness& harness, platform::App& app, int stepsPerTap = 2);

  // Taps a screen point (reference pixels, (0, 0) bottom-left).
  void Tap(platform::Vector2 screen);
  // Presses at `from`, moves to `to` over `frames` frames, rests there a frame and releases,
  // stepping until the release has been seen (screen points, as Tap).
  void Drag(platform::Vector2 from, platform::Vector2 to, int frames = 10);
  // Taps the centre of `go`, which must be active and reachable now.
  [[nodiscard]] ::testing::AssertionResult Tap(platform::GameObject* go);
  // Waits (as Harness::RunUntil: `maxFrames` and the harness's wall budget) for an active,
  // reachable object of that name or path, then taps it.
  [[nodiscard]] ::testing::AssertionResult Tap(std::string_view nameOrPath, int maxFrames = kWaitFrames);
  // Steps until an active object of that name or path exists; null when the wait gave up.
  platform::GameObject* WaitFor(std::string_view nameOrPath, int maxFrames = kWaitFrames);

 private:
  // Empty when a tap at the centre of `go` reaches it; else why not.
  std::string Unreachable(platform::GameObject& go);

  platform::Harness& harness_;
  platform::App& app_;
  int stepsPerTap_;
};

}  // namespace testkit
