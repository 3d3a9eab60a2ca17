/*
 * Supplies the colour-sorting game's bands to the shared lookup.
 */
#include "minigames/result/ThreeSortRewardCounter.h"

#include <array>

namespace brisora {

namespace {

// A score of 50,000 gives 50,000 / 300 + 100, cut to 266.
constexpr std::array kBands = std::to_array<MiniGameRewardCounter::Band>({{10'000, 200, 20}, {100'000, 300, 100}, {500'000, 500, 300}, {1'000'000, 600, 500}, {2'000'000, 800, 700}});
// Paid from 2,000,000 points up.
constexpr int kTopBand = 3000;

}  // namespace

int ThreeSortRewardCounter::BaseCoin(int score) const { return FromBands(kBands, kTopBand, score); }

}  // namespace brisora
