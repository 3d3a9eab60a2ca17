#pragma once
// The special-offer carousel of the shop's main page: one banner showing the offer of the current
// page (its name, "~year.month.day", a button to its package page), one dot per offer, next and
// previous wrapping around. Outside the tutorial the page turns by itself every 3 s and the arrows
// show; a press on an arrow restarts the 3 s wait.

#include <functional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "records/online/ShopProductData.h"

namespace brisora {

class GachaShopPage : public platform::Behaviour<GachaShopPage> {
 public:
  static constexpr float kTurnSeconds = 3;
  static constexpr platform::Color kDotOn{1, 1, 1, 1};
  static constexpr platform::Color kDotOff{1, 1, 1, 0.35f};

  GachaShopPage() = default;
  GachaShopPage(const GachaShopPage& o)
      : Behaviour(o), productName(o.productName), timeText(o.timeText), pageDots(o.pageDots), nextButton(o.nextButton),
        previousButton(o.previousButton) {}

  platform::Weak<platform::ui::Label> productName, timeText;  // scene
  std::vector<platform::Weak<platform::ui::Image>> pageDots;  // scene: the pool; one shown per offer
  platform::Weak<platform::ui::Button> nextButton, previousButton;  // scene
  // The banner's info button: shows the package page of the offer (set by the shop).
  std::function<void(const ShopProductData&)> onShowInfo;

  std::vector<ShopProductData> packageDatas;
  int nowPage = 0;
  int maxPageCount = 0;

  void Init();
  void SetPageCount(int count);
  void SetPage(int page);
  void NextPage();
  void PreviousPage();
  void OnClickNext();
  void OnClickPrevious();
  void OnShowInfoPage();
  int ShownDots() const;

  void Start() override { Init(); }
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  bool InTutorial() const;
  void RestartTurning();
  platform::Routine Turn();
  platform::RoutineHandle turning_;
};

}  // namespace brisora
