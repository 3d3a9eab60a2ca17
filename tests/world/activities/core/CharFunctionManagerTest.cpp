/*
 * Checks how the manager passes commands to the activities under an avatar and how it answers
 * questions about running quizzes. Probes on child objects of the avatar write their calls to one
 * shared log, so a test can compare both who was reached and in what order. Probes are added
 * before Init, and the order of adding decides which one comes first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Harness.h"
#include "world/activities/core/CharFunction.h"
#include "world/activities/core/CharFunctionManager.h"
#include "world/activities/core/CharStartFunction.h"
#include "world/activities/dance/FollowDanceData.h"
#include "world/character/CharStartMove.h"
#include "world/character/Character.h"

namespace brisora::test {
namespace {

// An activity that logs what reaches it.
class Probe : public platform::Behaviour<Probe, CharFunction> {
 public:
  std::string name;
  CharFunctionType kind = CharFunctionType::FOLLOWDANCE;
  bool running = false;
  float height = 0;
  std::vector<std::string>* log = nullptr;

  // The kind is written after the base call, so the value the test chose stands whatever the base
  // has set.
  void InitCharFunction(CharFunctionManager& mgr) override {
    CharFunction::InitCharFunction(mgr);
    charFunctionType = kind;
  }
  // The log pointer is used unchecked here and in the two calls below, so a probe has to come from
  // Add, which points it at the fixture's log.
  void DoFunction(CharFunctionData&) override { log->push_back(name + " do"); }
  void DoCharBehaviour(const CharBehaviour&) override { log->push_back(name + " sees"); }
  void DoneFunction(CharFunctionData&) override { log->push_back(name + " done"); }
  bool CheckIsProcessingQuiz() override { return running; }
  float GetPanelHeight() override { return height; }
};

class CharFunctionManagerTest : public ::testing::Test {
 protected:
  CharFunctionManagerTest() : scope(h.AddApp()) {
    avatar = platform::GameObject::Create("Character");
    mgr = avatar->AddComponent<CharFunctionManager>();
  }
  Probe* Add(const std::string& name, CharFunctionType kind, bool quiz = false) {
    auto* p = platform::GameObject::Create(name, avatar)->AddComponent<Probe>();
    p->name = name;
    p->kind = kind;
    p->isQuizFunction = quiz;
    p->log = &log;
    return p;
  }
  void Init() { mgr->InitCharFunctionMgr(*avatar->AddComponent<world::Character>()); }

  // Must stay declared before scope, which is built from it. Members are destroyed in reverse
  // order, so the scope also closes before the harness goes.
  platform::Harness h;
  platform::App::Scope scope;
  platform::GameObject* avatar = nullptr;
  CharFunctionManager* mgr = nullptr;
  std::vector<std::string> log;
};

TEST_F(CharFunctionManagerTest, EveryActivitySeesACommandAndOnlyTheFirstOfAKindRunsIt) {
  Add("sit", CharFunctionType::SITDOWN);
  Add("first", CharFunctionType::FOLLOWDANCE);
  Add("second", CharFunctionType::FOLLOWDANCE);
  Init();
  FollowDanceData data;
  CharStartFunction start(&data);
  mgr->DoBehaviour(start);
  // Every sighting comes before the run. Two probes share the kind, and the one added earlier runs
  // it.
  EXPECT_EQ(log, (std::vector<std::string>{"sit sees", "first sees", "second sees", "first do"}));
  log.clear();
  mgr->DoneFunction(start);
  CharStartMove move;
  mgr->DoBehaviour(move);
  mgr->DoneFunction(move);
  // Ending the start command reaches only the probe that ran it. The move is seen by all three but
  // adds no do or done line.
  EXPECT_EQ(log, (std::vector<std::string>{"first done", "sit sees", "first sees", "second sees"}));
  log.clear();
  data.charFunctionType = CharFunctionType::HIFIVE;  // no activity of that kind
  mgr->DoBehaviour(start);
  // The three entries are the sightings alone; a fourth would mean that a probe ran a kind it does
  // not have.
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(CharFunctionManagerTest, TheQuizPanelHeightIsTheFirstRunningQuizs) {
  Probe* plain = Add("plain", CharFunctionType::HIFIVE);
  Probe* a = Add("a", CharFunctionType::MultipleChoice, true);
  Probe* b = Add("b", CharFunctionType::CharacterVote, true);
  Init();
  plain->running = true;  // not a quiz: never counted
  plain->height = 9;
  a->height = 3;
  b->height = 5;
  // Heights are set but no quiz runs yet, so the height is 0. With b running it is 5, and once a
  // runs too it is 3, because a was added earlier and not because 3 is smaller.
  EXPECT_FALSE(mgr->CheckProcessQuiz());
  EXPECT_EQ(mgr->GetQuizPanelHeight(), 0);
  b->running = true;
  EXPECT_TRUE(mgr->CheckProcessQuiz());
  EXPECT_EQ(mgr->GetQuizPanelHeight(), 5);
  a->running = true;
  EXPECT_EQ(mgr->GetQuizPanelHeight(), 3);
  EXPECT_EQ(mgr->GetCharFunction(CharFunctionType::CharacterVote), b);
  EXPECT_EQ(mgr->GetCharFunction(CharFunctionType::GardenFlower), nullptr);
}

}  // namespace
}  // namespace brisora::test
