#include "avatar/items/AvatarPopupsBuilder.h"

#include <string>

#include "app/popup/PopUpWidgets.h"
#include "avatar/items/ChoicePopup.h"
#include "avatar/items/GetItemUI.h"
#include "avatar/items/ItemIconCache.h"
#include "platform/core/App.h"
#include "platform/render/AtlasLibrary.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

namespace {

using platform::Color;
using platform::GameObject;
using W = PopUpWidgets;
namespace ui = platform::ui;

// A window button whose label is named `labelName`.
ui::Button* ChoiceButton(const std::string& name, const std::string& labelName, GameObject* window,
                         platform::Vector2 pos, Color color, platform::Weak<ui::Label>& label) {
  ui::Button* button = W::MakeButton(name, window, pos, color, "");
  GameObject* text = button->gameObject()->FindChild("Text");
  text->set_name(labelName);
  label = text->GetComponent<ui::Label>();
  return button;
}

}  // namespace

ChoicePopup* AvatarPopupsBuilder::BuildChoicePopup(GameObject* parent) {
  platform::App& app = platform::App::Current();
  app.BeginBuild();
  platform::Weak<ui::Label> title, script;
  GameObject* go = W::Window("ChoicePopup", parent, title, script);
  auto* popup = go->AddComponent<ChoicePopup>();
  title->gameObject()->set_name("titleText");
  script->gameObject()->set_name("scriptText");
  popup->titleText = title;
  popup->scriptText = script;
  GameObject* window = go->FindChild("Window");
  popup->leftButton = ChoiceButton("leftButton", "leftButtonText", window, {-180, -250}, W::kNoColor,
                                   popup->leftButtonText);
  popup->rightButton = ChoiceButton("rightButton", "rightButtonText", window, {180, -250}, W::kConfirmColor,
                                    popup->rightButtonText);
  go->SetActive(false);
  app.EndBuild();
  return popup;
}

GetItemUI* AvatarPopupsBuilder::BuildGetItemUI(GameObject* parent) {
  platform::App& app = platform::App::Current();
  app.BeginBuild();
  GameObject* go = GameObject::Create("GetItemUI", parent);
  auto* popup = go->AddComponent<GetItemUI>();
  GameObject* layer = ui::Canvas::Create("getItemCanvas", go, kGetItemSortingOrder)->gameObject();
  ui::Image* backdrop = W::Backdrop(layer);
  backdrop->gameObject()->AddComponent<ui::Button>()->onClick.Add([popup] { popup->Close(); });
  ui::Image* icon = W::Rect("itemIcon", layer, {384, 384}, {0, 80})->AddComponent<ui::Image>();
  icon->set_preserveAspect(true);
  icon->set_raycastTarget(false);
  popup->itemIcon = icon;
  popup->getItemCanvas = layer;
  layer->SetActive(false);
  app.EndBuild();
  return popup;
}

ItemIconCache* AvatarPopupsBuilder::BuildItemIconCache(GameObject* parent) {
  platform::App& app = platform::App::Current();
  app.BeginBuild();
  auto* cache = GameObject::Create("ItemIconCache", parent)->AddComponent<ItemIconCache>();
  cache->iconAtlas = platform::render::AtlasLibrary::Of(app).Get(ItemIconCache::kAtlasName);
  app.EndBuild();
  return cache;
}

}  // namespace brisora
