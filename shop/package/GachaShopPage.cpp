/*
 * Pages through copies of the special offers on display, by arrows and by a timer. Init loads the
 * list, sets the page count and dots, shows the first page and starts the timer. nowPage is the
 * shared position that both the clicks and the coroutine move, and maxPageCount matches the size
 * of packageDatas after Init. In the tutorial the arrows are hidden and the pages do not turn by
 * themselves.
 */
#include "shop/package/GachaShopPage.h"

#include <string>

#include "app/base/LanguageManager.h"
#include "online/player/User.h"
#include "online/stores/ShopProductDataContainer.h"
#include "platform/core/GameObject.h"
#include "shop/package/PackageShopInfoPage.h"

namespace brisora {

bool GachaShopPage::InTutorial() const {
  const User* user = User::Instance();
  return user && user->userData.hasTutorial;
}

void GachaShopPage::Init() {
  packageDatas.clear();
  for (const ShopProductData* row : ShopProductDataContainer::GetSpecialOfferDisplayProductList()) packageDatas.push_back(*row);
  SetPageCount(static_cast<int>(packageDatas.size()));
  const bool arrows = !InTutorial() && maxPageCount > 1;
  if (platform::ui::Button* b = nextButton.get()) b->gameObject()->SetActive(arrows);
  if (platform::ui::Button* b = previousButton.get()) b->gameObject()->SetActive(arrows);
  nowPage = 0;
  SetPage(0);
  RestartTurning();
}

void GachaShopPage::SetPageCount(int count) {
  maxPageCount = count;
  for (size_t i = 0; i < pageDots.size(); ++i)
    if (platform::ui::Image* dot = pageDots[i].get()) dot->gameObject()->SetActive(static_cast<int>(i) < count);
}

// At most the number of dots in the scene, so it can be smaller than maxPageCount.
int GachaShopPage::ShownDots() const {
  int shown = 0;
  for (const auto& dot : pageDots)
    if (dot && dot->gameObject()->activeSelf()) ++shown;
  return shown;
}

void GachaShopPage::SetPage(int page) {
  for (size_t i = 0; i < pageDots.size(); ++i)
    if (platform::ui::Image* dot = pageDots[i].get()) dot->set_color(static_cast<int>(i) == page ? kDotOn : kDotOff);
  // The dots are coloured first, even for a page outside the list; the texts then keep their old
  // value.
  if (page < 0 || page >= maxPageCount) return;
  const ShopProductData& product = packageDatas[static_cast<size_t>(page)];
  if (platform::ui::Label* l = productName.get())
    l->set_text(LanguageManager::TranslateLanguage("product_name_" + std::to_string(product.product)));
  if (platform::ui::Label* l = timeText.get()) l->set_text(PackageShopInfoPage::EndText(product));
}

void GachaShopPage::NextPage() {
  if (maxPageCount == 0) return;
  // Wraps around: with 3 pages, page 2 is followed by 0.
  nowPage = nowPage + 1 >= maxPageCount ? 0 : nowPage + 1;
  SetPage(nowPage);
}

void GachaShopPage::PreviousPage() {
  if (maxPageCount == 0) return;
  nowPage = nowPage - 1 < 0 ? maxPageCount - 1 : nowPage - 1;
  SetPage(nowPage);
}

void GachaShopPage::OnClickNext() {
  // Restarted so that a click gives the new page its full time before the next turn.
  RestartTurning();
  NextPage();
}

void GachaShopPage::OnClickPrevious() {
  RestartTurning();
  PreviousPage();
}

void GachaShopPage::OnShowInfoPage() {
  if (nowPage < maxPageCount && onShowInfo) onShowInfo(packageDatas[static_cast<size_t>(nowPage)]);
}

void GachaShopPage::RestartTurning() {
  // The old coroutine is stopped first; two running at once would turn the pages twice as often.
  turning_.Stop();
  if (!InTutorial() && gameObject()->activeInHierarchy()) turning_ = StartCoroutine(Turn());
}

platform::Routine GachaShopPage::Turn() {
  for (;;) {
    co_await platform::WaitForSeconds(kTurnSeconds);
    NextPage();
  }
}

void GachaShopPage::RemapReferences(const platform::CloneMap& map) {
  productName = map.Map(productName.get());
  timeText = map.Map(timeText.get());
  for (auto& dot : pageDots) dot = map.Map(dot.get());
  nextButton = map.Map(nextButton.get());
  previousButton = map.Map(previousButton.get());
}

}  // namespace brisora
