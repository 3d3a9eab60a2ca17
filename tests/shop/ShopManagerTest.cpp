// The shop's pages and ways out: the package asked for on entry opens once, back leads to the
// main page and from there to the lobby; the gacha and resale pages come and go the same way.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/widgets/UiKit.h"
#include "avatar/catalog/ItemDataContainer.h"
#include "online/player/TimeManager.h"
#include "online/stores/ShopProductDataContainer.h"
#include "platform/data/DateTime.h"
#include "records/online/LocalDataLoader.h"
#include "shop/gacha/GachaShopItemPreview.h"
#include "util/GachaFunction.h"
#include "platform/core/Harness.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScriptRunner.h"
#include "records/shop/ShopEntry.h"
#include "records/shop/ToCurrencyShopButton.h"
#include "shop/scene/CurrenyShopScroll.h"
#include "shop/scene/ShopManager.h"
#include "shop/scene/ShopSceneBuilder.h"
#include "shop/scene/ShopTimer.h"
#include "tests/common/Finger.h"
#include "tests/shop/ShopKit.h"

namespace {

using platform::App;
using Page = brisora::ShopManager::ShopPageType;

// Tests call Shop, then EnterShop, then tap, and read the outcome from the visible page, the
// manager's page type and the recorded moves. The product page tests below build on the same
// fixture.
class ShopManagerTest : public testkit::ShopKit {
 protected:
  // The shop with its scene switch recorded.
  App& Shop(int openPackageId) {
    App& app = Player(0, 0);
    App::Scope s(app);
    // Takes the place of the scene that Player registered under this name, whose builder ignores
    // scene switches. It has to happen before EnterShop, since the builder runs when the scene
    // loads.
    app.scenes().Register(kShopScene, [this](platform::Scene&) {
      brisora::ShopSceneBuilder::Build([this](std::string_view scene) { moves.emplace_back(scene); });
    });
    // The request must be there before the scene loads, because it is taken on entry. 0 stands for
    // no package asked for.
    brisora::ShopManager::set_openPackageId(openPackageId);
    return app;
  }
  // The package page and the gacha page share GACHA_INFO, so the type alone does not tell which of
  // them is open; tests check Shown as well.
  static Page PageType(App& app) {
    App::Scope s(app);
    return brisora::ShopManager::instance()->nowShopPageType;
  }
  std::vector<std::string> moves;
};

// Follows one request through the whole way out: the package page opens on entry, the first back
// closes it inside the shop, and only the second back switches the scene.
TEST_F(ShopManagerTest, AskedPackageOpensOnceThenBackGoesToMainAndThenToTheLobby) {
  App& app = Shop(800005);
  EnterShop(app);
  EXPECT_TRUE(Shown(app, "packageShopInfoPage"));
  EXPECT_EQ(TextOf(app, "packageShopInfoPage/titleText"), "Magical Package");
  EXPECT_EQ(PageType(app), Page::GACHA_INFO);
  {
    App::Scope s(app);
    // The request is read again after the page has opened. Were it still set, the next plain entry
    // would open the package again.
    EXPECT_EQ(brisora::ShopEntry::OpenPackageId(), 0) << "taken once";
  }
  EXPECT_EQ(QuestCount(brisora::QuestGoalType::ENTER_THE_SHOP), 1);
  testkit::Finger finger(h, app);
  ASSERT_TRUE(finger.Tap("backButton"));
  EXPECT_FALSE(Shown(app, "packageShopInfoPage"));
  EXPECT_EQ(PageType(app), Page::MAIN);
  // The first back must stay inside the shop, so no scene switch may be recorded yet.
  EXPECT_TRUE(moves.empty());
  ASSERT_TRUE(finger.Tap("backButton"));
  EXPECT_EQ(moves, std::vector<std::string>{"Lobby"});
}

TEST_F(ShopManagerTest, GachaAndResalePagesReplaceTheMainPageUntilBack) {
  struct Case {
    const char* button;
    const char* page;
    Page type;
  };
  // Each round boots a player of its own, so the second button is tried in a fresh shop and not
  // after the first page's way back. The moves of both rounds share one list, which must stay
  // empty throughout.
  for (const Case& c : {Case{"toGachaButton", "gachaInfoCanvas", Page::GACHA_INFO}, Case{"toResellButton", "resellCanvas", Page::RESELL}}) {
    SCOPED_TRACE(c.button);
    App& app = Shop(0);
    EnterShop(app);
    EXPECT_FALSE(Shown(app, "packageShopInfoPage")) << "nothing asked for";
    testkit::Finger finger(h, app);
    // The button is part of the scrolling main page and is brought into view first; the back
    // button is tapped directly.
    ASSERT_TRUE(TapMain(app, c.button));
    EXPECT_TRUE(Shown(app, c.page));
    EXPECT_FALSE(Shown(app, "mainCanvas"));
    EXPECT_EQ(PageType(app), c.type);
    ASSERT_TRUE(finger.Tap("backButton"));
    EXPECT_TRUE(Shown(app, "mainCanvas"));
    EXPECT_FALSE(Shown(app, c.page));
    EXPECT_TRUE(moves.empty());
  }
}

// Uses a canvas of its own in place of the lobby: a locked button must do nothing, an unlocked one
// must open the shop scrolled to the coins, and that scroll must not carry over to a later entry.
TEST_F(ShopManagerTest, CurrencyButtonOpensTheShopAtItsSectionUnlessLocked) {
  App& app = Player(0, 0);
  brisora::ToCurrencyShopButton* button = nullptr;
  {
    App::Scope s(app);
    platform::GameObject* canvas = brisora::UiKit::Canvas("HomeCanvas", nullptr, 0);
    platform::ui::Button* plus = brisora::UiKit::Button("coinShopButton", canvas, {{200, 100}}, brisora::UiPalette::kButton);
    button = plus->gameObject()->AddComponent<brisora::ToCurrencyShopButton>();
    button->currencyType = brisora::CurrencyType::COIN;
    // The switch is a real scene load in the same app, so the shop that Player registered opens as
    // it would from the lobby.
    button->moveScene = [&app](std::string_view scene) { app.scenes().LoadScene(std::string(scene)); };
    plus->onClick.Add(button, [button] { button->OnMoveCurrencyShop(); });
    // The lock is set on the class and not on this button, and stays until the same call with
    // false lifts it below.
    brisora::ToCurrencyShopButton::SetLock(true);  // as the tutorial does
  }
  testkit::Finger finger(h, app);
  ASSERT_TRUE(finger.Tap("coinShopButton"));
  // Two frames give a wrongly started scene load time to show up in the trace before its absence
  // is checked.
  h.Step(2);
  EXPECT_FALSE(app.trace().Has("scene Shop")) << "locked: nothing";
  {
    App::Scope s(app);
    brisora::ToCurrencyShopButton::SetLock(false);
  }
  ASSERT_TRUE(finger.Tap("coinShopButton"));
  ASSERT_TRUE(Until(app, [] { return platform::GameObject::Find("shopScroll") != nullptr; }, 20));
  // Looked up again on every call, because loading the scene a second time replaces the scroll
  // object and a kept pointer would be left dangling.
  auto scroll = [&app] {
    App::Scope s(app);
    return app.Find("shopScroll")->GetComponent<brisora::CurrenyShopScroll>();
  };
  // 1 is the top of the page. The shop can be up before it has scrolled to the section, so the
  // test waits for the position to leave the top before comparing it.
  ASSERT_TRUE(Until(app, [&] { return scroll()->ShopScroll()->verticalNormalizedPosition() < 0.99f; }, 5));
  {
    App::Scope s(app);
    EXPECT_NEAR(scroll()->ShopScroll()->verticalNormalizedPosition(), scroll()->coinVerticalValue, 0.001f);
    // The bounds lie 700 on either side of 960, the middle of the screen's height, so the pack
    // must be well inside the picture and not just at its edge.
    const float y = platform::ui::ScriptRunner::ScreenCentre(*app.Find("CoinPack0"))->y;
    EXPECT_TRUE(y > 260 && y < 1660) << "the coin packs in view: " << y;
  }
  // A later plain entry starts at the top.
  {
    App::Scope s(app);
    app.scenes().LoadScene(kShopScene);
  }
  h.Step(4);
  App::Scope s(app);
  // The section asked for by the button counts for one entry only; with nothing asked for, the
  // page is back at 1.
  EXPECT_FLOAT_EQ(scroll()->ShopScroll()->verticalNormalizedPosition(), 1);
}

// Scrolls with a drag and not through Reveal, so the scroll view's own handling of the finger is
// what gets tested.
TEST_F(ShopManagerTest, MainPageScrollsUnderAFingerToTheDeals) {
  App& app = Shop(0);
  EnterShop(app);
  // Measured on the screen and not in the content, so it shows what the player would see move.
  auto dealY = [&app] {
    App::Scope s(app);
    return platform::ui::ScriptRunner::ScreenCentre(*app.Find("DailyDeal0"))->y;
  };
  const float before = dealY();
  testkit::Finger finger(h, app);
  // The finger goes up by 800, from y 500 to y 1300. The check below asks for more than 600, which
  // leaves 200 for movement that the page does not follow exactly.
  finger.Drag({540, 500}, {540, 1300});
  h.StepSeconds(1);  // the page glides to a stop
  EXPECT_GT(dealY(), before + 600) << "the page followed the finger up";
  ASSERT_TRUE(finger.Tap("DailyDeal0")) << "and the deal can be tapped where it is now";
}

// Visits three places on the page: the top, the coin packs and the gacha section. The sparkle may
// be active only at the second.
TEST_F(ShopManagerTest, DecorationsShowOnlyWhileTheScrollIsNearTheirSection) {
  App& app = Shop(0);
  EnterShop(app);
  const char* sparkle = "coinSparkles/sparkle0";
  EXPECT_FALSE(Shown(app, sparkle)) << "at the top, far from the coin packs";
  Reveal(app, "CoinPack0");
  // The decoration may follow the scroll a frame or so later, so both changes are given three
  // frames.
  EXPECT_TRUE(Until(app, [&] { return Shown(app, sparkle); }, 3));
  Reveal(app, "gachaShopPage");
  EXPECT_TRUE(Until(app, [&] { return !Shown(app, sparkle); }, 3));
}

// Pins the formula with round numbers. The four heights add up to 1000, and a section's value is
// the height from its top edge down to the end, less two thirds of its own height, divided by the
// total.
TEST(CurrenyShopScrollTest, SectionSitsAtItsShareBelowLessTwoThirdsOfItself) {
  platform::Harness h;
  App& app = h.AddApp();
  App::Scope scope(app);
  platform::GameObject* canvas = brisora::UiKit::Canvas("Canvas", nullptr, 0);
  auto* sections = canvas->AddComponent<brisora::CurrenyShopScroll>();
  // The heights all differ, so taking the wrong section or leaving one out of the sum would change
  // the result.
  for (float height : {300.f, 100.f, 400.f, 200.f})
    sections->elements.emplace_back(brisora::UiKit::Rect("s", canvas, {{100, height}})->GetComponent<platform::ui::RectTransform>());
  using E = brisora::CurrenyShopScroll::ShopElement;
  // The first section has the full 1000 below its top edge, and two thirds of its 300 are 200,
  // which gives 0.8.
  EXPECT_FLOAT_EQ(sections->GetVerticalCenterValue(E::SPECIAL), (1000 - 200) / 1000.f);
  // Above this section lie 300 and 100, so 600 remain. Less two thirds of its 400, about 266.7,
  // that gives about 0.333.
  EXPECT_FLOAT_EQ(sections->GetVerticalCenterValue(E::DAILY), (600 - 400 / 1.5f) / 1000.f);
  // The last section has only its own 200 left, and a third of that remains: about 0.067.
  EXPECT_FLOAT_EQ(sections->GetVerticalCenterValue(E::CRYSTAL), (200 - 200 / 1.5f) / 1000.f);
}

}  // namespace

namespace {

using platform::data::DateTime;

TEST(ShopTimerTest, TimeLeftIsDaysThenClockWithoutLeadingZeros) {
  const DateTime now(2024, 3, 5, 10, 0, 0);
  struct Case {
    DateTime end;
    const char* text;
  };
  // From 10:00:00 on the 5th to 12:03:04 on the 6th is one day and 2:3:4, with no zeros filled in.
  // The third case ends one minute short of ten days, so it must show 9 days and 23:59:0 and not
  // round up.
  const Case cases[] = {{DateTime(2024, 3, 6, 12, 3, 4), "1일 2:3:4 남았다옹"},
                        {DateTime(2024, 3, 5, 10, 0, 59), "0일 0:0:59 남았다옹"},
                        {DateTime(2024, 3, 15, 9, 59, 0), "9일 23:59:0 남았다옹"},
                        {DateTime(2024, 3, 5, 9, 0, 0), "0일 0:0:0 남았다옹"}};  // past: nothing left
  for (const Case& c : cases) EXPECT_EQ(brisora::ShopTimer::TimeLeft(c.end, now), c.text);
}

TEST(ShopTimerTest, WritesOnStartAndStopsWhenDisabled) {
  platform::Harness h;
  App& app = h.AddApp();
  App::Scope scope(app);
  platform::GameObject* canvas = brisora::UiKit::Canvas("Canvas", nullptr, 0);
  auto* timer = platform::GameObject::Create("ShopTimer", canvas)->AddComponent<brisora::ShopTimer>();
  // The label has to be in place before StartTimer, which writes the first text at once.
  timer->timerText = brisora::UiKit::Text("timerText", timer->gameObject(), {{600, 80}, {}}, {});
  // The extra minute covers the time that passes before the text is written. With exactly two
  // days, one second's delay would already show 1 day and 23:59:59.
  timer->StartTimer(DateTime::Now().AddDays(2).AddMinutes(1));
  // rfind with position 0 can match only at the start, so this checks the beginning and leaves
  // minutes and seconds open.
  EXPECT_EQ(timer->timerText->text().rfind("2일 0:", 0), 0u) << timer->timerText->text();
  timer->set_enabled(false);
  // Read after disabling, so a last write made while the timer was being disabled would not count
  // as a later one.
  const std::string shown = timer->timerText->text();
  h.StepSeconds(2.5);  // a running countdown would have moved on by two seconds
  EXPECT_EQ(timer->timerText->text(), shown) << "no writes once disabled";
}

}  // namespace

namespace {

// The product information pages: one control shows the package page or the gacha page with its
// heading; the welcome package's page counts down its window; a package leads to its try-on page.
class ProductInfoTest : public ShopManagerTest {
 protected:
  // Entry with `code` asked for, by a player first seen `ago` seconds ago.
  App& EnterWith(int code, double ago) {
    App& app = Shop(code);
    {
      App::Scope s(app);
      // Stored before the shop is entered, so that the page finds it when it opens. The time is
      // counted back from the server's clock, because the welcome window is measured against that
      // clock and not the local one.
      brisora::LocalDataLoader::Instance().SaveLocalData(
          brisora::LocalDataLoader::FIRST_OPEN_TIME, brisora::GachaFunction::DateTimeToString(ServerNow(app).AddSeconds(-ago)));
    }
    EnterShop(app);
    return app;
  }
  // The server's clock, as the welcome window counts, once it has answered.
  platform::data::DateTime ServerNow(App& app) {
    App::Scope s(app);
    std::optional<platform::data::DateTime> now;
    // The answer comes through a callback, possibly frames later, so the harness is stepped until
    // it has arrived.
    brisora::TimeManager::Instance()->GetNetTime([&](platform::data::DateTime t) { now = t; });
    EXPECT_TRUE(h.RunUntil([&] { return now.has_value(); }));
    // If no answer came, the expectation above has already failed; the local time merely lets the
    // function return a value.
    return now.value_or(platform::data::DateTime::Now());
  }
  static constexpr double kDay = 86400;
};

// Goes from a package to a gacha product in one visit, so the shared page control has to swap both
// the page and its heading and leave nothing of the package shown.
TEST_F(ProductInfoTest, OnePageAtATimeWithItsHeading) {
  App& app = EnterWith(800009, kDay);
  EXPECT_TRUE(Shown(app, "packageShopInfoPage/packageText"));
  EXPECT_EQ(TextOf(app, "packageShopInfoPage/packageText"), "Package");
  testkit::Finger finger(h, app);
  ASSERT_TRUE(finger.Tap("backButton"));
  ASSERT_TRUE(TapMain(app, "toGachaButton"));
  ASSERT_TRUE(finger.Tap("GachaInfo800003"));
  EXPECT_TRUE(Shown(app, "gachaShopInfoPage/gachaText"));
  EXPECT_EQ(TextOf(app, "gachaShopInfoPage/gachaText"), "Gacha Box");
  EXPECT_FALSE(Shown(app, "packageShopInfoPage"));
  EXPECT_EQ(PageType(app), Page::GACHA_INFO);
}

TEST_F(ProductInfoTest, WelcomePackageCountsDownItsWindowOnly) {
  struct Case {
    int code;
    double ago;
    bool shown;
  };
  // After one day the text starts with 1 day and 23:59, so the window is three days long. Four
  // days is past it, and the third case is inside the window but is a different package, so
  // neither shows the offer.
  for (const Case& c : {Case{800005, kDay, true}, Case{800005, 4 * kDay, false}, Case{800009, kDay, false}}) {
    SCOPED_TRACE(std::to_string(c.code) + " " + std::to_string(c.ago));
    App& app = EnterWith(c.code, c.ago);
    ASSERT_TRUE(Shown(app, "packageShopInfoPage"));
    ServerNow(app);  // asked after the page's own question of the clock, so answered after it
    EXPECT_EQ(Shown(app, "packageShopInfoPage/fixedOfferPage"), c.shown);
    if (!c.shown) continue;
    EXPECT_EQ(TextOf(app, "fixedOfferPage/offerNameText"), "Welcome Package");
    const std::string first = TextOf(app, "fixedOfferPage/timeText");
    // The seconds are left open, because a few may pass between storing the first visit and
    // reading the text.
    EXPECT_EQ(first.rfind("1일 23:59:", 0), 0u) << first;
    EXPECT_NE(first.find(" 남았다옹"), std::string::npos) << first;
  }
}

TEST_F(ProductInfoTest, TryOnPageShowsTheItemsAndItsBuyPaysOnThePackagePage) {
  App& app = Player(0, 500);
  {
    App::Scope s(app);
    // Registered as in Shop, which is not used here because it gives the player no crystals to pay
    // with.
    app.scenes().Register(kShopScene, [this](platform::Scene&) {
      brisora::ShopSceneBuilder::Build([this](std::string_view scene) { moves.emplace_back(scene); });
    });
    brisora::ShopProductData row;  // a crystal package of the seed's three package rows
    row.product = 800006;
    row.productType = "Package";
    row.priceType = "CRYSTAL";
    row.priceValue = 300;
    row.startTime = "01/01/2024 00:00:00";
    row.endTime = "12/31/2099 23:59:59";
    std::vector<brisora::ShopProductData> rows{row};
    // The container is given this single row before the scene loads, so the page finds a crystal
    // price for the package. The dates span many years so that the sale is open.
    brisora::ShopProductDataContainer::Init(std::move(rows));
    brisora::ShopManager::set_openPackageId(800006);
  }
  EnterShop(app);
  testkit::Finger finger(h, app);
  ASSERT_TRUE(finger.Tap("tryOnButton"));
  EXPECT_EQ(PageType(app), Page::SPECIAL_OFFER_INFO);
  EXPECT_EQ(TextOf(app, "featuredOfferInfoPage/packageNameText"), TextOf(app, "packageShopInfoPage/titleText"));
  const std::vector<int> items = {250022, 260020, 120023};  // the package's rows
  // The page has six item buttons and the package three items, so buttons 0 to 2 must be visible
  // and 3 to 5 hidden.
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(Shown(app, "featuredOfferInfoPage/offerItemButton" + std::to_string(i)), i < 3) << i;
  ASSERT_TRUE(finger.Tap("ShopCanvas/featuredOfferInfoPage/offerItemButton1"));
  {
    App::Scope s(app);
    auto* preview = FindIn(app, "featuredOfferInfoPage/gachaShopItemPreview")->GetComponent<brisora::GachaShopItemPreview>();
    ASSERT_TRUE(preview->previewData.has_value());
    const brisora::ItemData* item = brisora::ItemDataContainer::GetItemData(items[1]);
    ASSERT_NE(item, nullptr);
    // The preview is asked for the slot of the item's own type, so wearing the item in another
    // slot would not pass.
    EXPECT_EQ(preview->previewData->GetItemCodeData(item->ItemType(), false), items[1]) << "the tapped item is worn";
  }
  EXPECT_EQ(Owned(app, items[1]), 0) << "trying on gives nothing";
  ASSERT_TRUE(finger.Tap("ShopCanvas/featuredOfferInfoPage/gachaShopItemPreview"));
  // Buying from the try-on page only returns to the package page and opens the question there;
  // nothing is paid or given until the yes button.
  ASSERT_TRUE(finger.Tap("offerBuyButton"));
  EXPECT_FALSE(Shown(app, "featuredOfferInfoPage")) << "back on the package page, which asks first";
  EXPECT_EQ(Owned(app, items[0]), 0);
  ASSERT_TRUE(finger.Tap("btnYes"));
  // 500 crystals less the price of 300.
  EXPECT_EQ(Crystals(app), 200);
  for (int code : items) EXPECT_EQ(Owned(app, code), 1) << code;
  // Enters the try-on page again to check its back button, which must go one step back to the
  // package and not to the main page.
  ASSERT_TRUE(finger.Tap("tryOnButton"));
  ASSERT_TRUE(finger.Tap("backButton"));
  EXPECT_TRUE(Shown(app, "packageShopInfoPage")) << "back from the try-on leads to its package";
  EXPECT_EQ(PageType(app), Page::GACHA_INFO);
}

}  // namespace
