#pragma once
// Progress of a background scene load or unload. With allowSceneActivation false a load stops at
// 0.9 and activates once it is set again.

#include "platform/core/Event.h"

namespace platform {

class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;
  Event<AsyncOperation&> completed;

 private:
  friend class SceneManager;
  float progress_ = 0;
  bool done_ = false;
};

}  // namespace platform
