/*
 * Turns a score into coins and crystals and credits them. A subclass supplies BaseCoin, usually
 * through FromBands, and GetCoinToScore varies that amount by a random percent before paying it.
 * Crystals depend on the score alone.
 */
#include "minigames/result/MiniGameRewardCounter.h"

#include "minigames/result/PlumriseRewardCounter.h"
#include "minigames/result/ThreeSortRewardCounter.h"
#include "online/player/User.h"
#include "platform/core/Random.h"

namespace brisora {

std::unique_ptr<MiniGameRewardCounter> MiniGameRewardCounter::ForGame(std::string_view miniGameName) {
  if (miniGameName == "cat_match3") return std::make_unique<ThreeSortRewardCounter>();
  if (miniGameName == "Plumrise") return std::make_unique<PlumriseRewardCounter>();
  return nullptr;
}

int MiniGameRewardCounter::GetCoinToScore(int score) {
  // The upper end of the integer range is exclusive, hence 11 for a top of 10.
  const int percent = drawPercent ? drawPercent() : platform::Random::Range(-10, 11);
  const int coin = Adjust(BaseCoin(score), percent);
  if (User* user = User::Instance()) user->AddCoin(coin);
  return coin;
}

int MiniGameRewardCounter::GetCrystalToScore(int score) {
  const int crystal = CrystalsFor(score);
  if (User* user = User::Instance(); user && crystal > 0) user->AddCrystal(crystal);
  return crystal;
}

int MiniGameRewardCounter::Adjust(int base, int percent) {
  // For a base of 155 and -7 percent the change is -10.85, cut to -10, which leaves 145.
  return base + static_cast<int>(static_cast<float>(base * percent) / 100.0f);
}

int MiniGameRewardCounter::CrystalsFor(int score) {
  if (score < 1'000'000) return 0;
  if (score >= 9'000'000) return 100;
  // Whole millions count: 3,500,000 gives 20 + 10 x 2 = 40.
  return 20 + 10 * (score / 1'000'000 - 1);
}

int MiniGameRewardCounter::FromBands(std::span<const Band> bands, int top, int score) {
  // The first band above the score wins, so bands must be listed in rising order of their limit.
  for (const Band& band : bands)
    if (score < band.below) return static_cast<int>(static_cast<float>(score) / band.divisor + band.addend);
  return top;
}

}  // namespace brisora
