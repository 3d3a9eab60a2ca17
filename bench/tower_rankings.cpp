// The ranking lists as a parse reads them: 100 players (the list's cap) and 200 countries with
// scores of 20 digits.
#include <benchmark/benchmark.h>

#include <string>

#include "tower/core/rankings/RankingParse.h"

namespace {

using brisora::RankingParse;
using Json = platform::data::OrderedJson;

Json Players(int n) {
  Json node = Json::object();
  // 7919 shares no factor with 100000, so scores stay distinct and out of order: player 12 gets
  // 95028, player 13 gets 2947.
  for (int i = 0; i < n; ++i)
    node["uid" + std::to_string(i)] = {{"name", "Player" + std::to_string(i)}, {"best", (i * 7919) % 100000}, {"country", "KR"}};
  return node;
}

Json Countries(int n) {
  Json node = Json::object();
  // Scores must be text, as 64 bits cannot hold them: i = 1 already gives 20000000140000000000.
  // The ten zeros bring the first nine to 20 digits; i = 199 reaches 22.
  for (int i = 0; i < n; ++i) node["C" + std::to_string(i)] = {{"score", std::to_string(1000000007ull * (i + 1)) + "0000000000"}};
  return node;
}

void BM_ParsePlayers(benchmark::State& state) {
  // Built once before the loop, so the timing covers the parse alone.
  const Json node = Players(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(RankingParse::Players(node));
}
BENCHMARK(BM_ParsePlayers)->Arg(100)->Arg(1000);

void BM_ParseCountries(benchmark::State& state) {
  const Json node = Countries(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(RankingParse::Countries(node));
}
BENCHMARK(BM_ParseCountries)->Arg(200);

void BM_ShortScore(benchmark::State& state) {
  const std::string digits = "12345678901234";
  for (auto _ : state) benchmark::DoNotOptimize(RankingParse::ShortScore(digits));
}
BENCHMARK(BM_ShortScore);

}  // namespace
BENCHMARK_MAIN();
