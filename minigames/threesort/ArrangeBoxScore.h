#pragma once
// The colour-sorting game's score and its formulas, with w the rows pushed so far and
// B = (int) (w / 5)^1.2: a colour box 5, a special box (B + 30) / 3, the c-th pop group of a chain
// (c >= 2) (int) ((c x 0.5)^1.4 x (B + 30)), a manual row (int) (30 + B x 1.6).

namespace brisora {

class ArrangeBoxScore {
 public:
  const int* spawnWave = nullptr;  // the spawner's row count

  int Score() const { return score; }
  void AddScroe(int points) { score += points; }
  void OnBoxPop(bool colorBox) { AddScroe(colorBox ? 5 : SpecialBoxPoints()); }

  static int WaveBonus(int wave);
  int WaveBonus() const { return WaveBonus(spawnWave ? *spawnWave : 0); }
  int SpecialBoxPoints() const { return (WaveBonus() + 30) / 3; }
  int ComboPoints(int comboCount) const;
  int ManualRowPoints() const;

 private:
  int score = 0;
};

}  // namespace brisora
