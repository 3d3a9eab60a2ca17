/*
 * Drives the animators of one App and caches what they load. A frame hook calls Update, which
 * advances each listed animator with game or unscaled time. Animators may come and go during that
 * pass: Remove only empties a slot, and Update closes the gaps after its loop. Each animator
 * stores its own slot in systemIndex_, which has to match the list.
 */
#include "platform/anim/AnimatorSystem.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/data/Resources.h"

namespace platform::anim {

AnimatorSystem::AnimatorSystem(App& app) : app_(app) {
  // The hook captures `this`, so the destructor has to remove it.
  hook_ = app_.AddFrameHook(FramePhase::Tweens, [this] {
    Update(app_.clock().deltaUs(), app_.clock().unscaledDeltaUs());
  });
}

AnimatorSystem::~AnimatorSystem() {
  app_.RemoveFrameHook(hook_);
  // Animators can outlive the system; -1 marks them as unlisted.
  for (Animator* a : animators_)
    if (a) a->systemIndex_ = -1;
}

AnimatorSystem& AnimatorSystem::Of(App& app) {
  return app.services().GetOrCreate<AnimatorSystem>([&app] { return std::make_unique<AnimatorSystem>(app); });
}

std::shared_ptr<const AnimatorController> AnimatorSystem::Controller(std::string_view resourcePath) {
  if (auto it = controllers_.find(resourcePath); it != controllers_.end()) return it->second;
  App::Scope scope(app_);
  std::shared_ptr<const AnimatorController> loaded;
  if (auto text = data::Resources::Instance().LoadText(resourcePath)) {
    auto parsed = AnimatorController::Parse(*text, [this](std::string_view path) { return Clip(path); });
    if (parsed) {
      loaded = std::make_shared<const AnimatorController>(std::move(parsed.value()));
    } else {
      Log::Error("animator " + std::string(resourcePath) + ": " + parsed.error());
    }
  } else {
    Log::Error("animator " + std::string(resourcePath) + ": no such resource");
  }
  // A failure is stored as null too, so a bad path is logged once and not loaded again.
  controllers_.emplace(std::string(resourcePath), loaded);
  return loaded;
}

data::Result<std::shared_ptr<const AnimationClip>> AnimatorSystem::Clip(std::string_view resourcePath) {
  if (auto it = clips_.find(resourcePath); it != clips_.end()) return it->second;
  App::Scope scope(app_);
  auto text = data::Resources::Instance().LoadText(resourcePath);
  if (!text) return data::Error{"no such resource"};
  auto parsed = AnimationClip::Parse(*text);
  if (!parsed) return data::Error{parsed.error()};
  auto clip = std::make_shared<const AnimationClip>(std::move(parsed.value()));
  // Only successes are cached here, so a clip that failed is tried again on the next request.
  clips_.emplace(std::string(resourcePath), clip);
  return clip;
}

void AnimatorSystem::Add(Animator* a) {
  if (a->systemIndex_ >= 0) return;
  a->systemIndex_ = static_cast<int>(animators_.size());
  animators_.push_back(a);
}

void AnimatorSystem::Remove(Animator* a) {
  if (a->systemIndex_ < 0) return;
  // Erasing here would shift the slots under a running Update loop.
  animators_[a->systemIndex_] = nullptr;
  a->systemIndex_ = -1;
  holes_ = true;
}

void AnimatorSystem::Update(int64_t deltaUs, int64_t unscaledDeltaUs) {
  const size_t count = animators_.size();  // animators enabled during the pass start next frame
  // Loops by index because Add may reallocate the vector during Advance.
  for (size_t i = 0; i < count; ++i)
    if (Animator* a = animators_[i]) a->Advance(a->unscaledTime() ? unscaledDeltaUs : deltaUs);
  if (!holes_) return;
  std::erase(animators_, nullptr);
  // Slots move when gaps close: in [A, null, C], C goes from 2 to 1, and a stale index would make
  // Remove clear the wrong slot.
  for (size_t i = 0; i < animators_.size(); ++i) animators_[i]->systemIndex_ = static_cast<int>(i);
  holes_ = false;
}

}  // namespace platform::anim
