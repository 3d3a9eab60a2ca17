#pragma once
// The box-opening screen every box-like purchase shares. The items are granted the moment they are
// handed over (each saved on its own), then shown one at a time out of the box (open, then ok for
// the next or skip to the end) and, for several items, all together in a row at the end.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "platform/ui/Button.h"
#include "records/avatar/ItemData.h"
#include "shop/gacha/GachaBox.h"

namespace brisora {

class GachaEffect;
class GachaItemIconList;

class GachaResult : public platform::Behaviour<GachaResult> {
 public:
  static constexpr float kButtonsDelay = 0.7f;

  GachaResult() = default;
  GachaResult(const GachaResult& o);

  platform::Weak<GachaEffect> gachaEffect;                    // scene
  platform::Weak<platform::GameObject> individualResult;      // scene: the one-item view
  platform::Weak<platform::ui::Button> openButton, okButton, skipButton;  // scene
  platform::Weak<platform::GameObject> allResult;             // scene: the all-items view
  platform::Weak<GachaItemIconList> gachaItemIconList;        // scene
  platform::Weak<platform::ui::Button> completeButton;        // scene: closes the all-items view
  platform::Event<> OnCompleteShowResultEvent;

  GachaBox gachaBox;
  std::vector<ItemData> resultDatas;
  int showIndex = -1;
  bool isMultipleItem = false;

  GachaEffect* GetGachaEffect() const { return gachaEffect.get(); }

  // One or ten distinct-code draws of the box, granted and ready to open; the caller shows the screen.
  std::vector<ItemData> Show1(int gachaBoxindex);
  std::vector<ItemData> Show10(int gachaBoxindex);
  // Items drawn elsewhere: granted, the screen shown, ready to open.
  void ShowResult(std::vector<ItemData> data);
  void GetIndividualResult(std::vector<ItemData> datas);

  void SetBoxOpen();
  void OnClickOkButton();
  void OnClickSkipButton();
  void CompleteShowResult();
  void ShowNextButton();

  void Awake() override;
  void OnEnable() override;
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  std::vector<ItemData> ShowDrawn(int gachaBoxindex, std::vector<ItemData> items);
  void Take(std::vector<ItemData> items);
  static void Grant(const std::vector<ItemData>& items);
  void SetBoxIdle();
  void Advance();
  void CloseIndividual();
  void ShowButton(const platform::Weak<platform::ui::Button>& button, bool shown);
  platform::Routine ButtonsAfterOpen();

  platform::RoutineHandle buttons_;
};

}  // namespace brisora
