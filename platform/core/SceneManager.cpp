/*
 * Queues scene loads and unloads by name and carries them out at the end of the frame. Background
 * loads gain progress in AdvanceBackgroundLoads; ProcessEndOfFrame then holds or activates them,
 * runs unloads, and completes the operations. Activate runs the builder between BeginBuild and
 * EndBuild, and Unload empties a scene before erasing it. The persistent scene is kept outside
 * loaded_, so lookups by name and Single loads do not touch it.
 */
#include "platform/core/SceneManager.h"

#include <algorithm>

#include "platform/core/App.h"
#include "platform/core/Log.h"

namespace platform {

SceneManager::SceneManager(App& app) : app_(app), persistent_(std::make_unique<Scene>("DontDestroyOnLoad", 0)) {
  persistent_->loaded_ = true;
  auto initial = std::make_unique<Scene>("Untitled", nextHandle_++);
  initial->loaded_ = true;
  active_ = initial.get();
  loaded_.push_back(std::move(initial));
}

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

bool SceneManager::Has(std::string_view name) const { return builders_.count(std::string(name)) != 0; }

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  if (!Has(name)) {
    Log::Error("scene not registered: " + std::string(name));
    return;
  }
  pending_.push_back({std::string(name), mode, nullptr});
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  if (!Has(name)) {
    Log::Error("scene not registered: " + std::string(name));
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  pending_.push_back({std::string(name), mode, op, false, true});
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
  if (!GetSceneByName(name)) return nullptr;
  auto op = std::make_shared<AsyncOperation>();
  pending_.push_back({std::string(name), LoadSceneMode::Additive, op, true, true});
  return op;
}

bool SceneManager::SetActiveScene(Scene* s) {
  // loaded_ is still false during a scene's own builder, so the builder cannot make that scene
  // active through this call.
  if (!s || !s->loaded_ || s == persistent_.get()) return false;
  active_ = s;
  return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
  for (const auto& s : loaded_)
    if (s->name() == name) return s.get();
  return nullptr;
}

Scene& SceneManager::targetScene() {
  if (building_) return *building_;
  if (active_) return *active_;
  auto s = std::make_unique<Scene>("Untitled", nextHandle_++);
  s->loaded_ = true;
  active_ = s.get();
  loaded_.push_back(std::move(s));
  return *active_;
}

void SceneManager::AdvanceBackgroundLoads() {
  for (auto& p : pending_) {
    if (!p.background || p.unload) continue;
    // With kLoadFrames at 3, progress goes 0.3, 0.6, 0.9; the cap keeps a held load at the last
    // step.
    p.framesElapsed = std::min(p.framesElapsed + 1, kLoadFrames);
    // Exactly 0.9 once only the activation is left, so callers can compare against it.
    p.op->progress_ = p.framesElapsed >= kLoadFrames ? 0.9f : 0.9f * static_cast<float>(p.framesElapsed) / kLoadFrames;
  }
}

void SceneManager::ProcessEndOfFrame() {
  if (pending_.empty()) return;
  std::vector<Pending> work;
  // Builders and callbacks below may queue more requests. Swapping sends those to a fresh
  // pending_, so the vector being walked never reallocates.
  work.swap(pending_);
  bool blocked = false;  // a held background load keeps later background loads waiting
  for (auto& p : work) {
    if (p.background && !p.unload) {
      if (blocked || p.framesElapsed < kLoadFrames || !p.op->allowSceneActivation) {
        // Background loads activate in request order: if the first is held, a finished second one
        // waits too. Plain loads and unloads are not held back.
        blocked = true;
        pending_.push_back(std::move(p));
        continue;
      }
    }
    if (p.unload) {
      // The scene may have gone since the request; the operation still completes.
      if (Scene* s = GetSceneByName(p.name)) Unload(*s);
    } else {
      Activate(p);
    }
    if (p.op) {
      p.op->progress_ = 1.0f;
      p.op->done_ = true;
      p.op->completed.Invoke(*p.op);
    }
  }
  // Loads asked for during activation stay queued for the next frame.
}

void SceneManager::Activate(const Pending& p) {
  if (p.mode == LoadSceneMode::Single) {
    while (!loaded_.empty()) Unload(*loaded_.front());
  }
  auto scene = std::make_unique<Scene>(p.name, nextHandle_++);
  Scene* s = scene.get();
  loaded_.push_back(std::move(scene));
  if (p.mode == LoadSceneMode::Single || !active_) active_ = s;

  // Copied, so that a builder which registers the same name again does not replace the function
  // while it is running.
  Builder builder = builders_[p.name];
  // From here until the builder returns, targetScene() gives this scene even when another one is
  // active, as in an Additive load.
  building_ = s;
  app_.BeginBuild();
  builder(*s);
  building_ = nullptr;
  s->loaded_ = true;
  app_.EndBuild();
  app_.trace().Emit("scene", p.name);
  sceneLoaded.Invoke(*s, p.mode);
}

void SceneManager::Unload(Scene& s) {
  // Copied because erasing the scene destroys its name before sceneUnloaded needs it.
  const std::string name = s.name();
  // Roots are destroyed newest first; a hook may add more roots while this runs.
  while (!s.roots_.empty()) app_.DestroyImmediate(s.roots_.back().get());
  auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](const auto& u) { return u.get() == &s; });
  if (it != loaded_.end()) loaded_.erase(it);
  // The scene is already destroyed here, so only its address is compared. The oldest scene still
  // loaded takes over as active, or null when none is left.
  if (active_ == &s) active_ = loaded_.empty() ? nullptr : loaded_.front().get();
  sceneUnloaded.Invoke(name);
}

void SceneManager::UnloadAll() {
  pending_.clear();
  while (!loaded_.empty()) Unload(*loaded_.front());
  while (!persistent_->roots_.empty()) app_.DestroyImmediate(persistent_->roots_.back().get());
}

}  // namespace platform
