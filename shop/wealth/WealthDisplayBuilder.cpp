/*
 * Assembles the currency display in code. BuildUIRoot makes the lasting half, a manager with one
 * hidden icon template per currency; AddCounters makes the scene's half, a container with its
 * counters. The two are not linked here: the container registers itself with the manager when it
 * starts. Both builds run between BeginBuild and EndBuild, so that components find their fields
 * filled when they wake.
 */
#include "shop/wealth/WealthDisplayBuilder.h"

#include <string>

#include "app/display/UIManager.h"
#include "app/widgets/UiKit.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "shop/wealth/WealthContainerPanel.h"
#include "shop/wealth/WealthUI.h"
#include "shop/wealth/WealthUIManager.h"
#include "shop/wealth/WealthUIPanel.h"

namespace brisora {

namespace {

using K = UiKit;
using platform::GameObject;

constexpr float kIconSize = 72;
constexpr float kCounterWidth = 300, kCounterHeight = 90;

// A type that is neither coin nor crystal falls through to the heart, here and in IconSprite.
const char* KindName(WealthType t) {
  return t == WealthType::COIN ? "Coin" : t == WealthType::CRYSTAL ? "Crystal" : "Heart";
}

const char* IconSprite(WealthType t) {
  return t == WealthType::COIN ? "icon_coin" : t == WealthType::CRYSTAL ? "icon_crystal" : "icon_heart";
}

WealthUI* IconTemplate(GameObject* parent, WealthType type) {
  platform::ui::Image* image =
      K::Icon(std::string(KindName(type)) + "UI", parent, {{kIconSize, kIconSize}, {}}, IconSprite(type));
  // Without a picture an empty rectangle of the same name and size stands in, so the manager still
  // has a template to copy.
  GameObject* go = image ? image->gameObject() : K::Rect(std::string(KindName(type)) + "UI", parent, {{kIconSize, kIconSize}, {}});
  if (image) image->set_raycastTarget(false);
  auto* icon = go->AddComponent<WealthUI>();
  icon->wealthType = type;
  // The template itself stays hidden; the manager flies copies of it.
  go->SetActive(false);
  return icon;
}

void AddCounter(GameObject* parent, WealthType type, platform::Vector2 at, bool always, const WealthCounterRow& row) {
  const std::string kind = KindName(type);
  GameObject* panel = K::Rect(kind + "UIPanel", parent, K::Box::Pinned({0.5f, 1}, {kCounterWidth, kCounterHeight}, at));
  K::Paint(panel, {1, 1, 1, 0.85f})->set_raycastTarget(false);
  // With a width of 300 the icon's centre lies at -150 + 50 = -100, so it spans -136 to -64. The
  // label, 190 wide around 40, spans -55 to 135 and stays clear of it.
  platform::ui::Image* image = K::Icon(kind + "Image", panel, {{kIconSize, kIconSize}, {-kCounterWidth / 2 + 50, 0}}, IconSprite(type));
  GameObject* target = image ? image->gameObject() : K::Rect(kind + "Image", panel, {{kIconSize, kIconSize}, {-kCounterWidth / 2 + 50, 0}});
  if (image) image->set_raycastTarget(false);
  if (row.eachCounter) row.eachCounter(panel);
  platform::ui::Label* label = K::Text(kind + "Text", panel, {{kCounterWidth - 110, kCounterHeight}, {40, 0}},
                                       {.size = 44, .align = platform::ui::TextAnchor::MiddleRight}, "0");
  auto* counter = panel->AddComponent<WealthUIPanel>();
  counter->wealthType = type;
  counter->isAlways = always;
  // Flying icons head for this object's position, so it is set even when the picture is missing.
  counter->wealthImageTr = target;
  counter->txt_wealth = label;
}

}  // namespace

UIManager* WealthDisplayBuilder::BuildUIRoot(GameObject* persistentRoot) {
  platform::App& app = platform::App::Current();
  app.BeginBuild();  // the fields are set before the components wake
  GameObject* rootObject = GameObject::Create("UIManager", persistentRoot);
  GameObject* canvas = K::Canvas("WealthCanvas", rootObject, kIconCanvasOrder);
  GameObject* managerObject = K::Rect("WealthUIManager", canvas, K::Box::Fill());
  auto* manager = managerObject->AddComponent<WealthUIManager>();
  manager->coinUI = IconTemplate(managerObject, WealthType::COIN);
  manager->crystalUI = IconTemplate(managerObject, WealthType::CRYSTAL);
  manager->heartlUI = IconTemplate(managerObject, WealthType::HEART);
  auto* ui = rootObject->AddComponent<UIManager>();
  ui->wealthUIMgr = manager;
  // The popup is found only if it already hangs under persistentRoot, so it has to be built before
  // this call.
  ui->getItemUI = persistentRoot->GetComponentInChildren<ItemReceivedPopup>(true);
  app.EndBuild();
  return ui;
}

WealthContainerPanel* WealthDisplayBuilder::AddCounters(GameObject* canvas, bool always, bool withHeart, int order,
                                                       const WealthCounterRow& row) {
  platform::App& app = platform::App::Current();
  // Holds back the container's Start until its canvas is set, since Start reads the sorting order
  // from it.
  app.BeginBuild();
  GameObject* holder = K::Canvas("WealthContainerPanel", canvas, order);
  K::Place(holder, K::Box::Fill());
  auto* container = holder->AddComponent<WealthContainerPanel>();
  container->canvas = holder->GetComponent<platform::ui::Canvas>();
  AddCounter(holder, WealthType::COIN, {row.coinX, row.top}, always, row);
  AddCounter(holder, WealthType::CRYSTAL, {row.crystalX, row.top}, always, row);
  // With the default row the heart stands at (-370 + 370) / 2 = 0, the middle.
  if (withHeart) AddCounter(holder, WealthType::HEART, {(row.coinX + row.crystalX) / 2, row.top}, always, row);
  app.EndBuild();
  return container;
}

}  // namespace brisora
