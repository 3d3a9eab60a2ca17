#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "platform/core/Behaviour.h"
#include "platform/core/BlockPool.h"
#include "platform/core/Harness.h"

using namespace platform;

namespace {

struct Runner : Behaviour<Runner> {};

Routine TwoFrames(int& done) {
  co_await NextFrame{};
  co_await NextFrame{};
  ++done;
}

}  // namespace

TEST(BlockPoolTest, AFreedBlockServesTheNextAllocationOfItsClassOnly) {
  void* a = BlockPool::Allocate(40);
  BlockPool::Free(a, 40);
  EXPECT_EQ(BlockPool::Allocate(33), a);  // 33..48 bytes share a class
  void* b = BlockPool::Allocate(40);
  EXPECT_NE(b, a);
  BlockPool::Free(b, 40);
  void* c = BlockPool::Allocate(20);  // another class: not the spare 48-byte block
  EXPECT_NE(c, b);
  BlockPool::Free(c, 20);
  BlockPool::Free(a, 33);

  const size_t spare = BlockPool::Spare();
  void* big = BlockPool::Allocate(BlockPool::kMaxBlock + 1);
  BlockPool::Free(big, BlockPool::kMaxBlock + 1);
  EXPECT_EQ(BlockPool::Spare(), spare);  // large blocks go back to the heap
}

TEST(BlockPoolTest, ABlockFreedOnAnotherThreadIsKeptThere) {
  void* a = BlockPool::Allocate(64);
  const size_t spare = BlockPool::Spare();
  std::thread([a] {
    BlockPool::Free(a, 64);
    EXPECT_EQ(BlockPool::Allocate(64), a);
    BlockPool::Free(a, 64);
  }).join();  // the thread's spare block goes back to the heap as it ends
  EXPECT_EQ(BlockPool::Spare(), spare);
}

// A routine's frame and state go back to the pool when it ends and serve the next routine.
TEST(BlockPoolTest, RoutinesStartedOneAfterAnotherReuseTheirBlocks) {
  Harness h;
  App& app = h.AddApp();
  App::Scope scope(app);
  auto* runner = GameObject::Create("runner")->AddComponent<Runner>();
  int done = 0;
  runner->StartCoroutine(TwoFrames(done));
  h.RunUntil([&] { return done == 1; }, 10);
  h.Step();
  const size_t spare = BlockPool::Spare();
  ASSERT_GE(spare, 2u);  // the frame and the state
  for (int i = 2; i <= 4; ++i) {
    runner->StartCoroutine(TwoFrames(done));
    EXPECT_EQ(BlockPool::Spare(), spare - 2);
    h.RunUntil([&] { return done == i; }, 10);
    h.Step();
    EXPECT_EQ(BlockPool::Spare(), spare);
  }
}
