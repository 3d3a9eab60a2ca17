#pragma once
// The colour-sorting board: three upright lines of seven slots (index 0 at the bottom, where pushed
// rows enter), the pools of boxes it draws from, and its operations: a row push that never makes
// three of one colour at the bottom, the player's move of a line's top box onto another line,
// removals, compaction. A push while a line is full raises OverContainerEvent; that push still goes
// on, and the top box of the full line leaves the board with it (back to its pool, not shown).

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/sound/SoundName.h"
#include "minigames/kit/PoolTemplate.h"
#include "minigames/threesort/ArrangeBox.h"
#include "platform/core/Event.h"
#include "platform/core/Random.h"

namespace brisora {

class ArrangeBoxContainer {
 public:
  using BoxType = ArrangeBox::E_ArrangeBoxType;
  using ArrangeBoxPool = PoolTemplate<ArrangeBox>;
  static constexpr int lineCount = 3;
  static constexpr int indexCount = 7;
  static constexpr int maxColorCount = 6;
  static constexpr int kStartColorCount = 3;

  struct PoolSizes {
    int color = 40;  // more than the slots plus the boxes still shrinking
    int smallBomb = 3;
    int verticalBomb = 3;
    int hammer = 3;
  };

  ArrangeBoxContainer(ArrangeBoxScore* score, uint64_t seed, PoolSizes sizes);
  ArrangeBoxContainer(const ArrangeBoxContainer&) = delete;
  ArrangeBoxContainer& operator=(const ArrangeBoxContainer&) = delete;

  platform::Event<> OverContainerEvent;
  platform::Event<SoundName> OnSound;

  ArrangeBox* Box(int line, int index) const { return boxes[line][index]; }
  const ArrangeBoxPool& ColorBoxPool() const { return colorBoxPool; }
  const ArrangeBoxPool& SmallBombPool() const { return smallBombPool; }
  const ArrangeBoxPool& VerticalBombPool() const { return verticalBombPool; }
  const ArrangeBoxPool& HammerPool() const { return hammerPool; }
  // Every box of every pool, in pool order.
  const std::vector<std::unique_ptr<ArrangeBox>>& AllBoxes() const { return storage_; }
  int NowColorCount() const { return nowColorCount; }
  bool CanSpawn(BoxType type) const { return isCanSpawnBoxTypes[static_cast<int>(type)]; }

  void InitColorCount() { nowColorCount = kStartColorCount; }
  void AddColorCount();
  void InitCanSpawnBoxType();
  void SetCanSpawnBoxType(BoxType type, bool isCan) { isCanSpawnBoxTypes[static_cast<int>(type)] = isCan; }

  void AddHorizontalLine();
  std::array<ArrangeBox*, lineCount> GetHorizontalSpawnBoxes();
  bool HasMaxLine() const;
  // Some line holds a box in one of its top two slots.
  bool HasDangerLine() const;
  void AddBox(ArrangeBox* box, int line);
  void AddColorBox(ArrangeBox* box, int line);
  bool CanAddThisColor(ArrangeBox::E_Color color, int line) const;
  bool AddLineElementIndex(int line);
  void SetActiveBox(ArrangeBox* box, int line, int index);
  void RemoveBox(int line, int index, bool isPop);
  void RemoveLastBox(int line, bool isPop);
  void MoveBox(int fromLine, int toLine);
  ArrangeBox* GetLastBox(int line) const;
  ArrangeBox* GetLastBox(int line, int& lastIndex) const;
  bool SortLine(int line);
  int GetLineCount(int line) const;
  static bool OnBoard(int line, int index) { return line >= 0 && line < lineCount && index >= 0 && index < indexCount; }

  // Advances the boxes' motions by `dt` seconds of game time.
  void Tick(float dt);

 private:
  ArrangeBoxPool& PoolOf(BoxType type);
  ArrangeBox* TakeFrom(ArrangeBoxPool& pool);
  void Fill(ArrangeBoxPool& pool, BoxType type, int count, ArrangeBoxScore* score);

  std::array<std::array<ArrangeBox*, indexCount>, lineCount> boxes{};
  std::vector<std::unique_ptr<ArrangeBox>> storage_;
  ArrangeBoxPool colorBoxPool, smallBombPool, verticalBombPool, hammerPool;
  std::array<bool, 5> isCanSpawnBoxTypes{};
  int nowColorCount = kStartColorCount;
  platform::Random random_;
};

}  // namespace brisora
