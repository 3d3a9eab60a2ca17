/*
 * Supplies the block-popping game's bands to the shared lookup.
 */
#include "minigames/result/PlumriseRewardCounter.h"

#include <array>

namespace brisora {

namespace {

// A score of 25,000 falls in the second band: 25,000 / 120 + 300, cut to 508.
constexpr std::array kBands = std::to_array<MiniGameRewardCounter::Band>({{10'000, 100, 150}, {30'000, 120, 300}, {40'000, 200, 400}, {50'000, 250, 500}, {60'000, 300, 700}, {80'000, 400, 900}, {100'000, 500, 1200}, {200'000, 600, 1500}});
// Paid from 200,000 points up.
constexpr int kTopBand = 2000;

}  // namespace

int PlumriseRewardCounter::BaseCoin(int score) const { return FromBands(kBands, kTopBand, score); }

}  // namespace brisora
