#pragma once
// The welcome package: for 3 days of server time after the first sign-in ("FIRST_OPEN_TIME") a
// lobby button counts down the time left, and the popup opens once per run. Both lead to the shop.

#include <functional>
#include <string>
#include <string_view>

#include "lobby/offers/DisplayPackageData.h"
#include "lobby/offers/OfferPopup.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "platform/data/DateTime.h"
#include "platform/ui/Label.h"

namespace brisora {

class BeginnerPackageManager : public platform::Behaviour<BeginnerPackageManager> {
 public:
  static constexpr int kWindowDays = 3;

  DisplayPackageData welcomPackData;                 // scene
  platform::Weak<platform::GameObject> bPackageBtn;  // scene
  platform::Weak<platform::ui::Label> text_timer;    // scene
  platform::Weak<OfferPopup> bPackageCanvas;         // scene
  platform::Weak<platform::ui::Label> priceText;     // scene
  std::function<void(std::string_view)> moveScene;   // set by the lobby
  bool ableToOpen = false;

  void InitBeginnerPackage();
  void SetProductData();
  void OpenBeginnerPackage(std::function<void(bool)> next);
  void GOShop();

  // The end of the welcome window.
  static platform::data::DateTime WindowEnd();
  // H:M:S of the time left, hours counting whole days, no leading zeros.
  static std::string Countdown(int64_t secondsLeft);

  static BeginnerPackageManager* Build(platform::GameObject* parent);

 private:
  void ActiveBtn(bool shown);
  platform::Routine CountDown(platform::data::DateTime now);
  platform::RoutineHandle countdown_;
};

}  // namespace brisora
