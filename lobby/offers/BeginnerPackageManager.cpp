/*
 * Runs the welcome offer: a lobby button with a countdown, and a popup. Build creates and wires
 * the widgets, and InitBeginnerPackage then hides them and asks for the network time. The answer
 * decides whether the popup may open and shows the button, whose countdown hides it again when the
 * window is over. Button and popup both lead to GOShop, which needs moveScene to be set in order
 * to leave the lobby.
 */
#include "lobby/offers/BeginnerPackageManager.h"

#include <string>

#include "app/base/LanguageManager.h"
#include "app/widgets/UiKit.h"
#include "online/player/TimeManager.h"
#include "platform/core/GameObject.h"
#include "records/online/LocalDataLoader.h"
#include "records/shop/ShopEntry.h"
#include "records/shop/StorePrice.h"
#include "util/GachaFunction.h"

namespace brisora {

using platform::data::DateTime;

namespace {
// The label's text when the store does not sell the product.
constexpr const char* kNoProductPrice = "WELCOME!";
}  // namespace

// Adds three days to the stored first-open time. If the stored text does not parse, the present
// moment stands in, and the end lies three days after the call.
DateTime BeginnerPackageManager::WindowEnd() {
  const std::string text = LocalDataLoader::Instance().GetLocalStringData(LocalDataLoader::FIRST_OPEN_TIME);
  const std::optional<DateTime> first = DateTime::TryParseExact(text, GachaFunction::timeFormat);
  return first.value_or(DateTime::Now()).AddDays(kWindowDays);
}

// 93784 seconds give 26 hours, 3 minutes and 4 seconds, shown as "26:3:4"; a full window of 259200
// seconds starts at "72:0:0".
std::string BeginnerPackageManager::Countdown(int64_t secondsLeft) {
  const int64_t hours = secondsLeft / 3600, minutes = secondsLeft / 60 % 60, seconds = secondsLeft % 60;
  return std::to_string(hours) + ":" + std::to_string(minutes) + ":" + std::to_string(seconds);
}

void BeginnerPackageManager::InitBeginnerPackage() {
  // Hidden until the network time arrives, so the button does not show before its window has been
  // checked.
  if (platform::GameObject* button = bPackageBtn.get()) button->SetActive(false);
  if (OfferPopup* popup = bPackageCanvas.get()) popup->Hide();
  if (auto* price = priceText.get()) price->set_text(StorePrice::Of(welcomPackData.productId).value_or(kNoProductPrice));
  SetProductData();
}

void BeginnerPackageManager::SetProductData() {
  TimeManager* time = TimeManager::Instance();
  if (!time) return;
  const DateTime end = WindowEnd();
  time->GetNetTime(this, [this, end](DateTime now) {
    // The popup needs both time left and an unset watched flag. The button does not depend on that
    // flag: it is shown in either case, and CountDown takes it away if the window has passed.
    ableToOpen = end.SecondsSince(now) > 0 &&
                 !LocalDataLoader::Instance().GetLocalBooleanData(LocalDataLoader::WATCHED_SALEPACKAGE_BEGINNER_IDX);
    ActiveBtn(true);
  });
}

void BeginnerPackageManager::ActiveBtn(bool shown) {
  platform::GameObject* button = bPackageBtn.get();
  TimeManager* time = TimeManager::Instance();
  if (!button) return;
  button->SetActive(shown);
  if (!shown || !time) return;
  time->GetNetTime(this, [this](DateTime now) {
    // A countdown still running is stopped first, or two would write to the same label and each
    // keep its own time.
    if (countdown_) StopCoroutine(countdown_);
    countdown_ = StartCoroutine(CountDown(now));
  });
}

// Takes the network time once and then moves it on by a second per tick, without asking again. The
// window's end is likewise fixed at the start.
platform::Routine BeginnerPackageManager::CountDown(DateTime now) {
  const DateTime end = WindowEnd();
  std::string label;
  while (true) {
    // The cast drops any fraction, so the button already goes when less than a full second is
    // left.
    const int64_t left = static_cast<int64_t>(end.SecondsSince(now));
    if (left <= 0) {
      if (platform::GameObject* button = bPackageBtn.get()) button->SetActive(false);
      co_return;
    }
    if (auto* timer = text_timer.get()) timer->set_text(Countdown(left));
    co_await platform::WaitForSeconds{1};
    now = now.AddSeconds(1);
  }
}

// Tells `next` whether the popup was opened: false at once when it may not open or is missing,
// true through the callback given to the popup. An empty `next` is accepted.
void BeginnerPackageManager::OpenBeginnerPackage(std::function<void(bool)> next) {
  OfferPopup* popup = bPackageCanvas.get();
  if (!ableToOpen || !popup) {
    if (next) next(false);
    return;
  }
  LocalDataLoader& local = LocalDataLoader::Instance();
  // Saved before the popup opens, so it counts as seen even if the app ends while it is showing. A
  // later SetProductData then sets ableToOpen to false.
  local.SaveLocalData(LocalDataLoader::WATCHED_SALEPACKAGE_BEGINNER_IDX, true);
  local.SaveLocalData(LocalDataLoader::WATCHED_RECOMMEND_PACKAGE, true);
  popup->Open([next = std::move(next)] {
    if (next) next(true);
  });
}

void BeginnerPackageManager::GOShop() {
  // Set before the move, so the target package is already in place when the shop scene comes up.
  ShopEntry::SetOpenPackageId(welcomPackData.targetPackage);
  if (moveScene) moveScene("Shop");
}

// Returns the manager with its widgets wired but without starting the offer: the caller still has
// to set moveScene and call InitBeginnerPackage.
BeginnerPackageManager* BeginnerPackageManager::Build(platform::GameObject* parent) {
  using K = UiKit;
  auto* manager = K::Rect("beginnerPackageMgr", parent, K::Box::Fill())->AddComponent<BeginnerPackageManager>();
  platform::ui::Button* button = K::Button("bPackageBtn", manager->gameObject(), K::Box::Pinned({1, 1}, {220, 130}, {-20, -530}),
                                           UiPalette::kButtonGo, {.text = "", .look = {.size = 26}, .name = "text_timer"});
  button->onClick.Add(manager, [manager] { manager->GOShop(); });
  manager->bPackageBtn = button->gameObject();
  // Must be filled in before InitBeginnerPackage looks up the price and before GOShop reads the
  // target package.
  manager->welcomPackData = {"word_welcome_package", "brisora_magical_package", 800005};
  // The timer is the button's own label, so hiding the button hides the countdown with it.
  manager->text_timer = button->gameObject()->GetComponentInChildren<platform::ui::Label>();
  auto* popup = manager->gameObject()->AddComponent<OfferPopup>();
  platform::GameObject* dim = K::Panel("bPackageCanvas", manager->gameObject(), UiPalette::kDim)->gameObject();
  platform::GameObject* window = K::Image("bgRectTr", dim, {{820, 900}, {0, 0}}, UiPalette::kWindow)->gameObject();
  K::Text("title", window, {{740, 90}, {0, 380}}, {.size = 46, .color = UiPalette::kInkTitle},
          std::string(LanguageManager::TranslateLanguage("word_welcome_package")));
  manager->priceText = K::Text("priceText", window, {{600, 80}, {0, -200}}, {.size = 40});
  K::Button("btnGoWelcomeShop", window, {{400, 120}, {0, -350}}, UiPalette::kButtonConfirm,
            {.text = std::string(LanguageManager::TranslateLanguage("word_shop"))})
      ->onClick.Add(manager, [manager] { manager->GOShop(); });
  // The handler can hold a plain popup pointer because the popup component sits on the manager's
  // own object and shares its lifetime.
  K::Button("btnCloseWelcome", window, {{90, 90}, {360, 400}}, UiPalette::kButtonClose)->onClick.Add(manager, [popup] {
    popup->Close();
  });
  popup->panel = dim;
  popup->window = window;
  manager->bPackageCanvas = popup;
  return manager;
}

}  // namespace brisora
