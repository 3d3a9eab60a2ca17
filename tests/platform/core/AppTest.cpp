/*
 * Drives an app frame by frame through Harness and checks what its objects, clock, hooks and trace
 * do at each point. GameObject::Create, Time and Counter::Instance work on the current app, which
 * the fixture's scope selects and an inner scope switches for a while. Probe components write
 * their callbacks into the fixture's log through g_log, so a test can compare the whole order at
 * once. Changes such as SetActive act at once, while Destroy waits for the end of the next stepped
 * frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Harness.h"

using namespace platform;

namespace {

// Set only between SetUp and TearDown. Probe::Say checks for null, so a callback that arrives
// outside that span logs nothing.
std::vector<std::string>* g_log = nullptr;

// Logs each callback as tag:name. seenInAwake copies configured at the moment Awake runs, and -1
// means Awake has not run yet.
struct Probe : Behaviour<Probe> {
  std::string tag;
  int configured = 0;  // set by the builder before Awake
  int seenInAwake = -1;
  void Say(const std::string& what) {
    if (g_log) g_log->push_back(tag + ":" + what);
  }
  void Awake() override {
    seenInAwake = configured;
    Say("Awake");
  }
  void OnEnable() override { Say("OnEnable"); }
  void Start() override { Say("Start"); }
  void Update() override { Say("Update"); }
  void OnDisable() override { Say("OnDisable"); }
  void OnDestroy() override { Say("OnDestroy"); }
};

// One instance per app: the first to wake claims the place, and a later one destroys its own
// object. Instance() answers for the current app, so its result changes with App::Scope.
struct Counter : Behaviour<Counter> {
  static Counter* Instance() { return App::Current().services().Singleton<Counter>(); }
  int value = 0;
  void Awake() override {
    if (!app().services().ClaimSingleton(this)) Destroy(gameObject());
  }
};

// When a tree is cloned, a copied pointer would still lead to the template's object. Map turns it
// into the matching object of the copy.
struct Linker : Behaviour<Linker> {
  GameObject* target = nullptr;
  void RemapReferences(const CloneMap& map) override { target = map.Map(target); }
};

// Member order matters: the harness must exist before AddApp, and the app before the scope.
// Destruction runs backwards, so the scope ends first and log outlives the harness.
struct AppTest : ::testing::Test {
  std::vector<std::string> log;
  Harness h;
  App& app = h.AddApp();
  App::Scope scope{app};
  void SetUp() override { g_log = &log; }
  void TearDown() override { g_log = nullptr; }
};

}  // namespace

// Start runs once, on the first frame: switching the object off and on repeats OnDisable and
// OnEnable but not Start. The last a:Update comes after Destroy, because the object takes part in
// that frame before OnDisable and OnDestroy.
TEST_F(AppTest, LifeCycleOrderAcrossFramesActivationAndDestroy) {
  GameObject* go = GameObject::Create("a");
  auto* p = go->AddComponent<Probe>();
  p->tag = "a";
  // Outside a build Awake and OnEnable run inside AddComponent, before the tag was set.
  h.Step();
  go->SetActive(false);
  go->SetActive(true);
  h.Step();
  Destroy(go);
  EXPECT_NE(go->GetComponent<Probe>(), nullptr);  // still there, and updated, until the end of the frame
  h.Step();
  EXPECT_EQ(log, (std::vector<std::string>{":Awake", ":OnEnable", "a:Start", "a:Update", "a:OnDisable", "a:OnEnable",
                                           "a:Update", "a:Update", "a:OnDisable", "a:OnDestroy"}));
}

// AddComponent holds back Awake until EndBuild. The disabled q still gets Awake there, but
// OnEnable waits for set_enabled(true) and Start for the frame after it. In that frame q:Start
// precedes b:Update, so waiting Starts run before the Updates.
TEST_F(AppTest, BuildDefersAwakeUntilFieldsAreSetAndDisabledComponentStartsWhenEnabled) {
  app.BeginBuild();
  GameObject* go = GameObject::Create("b");
  auto* p = go->AddComponent<Probe>();
  p->tag = "b";
  p->configured = 7;
  auto* q = go->AddComponent<Probe>();
  q->tag = "q";
  q->set_enabled(false);
  app.EndBuild();
  EXPECT_EQ(p->seenInAwake, 7);
  h.Step();
  q->set_enabled(true);
  h.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"b:Awake", "b:OnEnable", "q:Awake", "b:Start", "b:Update", "q:OnEnable",
                                           "q:Start", "b:Update", "q:Update"}));
}

TEST_F(AppTest, WeakHandlesEmptyOnceObjectIsGone) {
  GameObject* go = GameObject::Create("w");
  Weak<GameObject> wg = go;
  Weak<Probe> wp = go->AddComponent<Probe>();
  Destroy(go);
  // Destroy alone does not empty a weak handle; it empties when the object is removed at the end
  // of the frame. Owner is stricter and counts the object as gone at once.
  EXPECT_TRUE(wg);
  h.Step();
  EXPECT_FALSE(wg);
  EXPECT_FALSE(wp);
  EXPECT_EQ(wp.get(), nullptr);
}

// Find searches the app by name or by path and passes over objects that are inactive in the
// hierarchy. FindChild follows a path below one object, whatever its active state.
TEST_F(AppTest, FindByNameAndPathSkipsInactive) {
  GameObject* root = GameObject::Create("CrossPromotion");
  GameObject* popup = GameObject::Create("PrivacyPopup", root);
  GameObject* btn = GameObject::Create("Agree", popup);
  EXPECT_EQ(root->FindChild("PrivacyPopup/Agree"), btn);
  EXPECT_EQ(root->FindChild("PrivacyPopup/Nope"), nullptr);
  EXPECT_EQ(GameObject::Find("Agree"), btn);
  EXPECT_EQ(GameObject::Find("CrossPromotion/PrivacyPopup/Agree"), btn);
  popup->SetActive(false);
  // The button's own flag is untouched; its inactive parent is enough to hide it from Find.
  EXPECT_FALSE(btn->activeInHierarchy());
  EXPECT_EQ(GameObject::Find("Agree"), nullptr);
  EXPECT_EQ(root->FindChild("PrivacyPopup/Agree"), btn);  // child paths include inactive ones
}

// The template's Awake ran inside AddComponent, before configured was set, so its seenInAwake is
// 0. The copy must show 3, which proves that fields are copied before the copy's own Awake runs.
TEST_F(AppTest, InstantiateCopiesTreeKeepsActiveStateAndRemapsInnerReferences) {
  GameObject* tmpl = GameObject::Create("Heart");
  GameObject* inner = GameObject::Create("Icon", tmpl);
  inner->SetActive(false);
  auto* link = tmpl->AddComponent<Linker>();
  link->target = inner;
  auto* p = tmpl->AddComponent<Probe>();
  p->tag = "t";
  p->configured = 3;
  tmpl->transform().set_localPosition({1, 2, 0});

  GameObject* parent = GameObject::Create("Anchor");
  GameObject* copy = Instantiate(*tmpl, parent);
  EXPECT_EQ(copy->name(), "Heart(Clone)");
  EXPECT_EQ(copy->parent(), parent);
  ASSERT_EQ(copy->childCount(), 1);
  GameObject* copiedInner = copy->GetChild(0);
  EXPECT_FALSE(copiedInner->activeSelf());
  EXPECT_EQ(copy->GetComponent<Linker>()->target, copiedInner);
  EXPECT_EQ(copy->GetComponent<Probe>()->seenInAwake, 3);
  EXPECT_EQ(copy->transform().localPosition(), Vector3(1, 2, 0));
}

TEST_F(AppTest, SingletonPerAppAndDuplicateDestroysItself) {
  App& other = h.AddApp();
  Counter* first = GameObject::Create("c1")->AddComponent<Counter>();
  Counter* dup = GameObject::Create("c2")->AddComponent<Counter>();
  // Taken before the step: the duplicate called Destroy on its object in Awake, yet the object
  // stays usable until the frame ends.
  Weak<GameObject> dupObj = dup->gameObject();
  first->value = 5;
  {
    App::Scope s(other);
    // The other app has no Counter yet, although first already holds the place in app.
    EXPECT_EQ(Counter::Instance(), nullptr);
    GameObject::Create("c3")->AddComponent<Counter>()->value = 9;
    EXPECT_EQ(Counter::Instance()->value, 9);
  }
  h.Step();
  EXPECT_EQ(Counter::Instance(), first);
  EXPECT_FALSE(dupObj);
}

// Both apps step together, but each has its own time scale. 30 frames of 1/60 s give 0.5 s; at
// scale 0 the other app's time stays at 0 while its unscaled time still reaches 0.5.
TEST_F(AppTest, TwoAppsKeepSeparateTime) {
  App& other = h.AddApp();
  {
    App::Scope s(other);
    Time::SetTimeScale(0.0f);
  }
  h.Step(30);
  EXPECT_FLOAT_EQ(Time::time(), 0.5f);
  EXPECT_EQ(Time::frameCount(), 30);
  App::Scope s(other);
  EXPECT_FLOAT_EQ(Time::time(), 0.0f);
  EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.5f);
}

TEST_F(AppTest, PostedCallbacksRunOnTheAppLoopAndFocusReachesComponents) {
  struct Focus : Behaviour<Focus> {
    std::vector<bool> seen;
    void OnApplicationFocus(bool f) override { seen.push_back(f); }
  };
  auto* f = GameObject::Create("f")->AddComponent<Focus>();
  int ran = 0;
  // The join makes sure the callback is queued before ran is checked, so the 0 below shows that
  // Post does not run it on the calling thread.
  std::thread([&] { app.Post([&] { ++ran; }); }).join();
  EXPECT_EQ(ran, 0);
  h.Step();
  EXPECT_EQ(ran, 1);
  app.SetFocus(false);
  app.SetFocus(true);
  EXPECT_EQ(f->seen, (std::vector<bool>{false, true}));
}

// The hook bit depends on whether an override exists, not on its body: Moving's empty Update still
// sets it.
TEST_F(AppTest, UpdateSkipsComponentsThatDoNotOverrideIt) {
  struct Plain : Behaviour<Plain> {};
  struct Moving : Behaviour<Moving> {
    void Update() override {}
  };
  EXPECT_EQ(GameObject::Create("p")->AddComponent<Plain>()->hooks() & kHookUpdate, 0u);
  EXPECT_NE(GameObject::Create("m")->AddComponent<Moving>()->hooks() & kHookUpdate, 0u);
}

// Scale comes first, then rotation, then the parent's position: (1,0,0) becomes (2,0,0), turned by
// 90 degrees (0,2,0), moved (10,2,0). Detaching with true keeps the world placement, so these
// values become the child's local ones.
TEST_F(AppTest, TransformWorldPositionFollowsParentRotationAndScale) {
  GameObject* parent = GameObject::Create("parent");
  parent->transform().set_localPosition({10, 0, 0});
  parent->transform().set_localEulerAngles({0, 0, 90});
  parent->transform().set_localScale({2, 2, 1});
  GameObject* child = GameObject::Create("child", parent);
  child->transform().set_localPosition({1, 0, 0});
  const Vector3 w = child->transform().position();
  EXPECT_NEAR(w.x, 10, 1e-5);
  EXPECT_NEAR(w.y, 2, 1e-5);
  child->SetParent(nullptr, true);
  EXPECT_NEAR(child->transform().localPosition().y, 2, 1e-5);
  EXPECT_NEAR(child->transform().localEulerAngles().z, 90, 1e-5);
}

TEST_F(AppTest, FrameHookThatRemovesItselfAndAddsHooksKeepsItsStateUntilItReturns) {
  // A closure with heap state: removal or added hooks while it runs must not free or move it.
  const std::string words(64, 'w');
  // Captured by reference, since the id is known only after AddFrameHook has returned and the
  // closure already exists by then.
  uint64_t self = 0;
  int added = 0;
  self = app.AddFrameHook(FramePhase::Update, [this, words, &self, &added] {
    app.RemoveFrameHook(self);
    // Forty additions make it likely that the hook storage grows while this closure is still
    // running. words is read afterwards, so a moved or freed closure would show up in the log.
    for (int i = 0; i < 40; ++i) app.AddFrameHook(FramePhase::Update, [&added] { ++added; });
    log.push_back(words);
  });
  h.Step();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], words);
  EXPECT_EQ(added, 40);  // hooks added during the pass run in it, as before
  h.Step();
  EXPECT_EQ(log.size(), 1u);  // removed
  // The 40 added hooks run again, 40 + 40 = 80. The remover is gone and adds no more.
  EXPECT_EQ(added, 80);
}

// The game program keeps no trace lines (nothing reads them back); printing does not need them.
TEST_F(AppTest, TraceLinesAreKeptOnlyWhereAsked) {
  // Emit joins its two parts with a space, the form that Has expects.
  app.trace().Emit("scene", "Lobby");
  EXPECT_TRUE(app.trace().Has("scene Lobby"));
  AppConfig config;
  config.keepTrace = false;
  App& game = h.AddApp(config);
  game.trace().Emit("scene", "Lobby");
  EXPECT_TRUE(game.trace().lines().empty());
  game.trace().set_print(true);
  testing::internal::CaptureStdout();
  game.trace().Emit("scene", "World");
  game.trace().Emit("quit");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "scene World\nquit\n");
  EXPECT_TRUE(game.trace().lines().empty());
}
