#pragma once
// One running game: its scenes and objects, time, routines, services and frame loop. Several Apps
// can live in one process; the App that is stepping is the current one. Destroy() takes effect at
// the end of the frame, but the object's routines and owned callbacks end at the call.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "platform/core/AppConfig.h"
#include "platform/core/Clock.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/SceneManager.h"
#include "platform/core/ServiceRegistry.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/core/Weak.h"

namespace platform {

// Points in the frame where platform systems hook in, in frame order.
enum class FramePhase : int {
  Input,       // input and app events
  Network,     // after posted callbacks: backend and room deliveries
  Update,      // after components' Update, before routines
  Tweens,      // after routines
  Render,      // after LateUpdate
  EndOfFrame,  // after end-of-frame routines
  kCount,
};

class App {
 public:
  explicit App(AppConfig config = {});
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  ~App();

  static App& Current();
  static App* CurrentOrNull();
  // The registered singleton component T of the current App; null without an App or instance.
  template <class T>
  static T* CurrentSingleton() {
    App* app = CurrentOrNull();
    return app ? app->services().Singleton<T>() : nullptr;
  }

  // Makes an App current for a block.
  class Scope {
   public:
    explicit Scope(App& app);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    App* previous_;
  };

  const AppConfig& config() const { return config_; }
  ServiceRegistry& services() { return services_; }
  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  RoutineScheduler& routines() { return *routines_; }
  SceneManager& scenes() { return *scenes_; }
  Random& random() { return random_; }
  Trace& trace() { return trace_; }

  // Runs one frame of `dtSeconds`.
  void Step(double dtSeconds);
  uint64_t AddFrameHook(FramePhase phase, std::function<void()> fn);
  void RemoveFrameHook(uint64_t id);
  // Thread-safe: `fn` runs on this App's loop at the start of the next frame.
  void Post(std::function<void()> fn);

  void RequestQuit();
  bool quitRequested() const { return quitRequested_; }
  // Frames a second a paced loop aims for.
  int targetFrameRate() const { return targetFrameRate_; }
  void set_targetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : 60; }

  // Objects.
  GameObject* CreateGameObject(std::string name, GameObject* parent = nullptr);
  // Deferred to the end of the frame. Takes a GameObject or a Component. From this call on, the
  // object (with its components and children) owns no callbacks: its owned callbacks are dropped.
  void Destroy(Object* obj);
  // At once: OnDisable/OnDestroy run now and the object is gone when this returns.
  void DestroyImmediate(GameObject* go);
  void DontDestroyOnLoad(GameObject* go);
  // Copies `original` with its children and components; the copy is named "<name>(Clone)".
  GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
  GameObject* Find(std::string_view nameOrPath) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    T* found = nullptr;
    ForEachRoot([&](GameObject* g) {
      if (!found) found = g->GetComponentInChildren<T>(includeInactive);
    });
    return found;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    ForEachRoot([&](GameObject* g) { g->GetComponentsInChildren<T>(out, includeInactive); });
    return out;
  }
  void ForEachRoot(const std::function<void(GameObject*)>& fn) const;

  // Application focus and pause, sent to every active component.
  void SetFocus(bool focused);
  void SetPause(bool paused);
  bool focused() const { return focused_; }
  bool paused() const { return paused_; }
  Event<bool> focusChanged;
  Event<bool> pauseChanged;

  // While a build is open, new components wait for Awake/OnEnable until it closes, so builders can
  // set their fields first (scene builders and Instantiate open one).
  void BeginBuild() { ++buildDepth_; }
  void EndBuild();

  // Life-cycle plumbing used by GameObject and Component.
  void RefreshComponent(Component* c, bool objectWentInactive = false);

 private:
  struct Hook {
    uint64_t id;  // 0 once removed
    std::function<void()> fn;
  };
  using ComponentList = std::vector<Component*>;

  void RunHooks(FramePhase phase);
  void CompactHooks();
  void DrainPosted();
  void RunStarts();
  void RunList(ComponentList& list, uint32_t hook);
  void AddToLists(Component* c);
  void RemoveFromLists(Component* c);
  void CompactLists();
  void ProcessDestroys();
  void DestroyNow(GameObject* go);
  void DestroyComponentNow(Component* c);
  void TearDown(GameObject* go);
  void MarkDestroyed(GameObject* go);  // the tree's objects stop owning callbacks
  void StopRoutinesInTree(GameObject* go);
  void SendAppEvent(const std::function<void(Component*)>& fn);
  GameObject* CloneTree(const GameObject& src, GameObject* parent, CloneMap& map,
                        std::vector<Component*>& copies);

  AppConfig config_;
  ServiceRegistry services_;
  Clock clock_;
  Random random_;
  Trace trace_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<SceneManager> scenes_;

  // A deque: a hook added while its phase runs neither moves the running hook nor is skipped.
  std::deque<Hook> hooks_[static_cast<int>(FramePhase::kCount)];
  uint64_t nextHookId_ = 0;
  int hookDepth_ = 0;  // removals while hooks run only mark; the outermost run compacts
  bool hooksDirty_ = false;

  std::mutex postMutex_;
  std::vector<std::function<void()>> posted_, running_;

  ComponentList updateList_, fixedList_, lateList_;
  bool listsDirty_ = false;
  std::vector<Weak<Component>> pendingStart_;
  std::vector<Weak<Component>> deferred_;
  std::vector<Weak<Object>> destroyQueue_;
  int buildDepth_ = 0;

  bool quitRequested_ = false;
  int targetFrameRate_ = 60;
  bool focused_ = true;
  bool paused_ = false;
  bool tearingDown_ = false;
};

// Engine-style shortcuts on the current App.
inline void Destroy(Object* obj) {
  if (obj) App::Current().Destroy(obj);
}
inline GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr) {
  return App::Current().Instantiate(original, parent);
}
inline void DontDestroyOnLoad(GameObject* go) { App::Current().DontDestroyOnLoad(go); }

}  // namespace platform
