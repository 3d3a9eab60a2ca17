#pragma once
// A mini-game's reward table: coins by score band (score / divisor + addend in single precision,
// truncated; a fixed amount from the top band), adjusted by a draw of -10..+10 %, and crystals from
// one million points. Getting a reward pays it to the player at once.

#include <functional>
#include <memory>
#include <span>
#include <string_view>

namespace brisora {

class MiniGameRewardCounter {
 public:
  struct Band {
    int below;  // the band holds scores below this
    float divisor;
    float addend;
  };

  virtual ~MiniGameRewardCounter() = default;

  // The table of a result screen's game name ("cat_match3", "Plumrise"); null for another name.
  static std::unique_ptr<MiniGameRewardCounter> ForGame(std::string_view miniGameName);

  // The coins of a score before the adjustment.
  virtual int BaseCoin(int score) const = 0;
  // The adjusted coins, paid.
  int GetCoinToScore(int score);
  // The crystals, paid when there are any.
  int GetCrystalToScore(int score);

  // base + base x r / 100, the quotient truncated toward zero.
  static int Adjust(int base, int percent);
  static int CrystalsFor(int score);

  // Draws the adjustment's percent, -10 to 10 (tests fix it).
  std::function<int()> drawPercent;

 protected:
  static int FromBands(std::span<const Band> bands, int top, int score);
};

}  // namespace brisora
