// The studio's save slots in the stored settings: 20 full slots (picture-like 360 x 640 previews
// stored as number arrays), the cost of storing one slot, of changing another setting while they
// are stored (the store writes its whole file), and of reading them back at start-up.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/core/Harness.h"
#include "platform/data/Settings.h"
#include "records/online/LocalDataLoader.h"
#include "studio/slots/StudioSlotDataContainer.h"

namespace {

using namespace platform;
using namespace brisora;

// A screen with gradients and a band of fine detail, so the PNG is of a photo's order of size.
std::shared_ptr<render::Texture> Screen(int seed) {
  auto t = render::Texture::Create(1080, 1920);
  uint32_t s = 11u + static_cast<uint32_t>(seed);
  for (int y = 0; y < 1920; ++y)
    for (int x = 0; x < 1080; ++x) {
      s = s * 1103515245u + 12345u;
      const uint8_t n = (y / 40) % 3 == 0 ? static_cast<uint8_t>(s >> 24) : 0;
      t->SetPixel(x, y, {static_cast<uint8_t>(x / 5 + n / 3), static_cast<uint8_t>(y / 8), static_cast<uint8_t>(n), 255});
    }
  return t;
}

struct Slots {
  Harness h;
  App& app = h.AddApp();
  StudioSlotDataContainer container;
  StudioSlotData slot;
  Slots() {
    App::Scope scope(app);
    slot = StudioSlotData({}, *Screen(1));
    for (int i = 0; i < StudioSlotDataContainer::STUDIO_SLOT_MAX_COUNT; ++i) container.studioSlotDatas[i] = slot;
    container.Save();
  }
};

void BM_SlotSaveWith20FullSlots(benchmark::State& state) {
  Slots s;
  App::Scope scope(s.app);
  for (auto _ : state) s.container.SetSlotData(s.slot, 3);
  state.counters["stored_MB"] =
      static_cast<double>(std::filesystem::file_size(data::Settings::Instance().path())) / (1 << 20);
  state.counters["preview_png_KB"] = static_cast<double>(s.slot.previewTextureData.size()) / 1024;
}
BENCHMARK(BM_SlotSaveWith20FullSlots)->Unit(benchmark::kMillisecond);

void BM_OtherSettingChangeWith20FullSlots(benchmark::State& state) {
  Slots s;
  App::Scope scope(s.app);
  int v = 0;
  for (auto _ : state) LocalDataLoader::Instance().SaveLocalData("appOpenCount", ++v);
}
BENCHMARK(BM_OtherSettingChangeWith20FullSlots)->Unit(benchmark::kMillisecond);

void BM_StartUpReadOf20FullSlots(benchmark::State& state) {
  Slots s;
  const std::filesystem::path file = [&] {
    App::Scope scope(s.app);
    return data::Settings::Instance().path();
  }();
  for (auto _ : state) {
    data::Settings store(file);  // the store reads its file at start-up
    StudioSlotDataContainer container;
    benchmark::DoNotOptimize(container.FromJson(store.GetString(StudioSlotDataContainer::kKey)));
  }
}
BENCHMARK(BM_StartUpReadOf20FullSlots)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
