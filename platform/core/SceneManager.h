#pragma once
// Scenes are builder functions registered by name. Loads take effect at the end of the frame;
// background loads advance over a few frames and can be held at 0.9 before activation.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/AsyncOperation.h"
#include "platform/core/Event.h"
#include "platform/core/Scene.h"

namespace platform {

class App;

enum class LoadSceneMode { Single, Additive };

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  static constexpr int kLoadFrames = 3;  // frames a background load takes to reach 0.9

  explicit SceneManager(App& app);
  SceneManager(const SceneManager&) = delete;
  ~SceneManager();

  void Register(std::string name, Builder builder);
  bool Has(std::string_view name) const;

  // Switch at the end of this frame.
  void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                 LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

  Scene* GetActiveScene() const { return active_; }
  bool SetActiveScene(Scene* s);
  Scene* GetSceneByName(std::string_view name) const;
  int sceneCount() const { return static_cast<int>(loaded_.size()); }
  Scene* GetSceneAt(int i) const { return loaded_[i].get(); }
  // Objects kept across loads live here.
  Scene& persistentScene() { return *persistent_; }
  // The scene new objects go into (the one being built, else the active one).
  Scene& targetScene();
  bool hasPendingLoads() const { return !pending_.empty(); }

  Event<Scene&, LoadSceneMode> sceneLoaded;
  Event<const std::string&> sceneUnloaded;

  // Frame-loop entry points.
  void AdvanceBackgroundLoads();
  void ProcessEndOfFrame();
  void UnloadAll();

 private:
  struct Pending {
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> op;
    bool unload = false;
    bool background = false;
    int framesElapsed = 0;
  };
  void Activate(const Pending& p);
  void Unload(Scene& s);

  App& app_;
  std::unordered_map<std::string, Builder> builders_;
  std::vector<std::unique_ptr<Scene>> loaded_;
  std::unique_ptr<Scene> persistent_;
  Scene* active_ = nullptr;
  Scene* building_ = nullptr;
  std::vector<Pending> pending_;
  int nextHandle_ = 1;
};

}  // namespace platform
