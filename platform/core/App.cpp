/*
 * Drives the frame and the life cycle of objects and components. Step runs input, posted callbacks
 * and starts, then fixed and variable updates, rendering and end-of-frame hooks, and finally the
 * queued destroys. RefreshComponent decides when a component wakes, is enabled or is disabled, and
 * RunStarts moves started ones into the lists that RunList walks. Removed hooks and list entries
 * are first blanked and later compacted, so a callback can remove entries during a run. Destroy
 * marks and queues an object; ProcessDestroys tears it down at the end of the frame.
 */
#include "platform/core/App.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Guarded.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

// One pointer per thread: an App made current on one thread is not current on another.
thread_local App* g_current = nullptr;

}  // namespace

App::App(AppConfig config) : config_(std::move(config)) {
  if (config_.resourceDir.empty()) config_.resourceDir = AppConfig::DefaultResourceDir();
  if (config_.dataDir.empty()) config_.dataDir = AppConfig::DefaultDataDir();
  random_.Seed(config_.seed);
  trace_.set_print(config_.trace);
  trace_.set_keep(config_.keepTrace);
  // Set before the scheduler and the scene manager are made, so that code running in their
  // constructors finds this App through Current().
  Scope scope(*this);
  routines_ = std::make_unique<RoutineScheduler>(*this);
  scenes_ = std::make_unique<SceneManager>(*this);
}

App::~App() {
  Scope scope(*this);
  tearingDown_ = true;
  // Scenes are unloaded while the scheduler still exists, because TearDown and DestroyComponentNow
  // call into routines_. Both managers are released only after the services are cleared.
  scenes_->UnloadAll();
  routines_->StopAll();
  services_.Clear();
  scenes_.reset();
  routines_.reset();
}

App& App::Current() {
  if (!g_current) {
    Log::Error("no current App");
    std::terminate();
  }
  return *g_current;
}

App* App::CurrentOrNull() { return g_current; }

// The earlier App is remembered, so scopes can nest: when an inner one ends, the outer App is
// current again.
App::Scope::Scope(App& app) : previous_(g_current) { g_current = &app; }
App::Scope::~Scope() { g_current = previous_; }

// ---- frame -------------------------------------------------------------------------------------

void App::Step(double dtSeconds) {
  Scope scope(*this);
  clock_.BeginFrame(dtSeconds);

  RunHooks(FramePhase::Input);
  // Callbacks run before RunStarts, so an active component made by one gets its Start and its
  // first Update in this same frame.
  DrainPosted();
  RunHooks(FramePhase::Network);
  RunStarts();

  while (clock_.NextFixedStep()) {
    RunList(fixedList_, kHookFixedUpdate);
    routines_->RunFixedPass();
  }
  clock_.EndFixedSteps();

  RunList(updateList_, kHookUpdate);
  RunHooks(FramePhase::Update);
  scenes_->AdvanceBackgroundLoads();
  routines_->RunUpdatePass();
  RunHooks(FramePhase::Tweens);
  RunList(lateList_, kHookLateUpdate);
  RunHooks(FramePhase::Render);
  routines_->RunEndOfFramePass();
  RunHooks(FramePhase::EndOfFrame);

  // Run once before the scene work and once after it, so that objects queued for destruction by
  // that work do not linger until the next frame.
  ProcessDestroys();
  scenes_->ProcessEndOfFrame();
  ProcessDestroys();
  if (listsDirty_) CompactLists();
}

uint64_t App::AddFrameHook(FramePhase phase, std::function<void()> fn) {
  // Ids begin at 1, because 0 marks a removed hook.
  const uint64_t id = ++nextHookId_;
  hooks_[static_cast<int>(phase)].push_back({id, std::move(fn)});
  return id;
}

void App::RemoveFrameHook(uint64_t id) {
  // A running hook may be removing itself: its closure is released once the run is over.
  for (auto& list : hooks_)
    for (auto& h : list)
      if (h.id == id) h.id = 0, hooksDirty_ = true;
  if (hookDepth_ == 0) CompactHooks();
}

void App::RunHooks(FramePhase phase) {
  auto& list = hooks_[static_cast<int>(phase)];
  // Counts nested runs. Only the outermost one compacts, since erasing entries in an inner run
  // would shift them under the loop outside.
  ++hookDepth_;
  // The size is read on each turn, so a hook added to this phase by a running hook still runs in
  // this pass.
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].id != 0 && list[i].fn) Guarded("frame hook", list[i].fn);  // deque: stays put if hooks are added
  if (--hookDepth_ == 0) CompactHooks();
}

void App::CompactHooks() {
  if (!hooksDirty_) return;
  hooksDirty_ = false;
  for (auto& list : hooks_) std::erase_if(list, [](const Hook& h) { return h.id == 0 || !h.fn; });
}

void App::Post(std::function<void()> fn) {
  std::lock_guard<std::mutex> lock(postMutex_);
  posted_.push_back(std::move(fn));
}

void App::DrainPosted() {
  {
    std::lock_guard<std::mutex> lock(postMutex_);
    if (posted_.empty()) return;
    // The batch is swapped out so that callbacks run without the lock: one that calls Post does
    // not deadlock, and what it posts waits for the next drain.
    running_.swap(posted_);
  }
  for (auto& fn : running_) Guarded("posted callback", fn);
  running_.clear();
}

void App::RequestQuit() {
  if (!quitRequested_) trace_.Emit("quit");
  quitRequested_ = true;
}

// ---- component life cycle ----------------------------------------------------------------------

void App::RefreshComponent(Component* c, bool objectWentInactive) {
  // Compares what the component should be doing with the flags that record what it has been told,
  // so repeated calls do not repeat Awake, OnEnable or a queued Start.
  GameObject* go = c->gameObject_;
  // During a build Awake is held back until EndBuild, so that it does not see a half-made tree or
  // references not yet remapped.
  if (!c->awoken_ && buildDepth_ > 0) {
    deferred_.emplace_back(c);
    return;
  }
  const bool objectActive = go->activeInHierarchy() && !c->destroy_pending();
  // Only this flag stops routines here; the OnDisable branch below leaves them running.
  if (objectWentInactive) routines_->StopAllOwnedBy(c, RoutineScheduler::Which::Routines);
  if (objectActive && !c->awoken_) {
    // Set before the call, so a refresh caused by Awake itself does not enter Awake again.
    c->awoken_ = true;
    Guarded("Awake", [&] { c->Awake(); });
  }
  // Worked out afresh, because Awake may have disabled the component, deactivated its object or
  // destroyed either.
  const bool shouldRun = c->enabled_ && c->awoken_ && go->activeInHierarchy() && !c->destroy_pending();
  if (shouldRun && !c->enabledCalled_) {
    c->enabledCalled_ = true;
    Guarded("OnEnable", [&] { c->OnEnable(); });
    if (!c->enabledCalled_) return;  // disabled again inside OnEnable
    // A component that has had its Start goes straight back into the lists. One that has not is
    // queued, and RunStarts lists it after Start, so no update comes before Start.
    if (c->started_) {
      AddToLists(c);
    } else if (!c->startQueued_) {
      c->startQueued_ = true;
      pendingStart_.emplace_back(c);
    }
  } else if (!shouldRun && c->enabledCalled_) {
    c->enabledCalled_ = false;
    RemoveFromLists(c);
    Guarded("OnDisable", [&] { c->OnDisable(); });
  }
}

void App::EndBuild() {
  // Only the end of the outermost build wakes the deferred components. They are swapped out first
  // because an Awake may start another build and defer more.
  if (--buildDepth_ > 0) return;
  std::vector<Weak<Component>> work;
  work.swap(deferred_);
  for (auto& w : work)
    if (Component* c = w.get(); c && !c->awoken_) RefreshComponent(c);
}

void App::RunStarts() {
  // Components made by a Start get their Start in the same pass.
  while (!pendingStart_.empty()) {
    // Taken out as a batch, since a Start that queues more components would otherwise grow the
    // vector being walked.
    std::vector<Weak<Component>> work;
    work.swap(pendingStart_);
    for (auto& w : work) {
      Component* c = w.get();
      if (!c) continue;
      c->startQueued_ = false;
      // A component disabled since it was queued is passed over. With startQueued_ now cleared,
      // the next enable queues it again.
      if (c->started_ || !c->enabledCalled_) continue;
      c->started_ = true;
      Guarded("Start", [&] { c->Start(); });
      // Start may have disabled or destroyed its own component, which must then stay out of the
      // lists.
      if (c->enabledCalled_ && !c->destroy_pending()) AddToLists(c);
    }
  }
}

// An index below zero means not listed, so a second call adds nothing. That happens when a Start
// disables and re-enables its own component: the refresh lists it, then RunStarts calls here
// again.
void App::AddToLists(Component* c) {
  const uint32_t h = c->hooks_;
  if ((h & kHookUpdate) && c->updateIndex_ < 0) {
    c->updateIndex_ = static_cast<int>(updateList_.size());
    updateList_.push_back(c);
  }
  if ((h & kHookFixedUpdate) && c->fixedIndex_ < 0) {
    c->fixedIndex_ = static_cast<int>(fixedList_.size());
    fixedList_.push_back(c);
  }
  if ((h & kHookLateUpdate) && c->lateIndex_ < 0) {
    c->lateIndex_ = static_cast<int>(lateList_.size());
    lateList_.push_back(c);
  }
}

// Slots are blanked, not erased, because RunList may be walking the list by index. Removing B from
// A, B, C leaves A, null, C; CompactLists then moves C from index 2 to 1 and corrects its stored
// index.
void App::RemoveFromLists(Component* c) {
  if (c->updateIndex_ >= 0) updateList_[std::exchange(c->updateIndex_, -1)] = nullptr, listsDirty_ = true;
  if (c->fixedIndex_ >= 0) fixedList_[std::exchange(c->fixedIndex_, -1)] = nullptr, listsDirty_ = true;
  if (c->lateIndex_ >= 0) lateList_[std::exchange(c->lateIndex_, -1)] = nullptr, listsDirty_ = true;
}

// Keeps the order of the remaining components, and so the order of their updates.
void App::CompactLists() {
  listsDirty_ = false;
  auto compact = [](ComponentList& list, int Component::*index) {
    size_t w = 0;
    for (size_t r = 0; r < list.size(); ++r)
      if (Component* c = list[r]) {
        c->*index = static_cast<int>(w);
        list[w++] = c;
      }
    list.resize(w);
  };
  compact(updateList_, &Component::updateIndex_);
  compact(fixedList_, &Component::fixedIndex_);
  compact(lateList_, &Component::lateIndex_);
}

void App::RunList(ComponentList& list, uint32_t hook) {
  // Components added during the loop wait for the next frame.
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (!c) continue;
    // A std::exception ends only this component's turn: the others still run, and it stays listed
    // for its next update.
    try {
      switch (hook) {
        case kHookUpdate: c->Update(); break;
        case kHookFixedUpdate: c->FixedUpdate(); break;
        default: c->LateUpdate(); break;
      }
    } catch (const std::exception& e) {
      Log::Error(std::string("update of '") + c->gameObject()->name() + "' threw: " + e.what());
    }
  }
  if (listsDirty_) CompactLists();
}

// ---- objects -----------------------------------------------------------------------------------

GameObject* App::CreateGameObject(std::string name, GameObject* parent) {
  auto go = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* raw = go.get();
  // The parent owns a child and passes on its scene and active state; without a parent the object
  // becomes a root of the target scene.
  if (parent) {
    raw->parent_ = parent;
    raw->scene_ = parent->scene_;
    raw->activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(std::move(go));
  } else {
    Scene& s = scenes_->targetScene();
    raw->scene_ = &s;
    s.roots_.push_back(std::move(go));
  }
  return raw;
}

void App::Destroy(Object* obj) {
  if (!obj || obj->destroyPending_) return;
  obj->destroyPending_ = true;
  destroyQueue_.emplace_back(obj);
  // Routines and owned callbacks of a destroyed object never run again, even before the object goes
  // at the end of the frame.
  if (auto* go = dynamic_cast<GameObject*>(obj)) {
    MarkDestroyed(go);
    StopRoutinesInTree(go);
  } else if (auto* c = dynamic_cast<Component*>(obj)) {
    c->life()->destroyed = true;
    routines_->StopAllOwnedBy(c, RoutineScheduler::Which::All);
  }
}

// Sets the life flags of the whole subtree only; destroyPending_ of children and components
// follows in TearDown.
void App::MarkDestroyed(GameObject* go) {
  go->life()->destroyed = true;
  for (auto& c : go->components_) c->life()->destroyed = true;
  for (auto& ch : go->children_) MarkDestroyed(ch.get());
}

void App::StopRoutinesInTree(GameObject* go) {
  for (auto& c : go->components_) routines_->StopAllOwnedBy(c.get(), RoutineScheduler::Which::All);
  for (auto& ch : go->children_) StopRoutinesInTree(ch.get());
}

void App::ProcessDestroys() {
  // Repeats until nothing is queued, because OnDisable and OnDestroy may destroy further objects.
  // If a parent and its child are both queued and the parent goes first, the child's weak handle
  // gives null and is skipped.
  while (!destroyQueue_.empty()) {
    std::vector<Weak<Object>> work;
    work.swap(destroyQueue_);
    for (auto& w : work) {
      Object* o = w.get();
      if (!o) continue;
      if (auto* go = dynamic_cast<GameObject*>(o)) DestroyImmediate(go);
      else if (auto* c = dynamic_cast<Component*>(o)) DestroyComponentNow(c);
    }
  }
}

// Works from the leaves up: a parent's components get OnDestroy after those of its children.
// Nothing is freed here, so the handlers still find the tree in place.
void App::TearDown(GameObject* go) {
  go->destroyPending_ = true;
  // Walked by index with the size read each turn, because a handler may add to these vectors and
  // invalidate iterators.
  for (size_t i = 0; i < go->children_.size(); ++i) TearDown(go->children_[i].get());
  for (size_t i = 0; i < go->components_.size(); ++i) {
    Component* c = go->components_[i].get();
    c->destroyPending_ = true;
    // Keeps the calls paired: OnDisable only after an OnEnable, and OnDestroy below only after an
    // Awake.
    if (c->enabledCalled_) {
      c->enabledCalled_ = false;
      RemoveFromLists(c);
      Guarded("OnDisable", [&] { c->OnDisable(); });
    }
    RemoveFromLists(c);
    routines_->StopAllOwnedBy(c, RoutineScheduler::Which::All);
    if (c->awoken_) Guarded("OnDestroy", [&] { c->OnDestroy(); });
  }
}

void App::DestroyImmediate(GameObject* go) {
  if (!go) return;
  MarkDestroyed(go);
  TearDown(go);
  // Looked up after TearDown, since its handlers may have changed the sibling list and made an
  // earlier iterator stale.
  auto& sib = go->parent_ ? go->parent_->children_ : go->scene_->roots_;
  auto it = std::find_if(sib.begin(), sib.end(), [&](const auto& p) { return p.get() == go; });
  if (it == sib.end()) return;
  // Ownership is taken out first, so the object is already off the sibling list when its
  // destructor runs.
  std::unique_ptr<GameObject> doomed = std::move(*it);
  sib.erase(it);
  doomed.reset();
}

// The same sequence as TearDown for a single component, which is then freed while its object
// stays.
void App::DestroyComponentNow(Component* c) {
  GameObject* go = c->gameObject_;
  c->life()->destroyed = true;
  if (c->enabledCalled_) {
    c->enabledCalled_ = false;
    RemoveFromLists(c);
    Guarded("OnDisable", [&] { c->OnDisable(); });
  }
  RemoveFromLists(c);
  routines_->StopAllOwnedBy(c, RoutineScheduler::Which::All);
  if (c->awoken_) Guarded("OnDestroy", [&] { c->OnDestroy(); });
  auto& list = go->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
  if (it != list.end()) list.erase(it);
}

void App::DontDestroyOnLoad(GameObject* go) {
  if (!go) return;
  while (go->parent_) go = go->parent_;
  Scene& keep = scenes_->persistentScene();
  if (go->scene_ == &keep) return;
  auto& roots = go->scene_->roots_;
  auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& p) { return p.get() == go; });
  if (it == roots.end()) return;
  std::unique_ptr<GameObject> moved = std::move(*it);
  roots.erase(it);
  // Each object holds its own scene pointer, so the move must reach every descendant, not only the
  // root.
  std::vector<GameObject*> stack{go};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    g->scene_ = &keep;
    for (auto& ch : g->children_) stack.push_back(ch.get());
  }
  keep.roots_.push_back(std::move(moved));
}

GameObject* App::CloneTree(const GameObject& src, GameObject* parent, CloneMap& map,
                           std::vector<Component*>& copies) {
  GameObject* copy = CreateGameObject(src.name(), parent);
  map.Add(&src, copy);
  copy->tag_ = src.tag_;
  copy->layer_ = src.layer_;
  copy->transform_.set_localPosition(src.transform_.localPosition());
  copy->transform_.set_localEulerAngles(src.transform_.localEulerAngles());
  copy->transform_.set_localScale(src.transform_.localScale());
  copy->activeSelf_ = src.activeSelf_;
  // Taken from the new parent, not the source: a copy of an object that was inactive only through
  // its old parent is active under an active one. Parents are copied before their children, so the
  // value read here is already set.
  copy->activeInHierarchy_ = src.activeSelf_ && (!parent || parent->activeInHierarchy_);
  for (const auto& c : src.components_) {
    if (c->destroy_pending()) continue;
    std::unique_ptr<Component> cc = c->Clone();
    // A null clone costs only that component; the rest of the tree is still copied.
    if (!cc) {
      Log::Warning("component of '" + src.name() + "' cannot be copied");
      continue;
    }
    map.Add(c.get(), cc.get());
    copies.push_back(cc.get());
    copy->Attach(std::move(cc));
  }
  for (const auto& ch : src.children_)
    if (!ch->destroy_pending()) CloneTree(*ch, copy, map, copies);
  return copy;
}

GameObject* App::Instantiate(const GameObject& original, GameObject* parent) {
  // Holds back every Awake in the copy until EndBuild.
  BeginBuild();
  CloneMap map;
  std::vector<Component*> copies;
  GameObject* copy = CloneTree(original, parent, map, copies);
  copy->set_name(original.name() + "(Clone)");
  // Done only once the whole tree is in the map, because a component may refer to an object copied
  // after it.
  for (Component* c : copies) c->RemapReferences(map);
  EndBuild();
  return copy;
}

GameObject* App::Find(std::string_view nameOrPath) const {
  const size_t slash = nameOrPath.find('/');
  const std::string_view first = nameOrPath.substr(0, slash);
  GameObject* found = nullptr;
  // For "A/B/C" an active root must be named "A", and "B/C" is looked up below it. A name without
  // a slash is searched for at every depth.
  if (slash != std::string_view::npos) {
    ForEachRoot([&](GameObject* r) {
      if (found || r->name() != first || !r->activeInHierarchy()) return;
      GameObject* g = r->FindChild(nameOrPath.substr(slash + 1));
      if (g && g->activeInHierarchy()) found = g;
    });
    return found;
  }
  std::vector<GameObject*> stack;
  ForEachRoot([&](GameObject* r) {
    if (found) return;
    stack.assign(1, r);
    while (!stack.empty() && !found) {
      GameObject* g = stack.back();
      stack.pop_back();
      // Skips the whole subtree, as nothing below an inactive object is active.
      if (!g->activeInHierarchy()) continue;
      if (g->name() == nameOrPath) {
        found = g;
        break;
      }
      // Pushed in reverse so that the first child is popped first: the search goes depth first in
      // child order, and the first match wins.
      for (auto it = g->children_.rbegin(); it != g->children_.rend(); ++it) stack.push_back(it->get());
    }
  });
  return found;
}

void App::ForEachRoot(const std::function<void(GameObject*)>& fn) const {
  for (int i = 0; i < scenes_->sceneCount(); ++i)
    for (GameObject* r : scenes_->GetSceneAt(i)->GetRootGameObjects()) fn(r);
  for (GameObject* r : scenes_->persistentScene().GetRootGameObjects()) fn(r);
}

// ---- application events ------------------------------------------------------------------------

void App::SendAppEvent(const std::function<void(Component*)>& fn) {
  Scope scope(*this);
  std::vector<Component*> all = FindObjectsOfType<Component>(false);
  // Weak handles, because one handler may destroy components whose turn is still to come; each is
  // also checked for being active just before its call.
  std::vector<Weak<Component>> handles(all.begin(), all.end());
  for (auto& h : handles)
    if (Component* c = h.get(); c && c->isActiveAndEnabled()) Guarded("application event", [&] { fn(c); });
}

void App::SetFocus(bool focused) {
  if (focused_ == focused) return;
  // Stored before anyone is told, so a repeated SetFocus with the same value inside a handler
  // returns at once. Components hear of the change before the focusChanged listeners.
  focused_ = focused;
  SendAppEvent([focused](Component* c) { c->OnApplicationFocus(focused); });
  focusChanged.Invoke(focused);
}

void App::SetPause(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  SendAppEvent([paused](Component* c) { c->OnApplicationPause(paused); });
  pauseChanged.Invoke(paused);
}

}  // namespace platform
