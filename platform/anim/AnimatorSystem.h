#pragma once
// The App's animators: advances every enabled Animator once a frame (after routines, before
// LateUpdate) and keeps loaded controllers and their clips by resource path.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/ServiceRegistry.h"

namespace platform {
class App;
}

namespace platform::anim {

class Animator;

class AnimatorSystem : public platform::Service {
 public:
  explicit AnimatorSystem(App& app);
  AnimatorSystem(const AnimatorSystem&) = delete;
  AnimatorSystem& operator=(const AnimatorSystem&) = delete;
  ~AnimatorSystem() override;

  static AnimatorSystem& Of(App& app);

  // The controller at `resourcePath`, loaded once; null (and logged) when missing or malformed.
  std::shared_ptr<const AnimatorController> Controller(std::string_view resourcePath);
  // The clip at `resourcePath`, loaded once, or why there is none.
  data::Result<std::shared_ptr<const AnimationClip>> Clip(std::string_view resourcePath);

  void Add(Animator* a);
  void Remove(Animator* a);
  void Update(int64_t deltaUs, int64_t unscaledDeltaUs);

 private:
  App& app_;
  uint64_t hook_ = 0;
  std::vector<Animator*> animators_;  // null where one left during a pass
  bool holes_ = false;
  std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers_;
  std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips_;
};

}  // namespace platform::anim
