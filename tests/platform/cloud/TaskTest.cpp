// Continuations with owners: a continuation runs only while its owner lives.

#include "platform/cloud/Task.h"

#include <memory>
#include <vector>

#include "CloudFixture.h"
#include "platform/cloud/DatabaseReference.h"

namespace platform::cloud::test {
namespace {

class TaskTest : public CloudFixture {
 protected:
  // App::Scope is left to the tests: GameObject::Create and Destroy act on the current app, so
  // each test enters the scope of this player first.
  void SetUp() override {
    CloudFixture::SetUp();
    Start();
    app = &AddPlayer();
  }
  App* app = nullptr;
};

// Each case gets a fresh pending task and owner. The recording continuation sets seen to 5 if it
// runs, while a dropped one leaves it at 0.
TEST_F(TaskTest, ContinuationRunsOnlyWhileItsOwnerLives) {
  enum class Fate { Lives, Destroyed, DestroyedAndSwept, DestroyedByEarlierContinuation, GoneBeforeAdding };
  struct Case {
    const char* name;
    Fate fate;
    bool runs;
  };
  const Case cases[] = {
      {"owner alive", Fate::Lives, true},
      {"Destroy() before completion", Fate::Destroyed, false},
      {"Destroy() and the end-of-frame sweep before completion", Fate::DestroyedAndSwept, false},
      {"destroyed by an earlier continuation of the same task", Fate::DestroyedByEarlierContinuation, false},
      {"owner gone when continuing a completed task", Fate::GoneBeforeAdding, false},
  };
  App::Scope scope(*app);
  for (const Case& c : cases) {
    auto [task, state] = Task<int>::Make();
    GameObject* owner = GameObject::Create("owner");
    int seen = 0;
    auto record = [&seen](const Task<int>& t) { seen = t.Result(); };
    if (c.fate == Fate::GoneBeforeAdding) {
      state->Complete(5);
      Destroy(owner);
      task.ContinueWith(owner, record);  // still in the scene until the sweep, yet destroyed
    } else {
      // Added before the recording continuation so that it runs first. The owner is still alive
      // when Complete begins, so one liveness check ahead of all continuations would not be
      // enough; it has to be made again before each one.
      if (c.fate == Fate::DestroyedByEarlierContinuation) task.ContinueWith([owner](const Task<int>&) { Destroy(owner); });
      task.ContinueWith(owner, record);
      if (c.fate == Fate::Destroyed || c.fate == Fate::DestroyedAndSwept) Destroy(owner);
      // The step removes the object itself, so the owner check must also work when there is no
      // object left to ask.
      if (c.fate == Fate::DestroyedAndSwept) h.Step();
      state->Complete(5);
    }
    EXPECT_EQ(seen, c.runs ? 5 : 0) << c.name;
    h.Step();
  }
}

TEST_F(TaskTest, PendingReadDropsTheContinuationOfADestroyedComponent) {
  App::Scope scope(*app);
  GameObject* screen = GameObject::Create("screen");
  GameObject* popup = GameObject::Create("popup", screen);
  auto* popupPart = popup->AddComponent<Component>();
  const Task<DataSnapshot> read = Ref(*app, InstanceRole::User, "users/" + Uid(*app) + "/coin").GetValueAsync();
  std::vector<std::string> ran;
  read.ContinueWith(popupPart, [&](const Task<DataSnapshot>&) { ran.push_back("popup"); });
  read.ContinueWith(screen, [&](const Task<DataSnapshot>&) { ran.push_back("screen"); });
  // Had the read finished already, Destroy below would have no pending continuation to cut off and
  // the test would prove nothing.
  ASSERT_FALSE(read.IsCompleted());

  Destroy(popup);  // the component goes with its object
  Await(read);
  EXPECT_EQ(ran, std::vector<std::string>{"screen"});
}

// Each owner is a shared_ptr local to one loop pass, and the task must not keep it alive. Adding a
// continuation discards those whose owners are gone, so captured is held by the local and at most
// one stored lambda, a count of 2.
TEST_F(TaskTest, LongPendingTaskReleasesContinuationsOfGoneOwners) {
  auto [task, state] = Task<>::Make();
  auto captured = std::make_shared<int>(0);
  for (int i = 0; i < 100; ++i) {
    auto owner = std::make_shared<int>(i);
    task.ContinueWith(owner, [captured](const Task<>&) {});
  }
  EXPECT_LE(captured.use_count(), 2);  // at most the last one is still held
  bool ran = false;
  auto owner = std::make_shared<int>(0);
  task.ContinueWith(owner, [&](const Task<>&) { ran = true; });
  state->Complete({});
  EXPECT_TRUE(ran);
  // Completion releases the stored continuations, run or dropped, which leaves only the local
  // reference.
  EXPECT_EQ(captured.use_count(), 1);
}

}  // namespace
}  // namespace platform::cloud::test
