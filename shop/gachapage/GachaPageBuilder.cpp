/*
 * Assembles the gacha page and the product information page in code and wires their buttons to the
 * components that do the work. Build creates one item list first, hands it to every box row, and
 * then gives the finished rows to the free draw as its pool. BuildInfoPage fills the references
 * that GachaShopInfoPage needs, and its texts and prices follow later through SetPage. Both pages
 * are returned hidden, so the caller decides when they appear.
 */
#include "shop/gachapage/GachaPageBuilder.h"

#include <functional>
#include <string>

#include "app/base/LanguageManager.h"
#include "app/widgets/UiKit.h"
#include "avatar/items/ChoicePopup.h"
#include "shop/gacha/GachaResult.h"
#include "shop/gacha/GachaItemIcon.h"
#include "shop/gacha/GachaResultBuilder.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "shop/gacha/GachaContentsBuilder.h"
#include "shop/gachapage/AdsCategoryGacha.h"
#include "shop/gachapage/CategoryGachaPage.h"
#include "shop/gachapage/GachaShopInfoPage.h"
#include "shop/gachapage/ItemIconAutoScroll.h"
#include "shop/gachapage/ItemPageUI.h"
#include "shop/gacha/GachaShopProbabilityInfo.h"
#include "shop/gacha/GachaShopItemPreview.h"
#include "shop/gacha/GachaItemGetEffect.h"

namespace brisora {

namespace {

using K = UiKit;
using platform::GameObject;

constexpr platform::Color kRow{0.93f, 0.88f, 1, 1}, kDraw{0.75f, 0.6f, 1, 1};
// Rows are centred kRowStep apart, which leaves a gap of 265 - 250 = 15 between them.
constexpr float kRowHeight = 250, kRowStep = 265;
// The drifting strip along a box row's foot: icons come in at the right edge, leave at the left.
constexpr float kStripWidth = 980, kStripIcon = 64, kStripStep = 76;
// 13 * 76 = 988 covers the width of 980, whereas 12 icons would span only 912 and leave a hole.
constexpr int kStripShown = 13;  // kStripShown * kStripStep just spans the strip

// The strip is 72 high and centred at -125 + 32 + 8 = -85, so its lower edge at -121 stays 4 above
// the foot of the row.
ItemIconAutoScroll* BuildStrip(GameObject* row) {
  GameObject* go = K::Rect("itemIconAutoScroll", row, {{kStripWidth, kStripIcon + 8}, {0, -kRowHeight / 2 + kStripIcon / 2 + 8}});
  // The icons' path ends at 494 on either side while the strip reaches only to 490, so the mask
  // has to cut off what stands over the edges.
  go->AddComponent<platform::ui::RectMask2D>();
  K::Paint(go, {1, 1, 1, 0.55f})->set_raycastTarget(false);
  auto* strip = go->AddComponent<ItemIconAutoScroll>();
  const float half = kStripShown * kStripStep / 2;
  strip->inPos = {half, 0};
  strip->outPos = {-half, 0};
  strip->distance = kStripStep;
  strip->scrollSpeed = 1.5f;
  strip->displayIconCount = kStripShown;
  // One icon more than is shown: SetItem uses the first 13, and the fourteenth is the first to
  // enter when the leftmost one goes out.
  for (int i = 0; i <= kStripShown; ++i) {
    GachaItemIcon* icon = GachaResultBuilder::BuildIcon(("StripIcon" + std::to_string(i)).c_str(), go, kStripIcon, 0, 0);
    // Stays hidden until SetItem gives the icon a code to show.
    icon->gameObject()->SetActive(false);
    strip->gachaItemIcons.emplace_back(icon);
  }
  return strip;
}

// Builds the paged list that the box rows share; whichever row opens it passes in its own codes.
ItemPageUI* BuildItemList(GameObject* page) {
  GameObject* go = K::Rect("itemPageUI", page, {{1000, 300}, {0, -560}});
  K::Paint(go, {1, 1, 1, 0.9f});
  auto* list = go->AddComponent<ItemPageUI>();
  // The offset of 2.5 centres six icons around zero: i = 0 lands at -387.5 and i = 5 at 387.5. It
  // belongs to kPageIcons = 6 and has to change along with it.
  for (int i = 0; i < GachaPageBuilder::kPageIcons; ++i)
    list->gachaItemIcons.push_back(GachaResultBuilder::BuildIcon(("PageIcon" + std::to_string(i)).c_str(), go, 140,
                                                                 (static_cast<float>(i) - 2.5f) * 155, 30));
  list->pageText = K::Text("pageText", go, {{200, 60}, {0, -100}}, {.size = 34});
  platform::ui::Button* pre = K::Button("prePageButton", go, {{120, 70}, {-200, -100}}, UiPalette::kButton, {.text = "<"});
  platform::ui::Button* next = K::Button("nextPageButton", go, {{120, 70}, {200, -100}}, UiPalette::kButton, {.text = ">"});
  pre->onClick.Add(list, [list] { list->OnPrePage(); });
  next->onClick.Add(list, [list] { list->OnNextPage(); });
  go->SetActive(false);
  return list;
}

// Builds one row and connects it to the shared popup, result screen and item list. The product
// code goes into the object names, so code 7 yields "Gacha7x1" and "Gacha7x10", and two rows with
// the same code would share their names.
CategoryGachaPage* BuildBox(GameObject* page, int code, float y, ChoicePopup* popup, GachaResult* result, ItemPageUI* list,
                            const std::function<void(int)>& showInfo) {
  const std::string name = "Gacha" + std::to_string(code);
  GameObject* row = K::Rect(name, page, {{1000, kRowHeight}, {0, y}});
  K::Paint(row, kRow);
  // The upper 170 of the row hold the name and buttons; shifted up by (250 - 170) / 2 = 40, they
  // leave 80 at the foot for the strip.
  GameObject* top = K::Rect(name + "Top", row, {{1000, 170}, {0, (kRowHeight - 170) / 2}});
  auto* box = row->AddComponent<CategoryGachaPage>();
  box->productCode = code;
  box->askPopup = popup;
  box->gachaResult = result;
  box->itemPageUI = list;
  K::Text(name + "Name", top, {{300, 80}, {-330, 25}}, {.size = 36},
          LanguageManager::TranslateLanguage("product_name_" + std::to_string(code)));
  platform::ui::Button* items = K::Button("GachaList" + std::to_string(code), top, {{220, 56}, {-330, -45}},
                                          UiPalette::kButton, {.text = "Items", .look = {.size = 28}});
  items->onClick.Add(box, [box] { box->ShowGachaList(); });
  platform::ui::Button* info = K::Button("GachaInfo" + std::to_string(code), top, {{70, 56}, {-170, -45}},
                                         UiPalette::kButton, {.text = "i", .look = {.size = 30}});
  // showInfo is captured by value because the press comes long after this call has returned. An
  // empty std::function would throw when called, hence the test.
  info->onClick.Add(box, [showInfo, code] {
    if (showInfo) showInfo(code);
  });
  // The buttons are 280 wide and centred at 40 and 350, so they end at 180 and start at 210, and
  // the right one stops at 490 inside the row's half width of 500.
  for (int draws : {1, 10}) {
    platform::ui::Button* b = K::Button(name + "x" + std::to_string(draws), top, {{280, 130}, {draws == 1 ? 40.f : 350.f, 0}}, kDraw);
    K::Text("countText", b->gameObject(), {{260, 50}, {0, 30}}, {.size = 34}, "x" + std::to_string(draws));
    platform::ui::Label* price = K::Text("priceText", b->gameObject(), {{260, 50}, {0, -30}}, {.size = 30});
    (draws == 1 ? box->onecePriceText : box->tenthPriceText) = price;
    // draws is captured by value, since the loop variable is gone by the time of the press.
    b->onClick.Add(box, [box, draws] { draws == 1 ? box->OnAskOneceGacha() : box->OnAskTenthGacha(); });
  }
  // Only the strip's geometry is set here; its items arrive when the box runs SetPage.
  box->itemIconAutoScroll = BuildStrip(row);
  return box;
}

// Puts the component on the button's own object and fills its pool with the rows of the page, so a
// free draw can come from any box shown.
void BuildAdsGacha(GameObject* page, float y, const std::vector<CategoryGachaPage*>& boxes) {
  platform::ui::Button* button = K::Button("adsGachaButton", page, {{1000, 130}, {0, y}}, {0.55f, 0.85f, 0.6f, 1});
  auto* ads = button->gameObject()->AddComponent<AdsCategoryGacha>();
  ads->showButton = button;
  ads->adsIcon = K::Picture("adsIcon", button->gameObject(), {{80, 80}, {-400, 0}}, platform::Color::White());
  K::Text("adsGachaTitle", button->gameObject(), {{500, 80}, {-60, 0}}, {.size = 36}, "Free draw (ad)");
  ads->leftCountText = K::Text("leftCountText", button->gameObject(), {{200, 80}, {360, 0}}, {.size = 36});
  for (CategoryGachaPage* box : boxes) ads->categoryGachaPagePool.push_back(box);
  button->onClick.Add(ads, [ads] { ads->OnShowAds(); });
}

// Returns the price label, not the button, because the price is unknown until SetPage receives a
// product.
platform::ui::Label* DrawButton(GameObject* page, const char* name, float x, const char* count, GachaShopInfoPage* info, int draws) {
  platform::ui::Button* b = K::Button(name, page, {{420, 150}, {x, -610}}, kDraw);
  K::Text("countText", b->gameObject(), {{400, 60}, {0, 35}}, {.size = 40}, count);
  b->onClick.Add(info, [info, draws] { draws == 1 ? info->OnClickGacha1() : info->OnClickGacha10(); });
  return K::Text("priceText", b->gameObject(), {{400, 50}, {0, -35}}, {.size = 34});
}

}  // namespace

GachaShopInfoPage* GachaPageBuilder::BuildInfoPage(GameObject* canvas, GachaResult* result, CharacterCaptureCamera* camera) {
  GameObject* page = K::Rect("gachaShopInfoPage", canvas, K::Box::Fill());
  auto* info = page->AddComponent<GachaShopInfoPage>();
  info->pageBackground = K::Paint(page, {0.97f, 0.95f, 1, 1});
  info->gachaResult = result;
  info->nameText = K::Text("nameText", page, {{900, 100}, {0, 640}}, {.size = 58, .style = platform::ui::FontStyle::Bold});
  info->pageImage = K::Picture("pageImage", page, {{620, 250}, {0, 450}}, platform::Color::White());
  info->itemText = K::Text("itemText", page, {{900, 70}, {0, 285}}, {.size = 40}, LanguageManager::TranslateLanguage("word_item"));
  const GachaContentsBuilder::Parts parts = GachaContentsBuilder::Build(page, {{880, 700}, {0, -100}}, kInfoEntries, camera);
  info->probabilityInfoPage = parts.list;
  info->gachaItemGetEffect = parts.effect;
  // The scroll area sits on the same object as the contents list; SetPage uses it to rewind the
  // list.
  info->infoScroll = parts.list->gameObject()->GetComponent<platform::ui::ScrollRect>();
  info->onecePriceText = DrawButton(page, "gacha1Button", -230, "x1", info, 1);
  info->tenPriceText = DrawButton(page, "gacha10Button", 230, "x10", info, 10);
  // The preview was created before the draw buttons, so it is moved to the end of the siblings to
  // be drawn over them.
  parts.preview->gameObject()->transform().SetAsLastSibling();
  page->SetActive(false);
  return info;
}

GameObject* GachaPageBuilder::Build(GameObject* canvas, const std::vector<int>& boxes, ChoicePopup* popup, GachaResult* result,
                                    std::function<void(int)> showInfo) {
  GameObject* page = K::Rect("gachaInfoCanvas", canvas, K::Box::Fill());
  K::Paint(page, {0.97f, 0.95f, 1, 1});
  K::Text("GachaPageTitle", page, {{800, 80}, {0, 640}}, {.size = 48}, "Gacha");
  // Created before the rows because each of them takes a pointer to it.
  ItemPageUI* list = BuildItemList(page);
  std::vector<CategoryGachaPage*> pages;
  // Rows run downwards from 450 in steps of 265: three boxes stand at 450, 185 and -80.
  for (size_t i = 0; i < boxes.size(); ++i)
    pages.push_back(BuildBox(page, boxes[i], 450 - static_cast<float>(i) * kRowStep, popup, result, list, showInfo));
  // Follows the number of rows: with three boxes the button is centred at 480 - 795 = -315, and
  // its top at -250 lies 45 below the last row's edge at -205.
  BuildAdsGacha(page, 480 - static_cast<float>(boxes.size()) * kRowStep, pages);
  // Being built first, the list would lie under the rows; as the last sibling it covers them when
  // opened.
  list->gameObject()->transform().SetAsLastSibling();
  page->SetActive(false);
  return page;
}

}  // namespace brisora
