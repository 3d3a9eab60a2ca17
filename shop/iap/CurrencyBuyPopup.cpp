#include "shop/iap/CurrencyBuyPopup.h"

#include <string>
#include <utility>

#include "app/popup/PopUpWindow.h"
#include "app/widgets/UiKit.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"

namespace brisora {

namespace {

using K = UiKit;
using P = UiPalette;

platform::Weak<platform::ui::Label> ButtonLabel(platform::ui::Button* button, const char* name) {
  return button->gameObject()->FindChild(name)->GetComponent<platform::ui::Label>();
}

}  // namespace

void CurrencyBuyPopup::SetCurrencyImage(std::shared_ptr<platform::render::Sprite> image, int count) {
  if (platform::ui::Image* picture = currencyImage.get()) {
    picture->gameObject()->SetActive(image != nullptr);
    picture->set_sprite(std::move(image));
    picture->SetNativeSize();
  }
  if (platform::ui::Label* label = countText.get()) label->set_text(std::to_string(count));
}

CurrencyBuyPopup* CurrencyBuyPopup::Build(platform::GameObject* parent) {
  platform::App& app = platform::App::Current();
  app.BeginBuild();
  platform::Weak<platform::ui::Label> title, script;
  platform::GameObject* go = PopUpWindow::Build("CurrencyBuyPopup", parent, title, script);
  auto* popup = go->AddComponent<CurrencyBuyPopup>();
  popup->titleText = title;
  popup->scriptText = script;
  platform::GameObject* window = go->FindChild("Window");
  popup->currencyImage = K::Picture("currencyImage", window, {{128, 128}, {-90, -110}}, platform::Color::White());
  popup->countText = K::Text("countText", window, {{260, 90}, {90, -110}}, {.size = 52, .style = platform::ui::FontStyle::Bold});
  platform::ui::Button* left = PopUpWindow::Button("leftButton", window, {-180, -250}, P::kButtonConfirm, "", "leftButtonText");
  platform::ui::Button* right = PopUpWindow::Button("rightButton", window, {180, -250}, P::kButtonNo, "", "rightButtonText");
  popup->leftButton = left;
  popup->rightButton = right;
  popup->leftButtonText = ButtonLabel(left, "leftButtonText");
  popup->rightButtonText = ButtonLabel(right, "rightButtonText");
  go->SetActive(false);
  app.EndBuild();
  return popup;
}

void CurrencyBuyPopup::RemapReferences(const platform::CloneMap& map) {
  ChoicePopup::RemapReferences(map);
  currencyImage = map.Map(currencyImage.get());
  countText = map.Map(countText.get());
}

}  // namespace brisora
