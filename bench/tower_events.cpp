// The tower bus's post path: one post to an id with 1, 8 and 32 listeners (a map slot and a walk
// over the list, no copy), counted for heap allocations (none are expected); a post to an id with
// no listeners; and a listener added and removed again, as panels do on enable and disable.

#include <benchmark/benchmark.h>

#include "bench/CountingNew.h"
#include "platform/core/GameObject.h"
#include "platform/core/Harness.h"
#include "tower/core/events/M_EventManager.h"

namespace {

using namespace brisora;

struct Counter {
  long calls = 0;
  void OnEvent(EVENT_TYPE, OnEvent::Sender, const EventParam& p) { calls += std::get<int>(p); }
};

struct Bus {
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope scope{app};
  EventManager* bus = platform::GameObject::Create("EventManager")->AddComponent<M_EventManager>();
  std::vector<Counter> counters;

  explicit Bus(int listeners) : counters(static_cast<size_t>(listeners)) {
    h.Step();
    for (Counter& c : counters) bus->AddListener(EVENT_TYPE::BUY_FURNITURE, OnEvent::Of(&c));
  }
};

void BM_TowerBusPost(benchmark::State& state) {
  Bus b(static_cast<int>(state.range(0)));
  FrameAllocations allocations;
  const EventParam param = 105;
  for (auto _ : state) allocations.Count([&] { b.bus->PostNotification(EVENT_TYPE::BUY_FURNITURE, nullptr, param); });
  benchmark::DoNotOptimize(b.counters.front().calls);
  state.counters["allocs_per_post"] = allocations.PerFrame();
  if (allocations.allocations != 0) state.SkipWithError("a post allocated");
}
BENCHMARK(BM_TowerBusPost)->Arg(1)->Arg(8)->Arg(32);

void BM_TowerBusPostWithoutListeners(benchmark::State& state) {
  Bus b(0);
  const EventParam param = 3;
  for (auto _ : state) b.bus->PostNotification(EVENT_TYPE::CREATE_NEW_FLOOR, nullptr, param);
  benchmark::DoNotOptimize(b.bus->HasEntry(EVENT_TYPE::CREATE_NEW_FLOOR));
}
BENCHMARK(BM_TowerBusPostWithoutListeners);

void BM_TowerBusAddRemove(benchmark::State& state) {
  Bus b(8);
  Counter extra;
  for (auto _ : state) {
    b.bus->AddListener(EVENT_TYPE::BUY_FURNITURE, OnEvent::Of(&extra));
    b.bus->RemoveListener(EVENT_TYPE::BUY_FURNITURE, OnEvent::Of(&extra));
  }
}
BENCHMARK(BM_TowerBusAddRemove);

}  // namespace

BENCHMARK_MAIN();
