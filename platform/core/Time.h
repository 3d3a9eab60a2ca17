#pragma once
// The engine-style time queries, answered for the current App (seconds as float, like the engine).

#include <cstdint>

namespace platform {

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static double timeAsDouble();
  static float unscaledTime();
  static float realtimeSinceStartup() { return unscaledTime(); }
  static float fixedDeltaTime();
  static float fixedTime();
  static int frameCount();
  static float timeScale();
  static void SetTimeScale(float scale);
  static int64_t timeUs();
};

}  // namespace platform
