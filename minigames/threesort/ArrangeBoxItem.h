#pragma once
// A power-up button of the colour-sorting game: chain points charge its gauge (n / 15 + 1 points
// for a chain of n; a full gauge gives a charge, up to maxCount), and a tap with a charge spends it.
// No charging while hammer time runs or the bomb fires.

namespace brisora {

class ArrangeBoxPopControl;

class ArrangeBoxItem {
 public:
  ArrangeBoxItem(ArrangeBoxPopControl& popControl, int maxCount, int maxValue)
      : maxCount(maxCount), maxValue(maxValue), popControl_(popControl) {}
  virtual ~ArrangeBoxItem() = default;

  int NowCount() const { return nowCount; }
  int NowValue() const { return nowValue; }
  int MaxCount() const { return maxCount; }
  float FillAmount() const;
  bool ShowsDot() const { return nowCount > 0; }

  virtual void AddValue(int normalComboCount);
  virtual void OnClick() = 0;
  virtual void Tick(float /*dt*/) {}
  void AddCount();
  void DisCountCount();
  void ResetValue() { nowValue = 0; }

 protected:
  ArrangeBoxPopControl& PopControl() const { return popControl_; }

 private:
  int maxCount;
  int maxValue;
  int nowCount = 0;
  int nowValue = 0;
  ArrangeBoxPopControl& popControl_;
};

}  // namespace brisora
