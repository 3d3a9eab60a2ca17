// The studio's save slots in the stored settings: 20 full slots (picture-like 360 x 640 previews
// stored as number arrays). Main-loop costs: storing one slot, changing another setting while they
// are stored, a small write (a counter among 200 settings), and the start of a store holding them;
// then the writer thread's time until a slot is on disk, and the worker's time until the slots
// are read back.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <thread>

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
    data::Settings::Instance().Flush();
  }
  data::Settings& Store() {
    App::Scope scope(app);
    return data::Settings::Instance();
  }
};

void BM_SlotSaveWith20FullSlots(benchmark::State& state) {
  Slots s;
  App::Scope scope(s.app);
  for (auto _ : state) s.container.SetSlotData(s.slot, 3);
  data::Settings::Instance().Flush();
  double bytes = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(data::Settings::Instance().path().parent_path()))
    if (e.is_regular_file()) bytes += static_cast<double>(e.file_size());
  state.counters["stored_MB"] = bytes / (1 << 20);
  state.counters["preview_png_KB"] = static_cast<double>(s.slot.previewTextureData.size()) / 1024;
}
BENCHMARK(BM_SlotSaveWith20FullSlots)->Unit(benchmark::kMillisecond);

void BM_SlotSaveUntilOnDisk(benchmark::State& state) {
  Slots s;
  App::Scope scope(s.app);
  for (auto _ : state) {
    s.container.SetSlotData(s.slot, 3);
    data::Settings::Instance().Flush();
  }
}
BENCHMARK(BM_SlotSaveUntilOnDisk)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OtherSettingChangeWith20FullSlots(benchmark::State& state) {
  Slots s;
  App::Scope scope(s.app);
  int v = 0;
  for (auto _ : state) LocalDataLoader::Instance().SaveLocalData("appOpenCount", ++v);
  data::Settings::Instance().Flush();
  state.counters["disk_writes"] = static_cast<double>(data::Settings::Instance().writes());
}
BENCHMARK(BM_OtherSettingChangeWith20FullSlots)->Unit(benchmark::kMicrosecond);

// A quest counter written at every event, among 200 other settings.
void BM_SmallSettingWrite(benchmark::State& state) {
  Harness h;
  App& app = h.AddApp();
  App::Scope scope(app);
  for (int i = 0; i < 200; ++i) LocalDataLoader::Instance().SaveLocalData("key_" + std::to_string(i), i);
  data::Settings::Instance().Flush();
  int v = 0;
  for (auto _ : state) LocalDataLoader::Instance().SaveLocalData("QuestCount_DAILY_JOIN", ++v);
  data::Settings::Instance().Flush();
}
BENCHMARK(BM_SmallSettingWrite)->Unit(benchmark::kMicrosecond);

// The main loop's part of a start with 20 full slots: the store reads its main file and starts
// reading the slots' file; the studio asks for the slots without waiting.
void BM_StartUpMainLoopWith20FullSlots(benchmark::State& state) {
  Slots s;
  const std::filesystem::path file = s.Store().path();
  for (auto _ : state) {
    data::Settings store(file);
    benchmark::DoNotOptimize(store.GetTextAsync(StudioSlotDataContainer::kKey));
    state.PauseTiming();
    store.GetTextAsync(StudioSlotDataContainer::kKey).wait();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartUpMainLoopWith20FullSlots)->Unit(benchmark::kMillisecond);

// Until the studio holds the 20 slots, read and decoded on the worker.
void BM_StartUpUntilSlotsRead(benchmark::State& state) {
  Slots s;
  AppConfig config;
  config.dataDir = s.app.config().dataDir;
  for (auto _ : state) {
    App& fresh = s.h.AddApp(config);  // a new start: the store reads its files again
    {
      App::Scope scope(fresh);
      StudioSlotDataContainer container;
      container.Load();
      while (!container.IsLoaded()) std::this_thread::yield();
      benchmark::DoNotOptimize(container.studioSlotDatas[19].previewTextureData.size());
    }
    state.PauseTiming();
    s.h.RemoveApp(fresh);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartUpUntilSlotsRead)->Unit(benchmark::kMillisecond)->UseRealTime();

// A slot's preview made from a full-screen capture: the scale to a third and the PNG encode (on a
// worker thread in the studio).
void BM_SlotPreviewFromCapture(benchmark::State& state) {
  Slots s;
  App::Scope scope(s.app);
  auto screen = Screen(2);
  for (auto _ : state) benchmark::DoNotOptimize(StudioSlotData({}, *screen));
}
BENCHMARK(BM_SlotPreviewFromCapture)->Unit(benchmark::kMillisecond);

// The slot list's first showing decodes the 20 previews.
void BM_DecodeOf20Previews(benchmark::State& state) {
  Slots s;
  App::Scope scope(s.app);
  for (auto _ : state)
    for (const StudioSlotData& slot : s.container.studioSlotDatas) benchmark::DoNotOptimize(slot.ByteToTexture2D());
}
BENCHMARK(BM_DecodeOf20Previews)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
