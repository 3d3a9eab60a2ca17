#pragma once
// The rules that react to the boxes: three of one colour at the top of a line pop; every 40th
// counted pop brings a small bomb and every 70th a vertical bomb in a later row; bombs blast when
// moved onto a line or popped (inside the blast that popped them); a hammer box or the full fever
// gauge opens 4 s of hammer time, in which a tap on a line smashes its top box and pops are not
// counted. Every pop group goes to the combo chain and shakes the board.

#include <vector>

#include "app/sound/SoundName.h"
#include "platform/core/Event.h"
#include "platform/core/Subscription.h"

namespace brisora {

class ArrangeBox;
class ArrangeBoxCombo;
class ArrangeBoxContainer;

class ArrangeBoxPopControl {
 public:
  static constexpr int kSmallBombEvery = 40;
  static constexpr int kVerticalBombEvery = 70;
  static constexpr float kHammerSeconds = 4;
  static constexpr float kBombDelay = 0.3f;

  ArrangeBoxPopControl(ArrangeBoxContainer& board, ArrangeBoxCombo& combo);
  ArrangeBoxPopControl(const ArrangeBoxPopControl&) = delete;
  ArrangeBoxPopControl& operator=(const ArrangeBoxPopControl&) = delete;

  platform::Event<> UseBombItemEvent, OnAddPopCountEvent, OnStartHammerEvent, OnEndHammerEvent;
  platform::Event<> OnShake;

  int PopCount() const { return popCount; }
  bool UseBombItem() const { return useBombItem; }
  bool UseHammerItem() const { return useHammerItem; }
  void SetUseBombItem(bool b) { useBombItem = b; }
  void SetUseHammerItem(bool b) { useHammerItem = b; }

  void AddPopCount();
  void CheckPop(int line);
  void CheckPopAllIndex(int line);
  void SmallBomb(int line, int index);
  void VerticalBomb(int line, int index);
  // Pops the boxes of lines startPosX + i (xFrom <= i < xTo) at indices startPosY + k (yFrom >= k > yTo),
  // then compacts and re-checks every line.
  void BombBox(int startPosX, int startPosY, float xFrom, float xTo, float yFrom, float yTo);
  void UseHammer(int line, int index);
  void UseHammer();
  void DisableHammer();
  void ItemBomb(int line, int index);
  void ItemHammer(int line);
  // Runs the delayed calls that are due after `dt` seconds of game time.
  void Tick(float dt);

 private:
  struct PendingBomb {
    int line, index;
    float left;
  };
  void Wire(ArrangeBox& box);
  bool TopThreeMatch(int line) const;
  void PopTopThree(int line, SoundName sound);
  void PopGroup(SoundName sound);
  void StartHammer();

  ArrangeBoxContainer& board_;
  ArrangeBoxCombo& combo_;
  int popCount = 0;
  bool useBombItem = false;
  bool useHammerItem = false;
  std::vector<float> hammerEnds_;
  std::vector<PendingBomb> bombs_;
  std::vector<platform::Subscription> subscriptions_;
};

}  // namespace brisora
