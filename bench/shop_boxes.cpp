// Opening random boxes: one diamond box (3-5 picks, each a scan of the item catalogue's rows of
// the rolled rarity) and one golden box, with the heap allocations each takes.

#include <benchmark/benchmark.h>

#include "bench/CountingNew.h"
#include "platform/core/Harness.h"
#include "shop/randombox/AllRandomBox.h"

namespace {

using namespace platform;
using namespace brisora;

void OpenBoxes(benchmark::State& state, GachaBoxType type) {
  Harness h;
  App& app = h.AddApp();
  App::Scope scope{app};
  AllRandomBox::GetItem(type);  // the catalogue loaded once
  FrameAllocations counted;
  size_t items = 0;
  for (auto _ : state) counted.Count([&] { items += AllRandomBox::GetItem(type).size(); });
  state.counters["items_per_box"] = static_cast<double>(items) / static_cast<double>(counted.frames);
  state.counters["allocs_per_box"] = counted.PerFrame();
}

void BM_OpenDiamondBox(benchmark::State& state) { OpenBoxes(state, GachaBoxType::DIA); }
void BM_OpenGoldenBox(benchmark::State& state) { OpenBoxes(state, GachaBoxType::YELLOW); }
BENCHMARK(BM_OpenDiamondBox)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenGoldenBox)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
