/*
 * Checks scene loading through the app's scene manager, one harness step at a time. The fixture
 * registers four scenes, each building one root with a Marker, so a test can tell which scene is
 * present and how many roots were destroyed. Loads are only requested by the call and take effect
 * during later steps. A normal load removes the objects of the previous scene except those kept
 * with DontDestroyOnLoad, while an additive one leaves them in place.
 */
#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/core/Harness.h"

using namespace platform;

namespace {

// destroyed points to a counter the test owns; left null, the marker counts nothing.
struct Marker : Behaviour<Marker> {
  int* destroyed = nullptr;
  void OnDestroy() override {
    if (destroyed) ++*destroyed;
  }
};

struct SceneTest : ::testing::Test {
  Harness h;
  App& app = h.AddApp();
  App::Scope scope{app};
  int destroyed = 0;
  std::vector<std::string> loaded;
  Subscription sub;

  void SetUp() override {
    for (const char* name : {"Splash", "Title", "Lobby", "Overlay"}) {
      // The builder runs when the scene loads, long after this loop, so name is captured by value.
      // It points to a string literal, which stays valid.
      app.scenes().Register(name, [this, name](Scene&) {
        GameObject::Create(std::string(name) + "Root")->AddComponent<Marker>()->destroyed = &destroyed;
      });
    }
    // The subscription is stored because the handler is removed as soon as its Subscription ends.
    sub = app.scenes().sceneLoaded.Subscribe([this](Scene& s, LoadSceneMode) { loaded.push_back(s.name()); });
  }
};

}  // namespace

TEST_F(SceneTest, LoadTakesEffectAtTheEndOfTheFrame) {
  app.scenes().LoadScene("Splash");
  EXPECT_EQ(GameObject::Find("SplashRoot"), nullptr);
  h.Step();
  EXPECT_NE(GameObject::Find("SplashRoot"), nullptr);
  EXPECT_EQ(app.scenes().GetActiveScene()->name(), "Splash");
  EXPECT_TRUE(app.trace().Has("scene Splash"));
}

TEST_F(SceneTest, HeldBackgroundLoadStopsAtNinetyPercentUntilAllowed) {
  app.scenes().LoadScene("Splash");
  h.Step();
  auto op = app.scenes().LoadSceneAsync("Title");
  // Must be cleared before the first step; ten steps then show that the load waits for permission
  // and the old scene stays active.
  op->allowSceneActivation = false;
  h.Step(10);
  EXPECT_EQ(op->progress(), 0.9f);  // exact: callers wait for progress >= 0.9
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(app.scenes().GetActiveScene()->name(), "Splash");
  op->allowSceneActivation = true;
  h.Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(app.scenes().GetActiveScene()->name(), "Title");
  // Only the old scene's root was destroyed; the marker of the new Title root shares the counter
  // and has not been hit.
  EXPECT_EQ(destroyed, 1);  // the splash root
}

TEST_F(SceneTest, RoutineAwaitsBackgroundLoad) {
  auto* runner = GameObject::Create("runner")->AddComponent<Marker>();
  // Loading Lobby replaces the current scene. Without this the runner would go with it, and its
  // routine would never resume to record the frame.
  DontDestroyOnLoad(runner->gameObject());
  int doneFrame = -1;
  auto load = [&]() -> Routine {
    co_await app.scenes().LoadSceneAsync("Lobby");
    doneFrame = Time::frameCount();
  };
  runner->StartCoroutine(load());
  h.Step(SceneManager::kLoadFrames + 1);
  // The load takes kLoadFrames frames, and the routine awaiting it resumes on the next one.
  EXPECT_EQ(doneFrame, SceneManager::kLoadFrames + 1);
  EXPECT_NE(GameObject::Find("LobbyRoot"), nullptr);
}

TEST_F(SceneTest, KeptObjectsSurviveOthersAreDestroyedWithOnDestroy) {
  GameObject* keep = GameObject::Create("DontDestroy");
  keep->AddComponent<Marker>()->destroyed = &destroyed;
  DontDestroyOnLoad(keep);
  GameObject* lose = GameObject::Create("Temp");
  lose->AddComponent<Marker>()->destroyed = &destroyed;
  Weak<GameObject> wk = keep, wl = lose;
  app.scenes().LoadScene("Lobby");
  h.Step();
  EXPECT_TRUE(wk);
  EXPECT_FALSE(wl);
  // Both markers share the counter, so 1 means that Temp got OnDestroy and the kept object did
  // not.
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(loaded, (std::vector<std::string>{"Lobby"}));
}

TEST_F(SceneTest, AdditiveLoadAndUnload) {
  app.scenes().LoadScene("Lobby");
  h.Step();
  app.scenes().LoadSceneAsync("Overlay", LoadSceneMode::Additive);
  h.Step(SceneManager::kLoadFrames);
  EXPECT_EQ(app.scenes().sceneCount(), 2);
  // An additive load adds a scene without making it the active one.
  EXPECT_EQ(app.scenes().GetActiveScene()->name(), "Lobby");
  auto op = app.scenes().UnloadSceneAsync("Overlay");
  h.Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(app.scenes().sceneCount(), 1);
  EXPECT_EQ(GameObject::Find("OverlayRoot"), nullptr);
  EXPECT_NE(GameObject::Find("LobbyRoot"), nullptr);
}

// The background call returns null for an unregistered name, so callers must check before using
// the operation. The plain call has no result: the app just stays in the scene it began with.
TEST_F(SceneTest, UnknownSceneIsRefused) {
  EXPECT_EQ(app.scenes().LoadSceneAsync("Nowhere"), nullptr);
  app.scenes().LoadScene("Nowhere");
  h.Step();
  EXPECT_EQ(app.scenes().GetActiveScene()->name(), "Untitled");
}
