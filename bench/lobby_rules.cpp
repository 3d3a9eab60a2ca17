// The lobby's rules on their busiest paths: the heart pass refresh of a long ladder with most steps
// claimed (each step reads the claimed list), the nickname rules of one press (the word filter
// runs over the whole list) and the welcome countdown's label, written once a second.

#include <benchmark/benchmark.h>

#include <string>

#include "lobby/offers/BeginnerPackageManager.h"
#include "lobby/profile/NameRules.h"
#include "lobby/rewards/HeartPassDataLoader.h"

namespace {

using namespace brisora;

HeartPassSetting Ladder(int steps) {
  HeartPassSetting s;
  for (int i = 0; i < steps; ++i) s.heartPassDatas.push_back({i, RewardType::COIN, "100", 10 * (i + 1)});
  return s;
}

std::string Claimed(int steps) {
  std::string clear;
  for (int i = 0; i < steps; ++i) clear = HeartPassDataLoader::Appended(clear, i);
  return clear;
}

void BM_HeartPassRefresh(benchmark::State& state) {
  const int steps = static_cast<int>(state.range(0));
  const HeartPassSetting ladder = Ladder(steps);
  const std::string clear = Claimed(steps - 1);
  const int hearts = 10 * steps - 5;
  for (auto _ : state) {
    int claimable = 0;
    for (int i = 0; i < steps; ++i) {
      const bool claimed = HeartPassDataLoader::CheckReceiveReward(clear, i);
      claimable += HeartPassDataLoader::Look(ladder, i, hearts, claimed) == ResultType::CLEAR;
      benchmark::DoNotOptimize(HeartPassDataLoader::Fill(ladder, i, hearts));
    }
    benchmark::DoNotOptimize(HeartPassDataLoader::TargetPanel(ladder, hearts));
    benchmark::DoNotOptimize(claimable);
  }
}
BENCHMARK(BM_HeartPassRefresh)->Arg(7)->Arg(100);

void BM_NicknameRules(benchmark::State& state) {
  const std::string typed = "Brisora Player 42";
  for (auto _ : state) {
    const std::string candidate = NameRules::WithoutSpaces(typed);
    benchmark::DoNotOptimize(NameRules::CheckNick(candidate));
  }
}
BENCHMARK(BM_NicknameRules);

void BM_WelcomeCountdown(benchmark::State& state) {
  int64_t left = 3 * 86400;
  for (auto _ : state) {
    benchmark::DoNotOptimize(BeginnerPackageManager::Countdown(left));
    if (--left <= 0) left = 3 * 86400;
  }
}
BENCHMARK(BM_WelcomeCountdown);

}  // namespace

BENCHMARK_MAIN();
