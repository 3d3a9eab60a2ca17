// Stored settings: the per-call cost of Get/Set (memory only), the main loop's cost of one Save of
// 200 keys (a snapshot handed to the writer thread) and the time until it is on disk, and loading
// plus saving a store of many keys (linear in its size).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Harness.h"
#include "platform/data/Settings.h"

namespace {

using platform::data::Settings;

std::vector<std::string> Keys(int n) {
  std::vector<std::string> keys;
  for (int i = 0; i < n; ++i) keys.push_back("STORED_KEY_" + std::to_string(i));
  return keys;
}

void BM_SettingsGetInt(benchmark::State& state) {
  platform::Harness h;
  Settings s(h.NewTempDir() / "settings.json");
  const auto keys = Keys(200);
  for (size_t i = 0; i < keys.size(); ++i) s.SetInt(keys[i], static_cast<int>(i));
  // Walks the keys in turn, 199 wrapping to 0, so the lookups are spread over the whole store.
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(s.GetInt(keys[i]));
    i = (i + 1) % keys.size();
  }
}
BENCHMARK(BM_SettingsGetInt);

void BM_SettingsSetInt(benchmark::State& state) {
  platform::Harness h;
  Settings s(h.NewTempDir() / "settings.json");
  const auto keys = Keys(200);
  int v = 0;
  size_t i = 0;
  for (auto _ : state) {
    // The growing value means no call stores what its key already holds. The first 200 calls
    // insert the keys; later ones overwrite them.
    s.SetInt(keys[i], ++v);
    i = (i + 1) % keys.size();
  }
}
BENCHMARK(BM_SettingsSetInt);

void BM_SettingsSave200(benchmark::State& state) {
  platform::Harness h;
  Settings s(h.NewTempDir() / "settings.json");
  const auto keys = Keys(200);
  for (size_t i = 0; i < keys.size(); ++i) {
    // By index modulo 3, the 200 keys become 67 ints, 67 floats and 66 strings. Key 0 is an int,
    // so the timed SetInt below keeps its type.
    if (i % 3 == 0) s.SetInt(keys[i], static_cast<int>(i));
    else if (i % 3 == 1) s.SetFloat(keys[i], static_cast<float>(i) * 0.1f);
    else s.SetString(keys[i], "{\"data\":[1,2,3,4,5,6,7,8]}");
  }
  int v = 0;
  for (auto _ : state) {
    s.SetInt(keys[0], ++v);  // dirty, so Save writes
    if (!s.Save().ok()) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_SettingsSave200)->Unit(benchmark::kMicrosecond);

void BM_SettingsSave200UntilOnDisk(benchmark::State& state) {
  platform::Harness h;
  Settings s(h.NewTempDir() / "settings.json");
  const auto keys = Keys(200);
  // Strings only, unlike the mix in BM_SettingsSave200, so the two benchmarks write different
  // contents.
  for (size_t i = 0; i < keys.size(); ++i) s.SetString(keys[i], "{\"data\":[1,2,3,4,5,6,7,8]}");
  int v = 0;
  for (auto _ : state) {
    s.SetInt(keys[0], ++v);
    if (!s.Flush().ok()) state.SkipWithError("save failed");
  }
}
// Wall time, because CPU time of the main thread would miss the work done on the writer thread.
BENCHMARK(BM_SettingsSave200UntilOnDisk)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_SettingsLoadAndSave(benchmark::State& state) {
  platform::Harness h;
  const auto file = h.NewTempDir() / "settings.json";
  const auto keys = Keys(static_cast<int>(state.range(0)));
  {
    // The inner scope destroys this store before the timed loop opens the same file.
    Settings s(file);
    for (size_t i = 0; i < keys.size(); ++i) s.SetInt(keys[i], static_cast<int>(i));
  }
  for (auto _ : state) {
    // Constructed anew in each iteration, so that loading is timed; its destruction is timed too.
    Settings s(file);
    s.SetInt(keys[0], static_cast<int>(state.iterations()));
    if (!s.Flush().ok()) state.SkipWithError("save failed");
  }
  // Counts keys rather than iterations: one pass at 25000 adds 25000 items. With linear cost, the
  // items per second stay about equal for both sizes.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SettingsLoadAndSave)->Arg(1000)->Arg(25000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
