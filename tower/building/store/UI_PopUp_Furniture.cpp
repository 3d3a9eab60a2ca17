/*
 * Builds the store window and runs its opening and closing slides. Build leaves the window at its
 * closed position and gives each brand a tab and a scroll page, paired by index in the tap
 * controller's two lists. OpenPopUp shows the object, refreshes the pages and slides the window
 * in; ClosePopUp slides it out, and the object is hidden when that slide ends. The isNowOpen flag,
 * set before each move, tells the end of a slide whether hiding is still wanted.
 */
#include "tower/building/store/UI_PopUp_Furniture.h"

#include <string>

#include "app/base/LanguageManager.h"
#include "app/widgets/UiKit.h"
#include "platform/anim/Tweens.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "tower/core/widgets/TowerPopUpKit.h"
#include "tower/core/widgets/UI_TapButton.h"
#include "tower/core/widgets/UI_TapController.h"

namespace brisora {

namespace {

using K = UiKit;
using Kit = TowerPopUpKit;
using platform::GameObject;
using platform::Vector2;
namespace anim = platform::anim;
namespace ui = platform::ui;

constexpr Vector2 kBody{1040, 1500};
constexpr float kOpenY = -150, kClosedY = -1900;
constexpr float kTabWidth = 230, kTabHeight = 96;
constexpr Vector2 kPage{1000, 1160};

// Brand0 has a translated name of its own; the others share one translated word followed by the
// enum value, so value 3 ends in " 3".
std::string BrandName(BrandType brand) {
  if (brand == BrandType::Brand0) return LanguageManager::TranslateLanguage("tower_furniture_builder");
  return LanguageManager::TranslateLanguage("tower_furniture_brand") + " " + std::to_string(static_cast<int>(brand));
}

// Makes `view` a masked window onto `content` that scrolls along one axis only; clamped movement
// stops the content at its ends.
ui::ScrollRect* Scroll(GameObject* view, GameObject* content, bool horizontal) {
  view->AddComponent<ui::RectMask2D>();
  auto* scroll = view->AddComponent<ui::ScrollRect>();
  scroll->set_horizontal(horizontal);
  scroll->set_vertical(!horizontal);
  scroll->set_movementType(ui::ScrollRect::MovementType::Clamped);
  scroll->set_viewport(view->GetComponent<ui::RectTransform>());
  scroll->set_content(content->GetComponent<ui::RectTransform>());
  return scroll;
}

// A page: a vertical scroll view whose content is the brand's grid of entries.
UI_StoreItemContoller* Page(UI_PopUp_Furniture* store, GameObject* window, BrandType brand) {
  const std::string n = std::to_string(static_cast<int>(brand));
  GameObject* view = K::Rect("storePage" + n, window, {kPage, {0, -140}});
  // An invisible surface for drags that start between entries. It is made before the content, so
  // it lies behind the entries and does not cover their buttons.
  K::Image("dragArea", view, K::Box::Fill(), {0, 0, 0, 0});
  GameObject* content = K::Rect("content", view, K::Box::TopStrip(kPage.y));
  auto* grid = content->AddComponent<ui::GridLayoutGroup>();
  grid->set_cellSize(UI_StoreItemElement::kSize);
  grid->set_spacing({18, 18});
  grid->set_constraint(ui::GridLayoutGroup::Constraint::FixedColumnCount);
  // Three cells of 310 and two gaps of 18 take 966 of the page's 1000 width; wider cells or gaps
  // need this count checked again.
  grid->set_constraintCount(3);
  grid->set_childAlignment(ui::TextAnchor::UpperCenter);
  // Lets the content grow with the grid, which gives the scroll view its range: three rows need 3
  // * 470 + 2 * 18 = 1446, more than the 1160 in view.
  content->AddComponent<ui::ContentSizeFitter>()->set_verticalFit(ui::FitMode::PreferredSize);
  store->scrollRect.emplace_back(Scroll(view, content, false));
  // The page component sits on the content, not on the view, because the entries it builds become
  // children of its own object and must fall under the grid.
  auto* page = content->AddComponent<UI_StoreItemContoller>();
  page->brandType = brand;
  return page;
}

}  // namespace

UI_PopUp_Furniture* UI_PopUp_Furniture::Build(GameObject* popUps, const std::vector<BrandType>& brands) {
  GameObject* root = K::Rect(kId, popUps, K::Box::Fill());
  auto* self = root->AddComponent<UI_PopUp_Furniture>();
  self->popUpId = kId;
  self->popUpBackImage = K::Panel("popUpBack", root, platform::Color{0, 0, 0, 0});
  GameObject* window = K::Image("popUpBody", root, {kBody, {0, kClosedY}}, Kit::kWindow)->gameObject();
  self->body = window;
  self->popUpMoveBeforePos = {0, kClosedY, 0};
  self->popUpMoveAfterPos = {0, kOpenY, 0};
  K::Image("header", window, {{kBody.x, 120}, {0, kBody.y / 2 - 60}}, Kit::kHeader);
  K::Text("titleText", window, {{kBody.x - 240, 110}, {0, kBody.y / 2 - 60}},
          {.size = 52, .color = platform::Color::White(), .style = ui::FontStyle::Bold},
          LanguageManager::TranslateLanguage("tower_furniture_title"));
  K::Button("btnClose", window, {{100, 100}, {kBody.x / 2 - 70, kBody.y / 2 - 60}}, Kit::kAccent)->onClick.Add([] {
    Kit::Sfx(SFX::ButtonClick);
    Kit::Close(kId);
  });

  GameObject* tabsView = K::Rect("brandScroll", window, {{kBody.x - 40, kTabHeight + 10}, {0, kBody.y / 2 - 185}});
  K::Image("dragArea", tabsView, K::Box::Fill(), {0, 0, 0, 0});
  // Each tab takes 242 with its gap, so four brands (968) fit the 1000 wide view and five (1210)
  // make the strip scroll. The strip is anchored at its left end.
  GameObject* tabs = K::Rect("content", tabsView,
                             {{(kTabWidth + 12) * static_cast<float>(brands.size()), kTabHeight}, {}, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}});
  self->brandScrollRect = Scroll(tabsView, tabs, true);
  auto* tapController = window->AddComponent<UI_TapController>();
  tapController->isInitOnEnable = true;  // the pages are hidden with the store: the tab shown comes back
  tapController->isMaintainIndexOnUpdate = true;
  for (size_t i = 0; i < brands.size(); ++i) {
    const int index = static_cast<int>(i);
    // Tab centres are measured from the strip's left edge: 115 for the first, 357 for the second,
    // and 242 more for each one after.
    auto* tab = K::Button("btnBrand" + std::to_string(static_cast<int>(brands[i])), tabs,
                          {{kTabWidth, kTabHeight}, {(kTabWidth + 12) * static_cast<float>(i) + kTabWidth / 2, 0}, {0, 0.5f}, {0, 0.5f}},
                          Kit::kHeader, {.text = BrandName(brands[i]), .look = {.size = 36, .color = platform::Color::White(), .shrinkTo = 22}});
    auto* look = tab->gameObject()->AddComponent<UI_TapButton>();
    auto* image = tab->gameObject()->GetComponent<ui::Image>();
    // The listeners hold weak handles, so an image or controller that is already destroyed is
    // skipped instead of being reached through a dangling pointer.
    look->onActive.Add([w = platform::Weak(image)] { if (auto* im = w.get()) im->set_color(Kit::kAccent); });
    look->onInactive.Add([w = platform::Weak(image)] { if (auto* im = w.get()) im->set_color(Kit::kHeader); });
    tab->onClick.Add([w = platform::Weak(tapController), index] { if (auto* t = w.get()) t->ClickTap(index); });
    UI_StoreItemContoller* page = Page(self, window, brands[i]);
    // Button and panel are added in the same pass, so one index names the same brand in both lists
    // and matches the index captured by the click. The panel is the page's parent, the scroll
    // view, so switching tabs hides the mask and drag area along with the entries.
    tapController->tapButtonList.emplace_back(look);
    tapController->tapPanelList.emplace_back(page->transform().parent()->gameObject());
    self->pages.emplace_back(page);
    // The first page is taken as a fallback and the builder brand replaces it wherever it comes:
    // for brands 1, 0, 2 the page of 1 is set, then that of 0, and 2 changes nothing.
    if (brands[i] == BrandType::Brand0 || !self->tutorialBrandItemList) self->tutorialBrandItemList = page;
  }
  return self;
}

// Makes the backdrop transparent again once the base has woken, so the first fade starts from
// nothing.
void UI_PopUp_Furniture::Awake() {
  UI_PopUp::Awake();
  if (ui::Image* back = popUpBackImage.get()) back->set_color({0, 0, 0, 0});
}

// Vertical position 1 is the top of a page and horizontal 0 the left end of the tabs. On a first
// opening the pages may not have started and hold no entries yet; UpdateStates then does nothing,
// and Init brings each entry up to date as it makes it.
void UI_PopUp_Furniture::OpenPopUp(const SendData&) {
  for (const auto& s : scrollRect)
    if (ui::ScrollRect* scroll = s.get()) scroll->set_verticalNormalizedPosition(1);
  if (ui::ScrollRect* tabs = brandScrollRect.get()) tabs->set_horizontalNormalizedPosition(0);
  isNowOpen = true;
  gameObject()->SetActive(true);
  for (const auto& p : pages)
    if (UI_StoreItemContoller* page = p.get()) page->UpdateStates();
  Move(true);
}

// The object stays active during the slide; Move hides it at the end, and does so only while
// isNowOpen is false.
void UI_PopUp_Furniture::ClosePopUp() {
  isNowOpen = false;
  Move(false);
}

// Running tweens are stopped before new ones start, so two never pull the same target, and a store
// reopened halfway down slides up from where it is. Without a window there is no slide whose end
// could hide the object, so a close hides it at once.
void UI_PopUp_Furniture::Move(bool open) {
  if (ui::Image* back = popUpBackImage.get()) {
    anim::KillTweens(back);
    anim::TweenFade(*back, open ? kBackdropAlpha : 0, kFadeSeconds);
  }
  GameObject* window = body.get();
  if (!window) {
    if (!open) gameObject()->SetActive(false);
    return;
  }
  anim::KillTweens(&window->transform());
  auto tween = anim::TweenLocalMove(window->transform(), open ? popUpMoveAfterPos : popUpMoveBeforePos, kMoveSeconds)
                   .SetEase(open ? anim::Ease::OutExpo : anim::Ease::OutCirc);
  // The flag is tested again at the end of the slide, so a store that has been reopened stays
  // visible, and the weak handle covers one destroyed in the meantime.
  if (!open)
    tween.OnComplete([self = platform::Weak<UI_PopUp_Furniture>(this)] {
      if (UI_PopUp_Furniture* p = self.get(); p && !p->isNowOpen) p->gameObject()->SetActive(false);
    });
}

// First fills the page if it has not started, so this works before the store was ever shown. Null
// when there is no page or the brand has no kinds.
UI_StoreItemElement* UI_PopUp_Furniture::GetTutorialStoreItemElement() const {
  UI_StoreItemContoller* page = tutorialBrandItemList.get();
  return page ? page->First() : nullptr;
}

// Gives the general effect label's object even when the kind shows a block bonus or an item
// instead; the object is then inactive.
GameObject* UI_PopUp_Furniture::GetTutorialStoreItemElementEffectText() const {
  UI_StoreItemElement* entry = GetTutorialStoreItemElement();
  ui::Label* label = entry ? entry->effectText.get() : nullptr;
  return label ? label->gameObject() : nullptr;
}

}  // namespace brisora
