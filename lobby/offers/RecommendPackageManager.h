#pragma once
// The recommended package: drawn at random from its list at each lobby, offered once per run and
// not in a run in which the welcome popup opened ("WATCHED_RECOMMEND_PACKAGE").

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "lobby/offers/DisplayPackageData.h"
#include "lobby/offers/OfferPopup.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"

namespace brisora {

class RecommendPackageManager : public platform::Behaviour<RecommendPackageManager> {
 public:
  std::vector<DisplayPackageData> recommendPackages;  // scene
  platform::Weak<platform::GameObject> rPackageBtn;    // scene
  platform::Weak<OfferPopup> rPackageCanvas;           // scene
  platform::Weak<platform::ui::Label> titleText, priceText;  // scene
  std::function<void(std::string_view)> moveScene;     // set by the lobby
  std::optional<DisplayPackageData> recommendPackage;

  void InitRecommendPackage();
  void OpenRecommendPackage(std::function<void()> next);
  void GOShop();

  static RecommendPackageManager* Build(platform::GameObject* parent);
};

}  // namespace brisora
