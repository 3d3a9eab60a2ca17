/*
 * Assembles the wardrobe's popups and icon cache as object trees and fills in the component fields
 * that a scene would otherwise supply. Each builder opens a build bracket on the App, adds the
 * component, assigns its references and closes the bracket before it returns. The two popups are
 * hidden inside the bracket, so they are handed over closed.
 */
#include "avatar/items/AvatarPopupsBuilder.h"

#include <string>

#include "app/popup/PopUpWindow.h"
#include "app/widgets/UiKit.h"
#include "avatar/items/ChoicePopup.h"
#include "avatar/items/GetItemUI.h"
#include "avatar/items/ItemIconCache.h"
#include "platform/core/App.h"
#include "platform/render/AtlasLibrary.h"

namespace brisora {

namespace {

using platform::Color;
using platform::GameObject;
using K = UiKit;
using P = UiPalette;
namespace ui = platform::ui;

// A window button whose label is named `labelName`.
ui::Button* ChoiceButton(const std::string& name, const std::string& labelName, GameObject* window,
                         platform::Vector2 pos, Color color, platform::Weak<ui::Label>& label) {
  ui::Button* button = PopUpWindow::Button(name, window, pos, color, "", labelName);
  // The label is found by name below the new button, so labelName must be the same string that was
  // passed to PopUpWindow::Button.
  label = button->gameObject()->FindChild(labelName)->GetComponent<ui::Label>();
  return button;
}

}  // namespace

ChoicePopup* AvatarPopupsBuilder::BuildChoicePopup(GameObject* parent) {
  platform::App& app = platform::App::Current();
  // The component is added before its buttons exist, and ChoicePopup::Awake subscribes only to
  // buttons already assigned. The wiring up to EndBuild therefore has to be complete before Awake
  // runs.
  app.BeginBuild();
  platform::Weak<ui::Label> title, script;
  GameObject* go = PopUpWindow::Build("ChoicePopup", parent, title, script);
  auto* popup = go->AddComponent<ChoicePopup>();
  // The window comes with its own label names; these two are renamed to match the popup fields
  // that refer to them.
  title->gameObject()->set_name("titleText");
  script->gameObject()->set_name("scriptText");
  popup->titleText = title;
  popup->scriptText = script;
  GameObject* window = go->FindChild("Window");
  // The left button is the answer that acts (OK), the right one backs out (Cancel).
  popup->leftButton = ChoiceButton("leftButton", "leftButtonText", window, {-180, -250}, P::kButtonConfirm,
                                   popup->leftButtonText);
  popup->rightButton = ChoiceButton("rightButton", "rightButtonText", window, {180, -250}, P::kButtonNo,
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
  GameObject* layer = K::Canvas("getItemCanvas", go, kGetItemSortingOrder);
  ui::Image* backdrop = K::Panel("Backdrop", layer, P::kDim);
  // The backdrop carries the tap handler, with the popup as the listener's owner, so the layer
  // needs no separate close button.
  backdrop->gameObject()->AddComponent<ui::Button>()->onClick.Add(popup, [popup] { popup->Close(); });
  ui::Image* icon = K::Picture("itemIcon", layer, {{384, 384}, {0, 80}}, Color::White());
  // The icon keeps its proportions within the 384 by 384 box, so a sprite that is not square is
  // not stretched.
  icon->set_preserveAspect(true);
  popup->itemIcon = icon;
  popup->getItemCanvas = layer;
  // Only the canvas layer is hidden; the root object that carries GetItemUI stays active.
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
