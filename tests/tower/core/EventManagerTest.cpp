/*
 * Pins down the calling order and lifetime rules of the event bus. A listener is a pair of object
 * and handler kept in a list for its event id, and a post walks that list by position while
 * handlers may change it. Probes append their names to one shared log, so the log shows who was
 * called and in what order. The bus becomes EventManager::Instance() only after a Step, which
 * SetUp takes before any test registers a listener.
 */
#include "tower/core/events/EventManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/common/LogCapture.h"
#include "tests/tower/core/TowerFixture.h"
#include "tower/core/events/M_EventManager.h"

namespace towertest {
namespace {

using brisora::EVENT_TYPE;
using brisora::EventManager;
using brisora::EventParam;
using brisora::OnEvent;

// A listener that writes its name to a shared log, and may act on the bus while it is called.
struct Probe {
  std::string name;
  std::vector<std::string>* log = nullptr;
  EventManager* bus = nullptr;
  bool removeSelf = false;
  // Added to the bus at this probe's next call, then cleared so that later posts do not add it
  // again.
  Probe* addDuring = nullptr;

  // The method has the same name as the type brisora::OnEvent. Lookup before :: ignores functions,
  // so OnEvent::Sender still names the type. The log entry comes first, so a probe that removes
  // itself still appears for that post.
  void OnEvent(EVENT_TYPE type, OnEvent::Sender, const EventParam&) {
    log->push_back(name);
    if (removeSelf) bus->RemoveListener(type, OnEvent::Of(this));
    if (addDuring) {
      bus->AddListener(type, OnEvent::Of(addDuring));
      addDuring = nullptr;
    }
  }
  void Other(EVENT_TYPE, OnEvent::Sender, const EventParam&) { log->push_back(name + "*"); }
  void Throw(EVENT_TYPE, OnEvent::Sender, const EventParam&) { throw std::runtime_error(name); }
};

class EventManagerTest : public TowerTest {
 protected:
  void SetUp() override {
    bus = Make<brisora::M_EventManager>("EventManager");
    h.Step();
    ASSERT_EQ(EventManager::Instance(), bus);
  }
  // Listeners are made from a probe's address, so the result has to stay in a local variable that
  // outlives the posts.
  Probe MakeProbe(std::string name) { return Probe{std::move(name), &log, bus}; }
  // Clears the log first, so the result describes this one post only.
  std::vector<std::string> Post() {
    log.clear();
    bus->PostNotification(EVENT_TYPE::CREATE_NEW_FLOOR, nullptr, 3);
    return log;
  }

  EventManager* bus = nullptr;
  std::vector<std::string> log;
};

// Registration does not merge duplicates, and RemoveListener takes out one match at a time. Code
// that registers twice therefore has to remove twice.
TEST_F(EventManagerTest, SameHandlerTwiceIsCalledTwiceAndOneRemovalLeavesOne) {
  Probe a = MakeProbe("a");
  bus->AddListener(EVENT_TYPE::CREATE_NEW_FLOOR, OnEvent::Of(&a));
  bus->AddListener(EVENT_TYPE::CREATE_NEW_FLOOR, OnEvent::Of(&a));
  EXPECT_EQ(Post(), (std::vector<std::string>{"a", "a"}));
  bus->RemoveListener(EVENT_TYPE::CREATE_NEW_FLOOR, OnEvent::Of(&a));
  EXPECT_EQ(Post(), (std::vector<std::string>{"a"}));
}

TEST_F(EventManagerTest, RemovalMatchesObjectAndHandler) {
  Probe a = MakeProbe("a"), b = MakeProbe("b");
  bus->AddListener(EVENT_TYPE::CREATE_NEW_FLOOR, OnEvent::Of(&a));
  bus->RemoveListener(EVENT_TYPE::CREATE_NEW_FLOOR, OnEvent::Of(&b));                       // another object
  bus->RemoveListener(EVENT_TYPE::CREATE_NEW_FLOOR, OnEvent::Bind<&Probe::Other>(&a));      // another handler
  bus->RemoveListener(EVENT_TYPE::USE_ITEM, OnEvent::Of(&a));                               // another id
  EXPECT_EQ(Post(), (std::vector<std::string>{"a"}));
  // The listener passed here is a new object, yet it removes the earlier one because equality
  // rests on the target and the handler, not on identity.
  bus->RemoveListener(EVENT_TYPE::CREATE_NEW_FLOOR, OnEvent::Of(&a));  // a fresh listener for the same pair
  EXPECT_TRUE(Post().empty());
  EXPECT_TRUE(bus->HasEntry(EVENT_TYPE::CREATE_NEW_FLOOR));  // an emptied list keeps its entry
}

TEST_F(EventManagerTest, ListenerAddedDuringAPostIsCalledInThatPostAfterTheOthers) {
  Probe a = MakeProbe("a"), b = MakeProbe("b"), late = MakeProbe("late");
  // late is appended while a is being called. The post checks the list's current end, so it
  // reaches b and then late. The second post gives the same three names because a has cleared
  // addDuring.
  a.addDuring = &late;
  bus->AddListener(EVENT_TYPE::CREATE_NEW_FLOOR, OnEvent::Of(&a));
  bus->AddListener(EVENT_TYPE::CREATE_NEW_FLOOR, OnEvent::Of(&b));
  EXPECT_EQ(Post(), (std::vector<std::string>{"a", "b", "late"}));
  EXPECT_EQ(Post(), (std::vector<std::string>{"a", "b", "late"}));
}

TEST_F(EventManagerTest, ListenerThatRemovesItselfMakesTheNextOneSkipThatPost) {
  Probe a = MakeProbe("a"), b = MakeProbe("b"), c = MakeProbe("c");
  // b sits at position 1. When it removes itself, c slides from 2 to 1, the walk goes on to 2 and
  // finds the end. The next post runs over a and c normally.
  b.removeSelf = true;
  for (Probe* p : {&a, &b, &c}) bus->AddListener(EVENT_TYPE::CREATE_NEW_FLOOR, OnEvent::Of(p));
  EXPECT_EQ(Post(), (std::vector<std::string>{"a", "b"}));  // c moved into b's place
  EXPECT_EQ(Post(), (std::vector<std::string>{"a", "c"}));
}

TEST_F(EventManagerTest, AListenerThatThrowsEndsThePostAtThePoster) {
  Probe a = MakeProbe("a"), bad = MakeProbe("bad"), c = MakeProbe("c");
  bus->AddListener(EVENT_TYPE::CREATE_NEW_FLOOR, OnEvent::Of(&a));
  bus->AddListener(EVENT_TYPE::CREATE_NEW_FLOOR, OnEvent::Bind<&Probe::Throw>(&bad));
  bus->AddListener(EVENT_TYPE::CREATE_NEW_FLOOR, OnEvent::Of(&c));
  log.clear();
  // The bus does not catch the exception: it passes through PostNotification to the caller, and c,
  // which is registered after the thrower, is not reached.
  EXPECT_THROW(bus->PostNotification(EVENT_TYPE::CREATE_NEW_FLOOR, nullptr, 1), std::runtime_error);
  EXPECT_EQ(log, std::vector<std::string>{"a"});
}

TEST_F(EventManagerTest, PostsAndRemovalsForIdsWithoutListenersLeaveNoEntry) {
  // Looking up an id must not create an entry for it, as indexing a map would.
  bus->PostNotification(EVENT_TYPE::USE_ITEM, nullptr, brisora::ItemType::ChangeColor);
  Probe a = MakeProbe("a");
  bus->RemoveListener(EVENT_TYPE::USE_ITEM, OnEvent::Of(&a));
  EXPECT_FALSE(bus->HasEntry(EVENT_TYPE::USE_ITEM));
  bus->AddListener(EVENT_TYPE::USE_ITEM, OnEvent::Of(&a));
  // USE_ITEM loses the entry that AddListener made, and the id to keep gains none, so the loop
  // finds every id empty.
  bus->RemoveAllExceptEvent(EVENT_TYPE::CREATE_NEW_FLOOR);  // an id without listeners: nothing kept
  for (int id = 0; id < brisora::kEventTypeCount; ++id) EXPECT_FALSE(bus->HasEntry(static_cast<EVENT_TYPE>(id)));
}

TEST_F(EventManagerTest, RemoveAllExceptEventKeepsOnlyThatIdsListeners) {
  Probe a = MakeProbe("a"), b = MakeProbe("b");
  bus->AddListener(EVENT_TYPE::CREATE_NEW_FLOOR, OnEvent::Of(&a));
  bus->AddListener(EVENT_TYPE::BUY_FURNITURE, OnEvent::Of(&b));
  bus->RemoveAllExceptEvent(EVENT_TYPE::CREATE_NEW_FLOOR);
  EXPECT_EQ(Post(), (std::vector<std::string>{"a"}));
  EXPECT_FALSE(bus->HasEntry(EVENT_TYPE::BUY_FURNITURE));
}

// The kind of the parameter is checked against the event id before any listener is called. A
// mismatch is logged as an error and the post is dropped, so a handler can read the kind its id
// promises.
TEST_F(EventManagerTest, EachIdCarriesItsOwnKindOfParameter) {
  Probe a = MakeProbe("a");
  bus->AddListener(EVENT_TYPE::UPDATE_ASSET_AMOUNT, OnEvent::Of(&a));
  testkit::LogCapture logs;
  bus->PostNotification(EVENT_TYPE::UPDATE_ASSET_AMOUNT, nullptr, 2);  // an int where an AssetType goes
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(logs.Has(platform::LogLevel::Error, "parameter of another kind"));
  bus->PostNotification(EVENT_TYPE::UPDATE_ASSET_AMOUNT, nullptr, brisora::AssetType::Heart);
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

// A scene object that listens while it lives.
class Listener : public platform::Behaviour<Listener> {
 public:
  int* calls = nullptr;
  // Registration waits for Start, so a Step is needed after creation. The object never removes its
  // listener; the bus has to notice that the target is gone.
  void Start() override { EventManager::Instance()->AddListener(EVENT_TYPE::BUY_FURNITURE, OnEvent::Of(this)); }
  // Adds the payload, so the total tells the number of calls: 105 is one call, 210 would be two.
  // std::get throws if the parameter does not hold an int.
  void OnEvent(EVENT_TYPE, OnEvent::Sender, const EventParam& p) { *calls += std::get<int>(p); }
};

TEST_F(EventManagerTest, ADestroyedListenerIsSkipped) {
  int calls = 0;
  auto* listener = Make<Listener>("Listener");
  // Set before any post, because the handler writes through this pointer.
  listener->calls = &calls;
  h.Step();
  bus->PostNotification(EVENT_TYPE::BUY_FURNITURE, nullptr, 105);
  EXPECT_EQ(calls, 105);
  platform::Destroy(listener->gameObject());
  bus->PostNotification(EVENT_TYPE::BUY_FURNITURE, nullptr, 105);  // destroy pending: no longer owns callbacks
  h.Step();
  bus->PostNotification(EVENT_TYPE::BUY_FURNITURE, nullptr, 105);  // deleted
  EXPECT_EQ(calls, 105);
}

TEST_F(EventManagerTest, ASecondBusRemovesItselfAndTheNextSceneRegistersAfresh) {
  // The GameObject is kept instead of the component, since the component is gone after the Step
  // while its host remains.
  platform::GameObject* secondHost = Make<brisora::M_EventManager>("SecondBus")->gameObject();
  testkit::LogCapture logs;
  h.Step();
  EXPECT_EQ(EventManager::Instance(), bus);
  EXPECT_EQ(secondHost->GetComponent<brisora::M_EventManager>(), nullptr);  // the component alone went
  EXPECT_TRUE(logs.Has("removed itself"));
  // The instance has to become null before another bus can take its place. After this Step the
  // fixture's bus pointer must no longer be used.
  platform::Destroy(bus->gameObject());
  h.Step();
  EXPECT_EQ(EventManager::Instance(), nullptr);
  auto* next = Make<brisora::M_EventManager>("NextBus");
  h.Step();
  EXPECT_EQ(EventManager::Instance(), next);
}

}  // namespace
}  // namespace towertest
