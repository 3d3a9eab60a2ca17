// The gacha page: the free draws of the day by advertisement, the paged item list, and a draw
// for crystals through the confirmation.

#include <gtest/gtest.h>

#include "avatar/items/CharacterSlots.h"
#include "online/player/User.h"
#include "online/stores/GachaBoxContainer.h"
#include "platform/ads/SimAdMediation.h"
#include "platform/ui/Button.h"
#include "shop/gacha/GachaItemProbabilityIcon.h"
#include "shop/gacha/GachaShopItemPreview.h"
#include "platform/ui/RectTransform.h"
#include "shop/gacha/GachaItemIcon.h"
#include "shop/gachapage/CategoryGachaPage.h"
#include "shop/gachapage/ItemIconAutoScroll.h"
#include "shop/gachapage/ItemPageUI.h"
#include "platform/render/Renderer.h"
#include "tests/common/Finger.h"
#include "tests/common/ScreenPicture.h"
#include "tests/common/TempDir.h"
#include "tests/shop/ShopKit.h"

namespace {

using platform::App;

// Reaches the gacha page through the main page's button, as a player would. Coins start at 0
// because the draws here cost crystals or a video. A test that needs its own box rows goes through
// the same steps by hand, so that it can set them before the shop opens.
class GachaPageTest : public testkit::ShopKit {
 protected:
  App& GachaPage(int crystals) {
    App& app = Player(0, crystals);
    EnterShop(app);
    // EXPECT and not ASSERT: the ASSERT macros return from the function without a value, which a
    // helper returning App& cannot do.
    EXPECT_TRUE(TapMain(app, "toGachaButton"));
    return app;
  }
  // Reads interactable rather than visibility, since a button that is switched off can still be on
  // the screen.
  static bool AdsButtonOn(App& app) {
    App::Scope s(app);
    return app.Find("adsGachaButton")->GetComponent<platform::ui::Button>()->interactable();
  }
  static int DrawsToday(App& app) {
    App::Scope s(app);
    return brisora::User::Instance()->userData.userShopData.dailyRandomCount;
  }
};

// With 0 crystals nothing but the video can pay for these draws.
TEST_F(GachaPageTest, AdvertisementGachaGivesTwoFreeDrawsADay) {
  App& app = GachaPage(0);
  platform::ads::SimAdMediation& ads = platform::ads::SimAdMediation::Of(app);
  ads.SetLoadSeconds(0.1);
  testkit::Finger finger(h, app);
  // In spite of its name the label counts draws used, not draws left: 0 / 2 at the start, 2 / 2
  // after the second.
  EXPECT_EQ(TextOf(app, "leftCountText"), "0 / 2");
  for (int draw = 1; draw <= 2; ++draw) {
    h.StepSeconds(1);
    ads.QueueRewardedOutcome(platform::ads::RewardedOutcome::Completed);
    ASSERT_TRUE(finger.Tap("adsGachaButton"));
    // The draw is counted some steps after the press, when the video has paid out; the box screen
    // is pressed after that.
    ASSERT_TRUE(Until(app, [&] { return DrawsToday(app) == draw; }, 1200)) << draw;
    ASSERT_TRUE(finger.Tap("openButton"));
    // Ok closes the box screen, so the advertisement button can be pressed again in the next
    // round.
    ASSERT_TRUE(finger.Tap("okButton"));
    EXPECT_EQ(TextOf(app, "leftCountText"), std::to_string(draw) + " / 2");
  }
  EXPECT_FALSE(AdsButtonOn(app));
  EXPECT_EQ(Crystals(app), 0) << "free";
  EXPECT_EQ(StoredUserChild(app, "userShopData/dailyRandomCount").get<int>(), 2);
}

TEST_F(GachaPageTest, ThirteenCodesBySixGiveThreePagesThatWrap) {
  App& app = Player(0, 0);
  {
    App::Scope s(app);
    std::vector<brisora::GachaBoxData> rows;
    // Thirteen distinct codes, 120001 to 120013, in one box. At six to a page that is 6 + 6 + 1,
    // so the page count has to round up to 3 and the last page holds a single icon.
    for (int i = 1; i <= 13; ++i) rows.push_back({800002, 120000 + i});
    // The rows are replaced before the shop is entered, so the page is filled from them.
    brisora::GachaBoxContainer::Init(std::move(rows));
  }
  EnterShop(app);
  testkit::Finger finger(h, app);
  ASSERT_TRUE(TapMain(app, "toGachaButton"));
  ASSERT_TRUE(finger.Tap("GachaList800002"));
  EXPECT_EQ(TextOf(app, "pageText"), "1/3");
  // Back from page 1 wraps round to the last page.
  ASSERT_TRUE(finger.Tap("prePageButton"));
  EXPECT_EQ(TextOf(app, "pageText"), "3/3");
  EXPECT_TRUE(Shown(app, "PageIcon0"));
  // The page before showed six icons, so those not needed on page 3 must be switched off, not left
  // with old items.
  EXPECT_FALSE(Shown(app, "itemPageUI/PageIcon1")) << "page 3 shows one icon";
  ASSERT_TRUE(finger.Tap("nextPageButton"));
  EXPECT_EQ(TextOf(app, "pageText"), "1/3");
}

TEST_F(GachaPageTest, OneDrawPaysItsPriceAfterYes) {
  struct Case {
    int crystals;
    int after;
  };
  // The price is 30: the exact sum pays and leaves 0, one crystal less is refused.
  for (const Case& c : {Case{30, 0}, Case{29, 29}}) {
    SCOPED_TRACE(c.crystals);
    App& app = GachaPage(c.crystals);
    testkit::Finger finger(h, app);
    ASSERT_TRUE(finger.Tap("Gacha800002x1"));
    // Too few crystals bring the warning at the press itself, so there is a confirmation to answer
    // in the paid case alone. An after of 0 marks that case.
    if (c.after == 0) {
      ASSERT_TRUE(ChooseLeft(app));
    }
    EXPECT_EQ(Crystals(app), c.after);
    EXPECT_EQ(WarningShown(app), c.after != 0);
    EXPECT_EQ(EventsNamed(app, "result_randombox").size(), c.after == 0 ? 1u : 0u);
  }
}

}  // namespace

namespace {

// The information page of a gacha product, opened from its row on the gacha page.
class GachaInfoPageTest : public testkit::ShopKit {
 protected:
  static constexpr const char* kEntry = "gachaShopInfoPage/contentsScroll/contents/ProbabilityIcon";
  // Two pages are entered on the way, which is why the page-entry quest already stands at 2 when a
  // test begins to check.
  App& InfoPage(int crystals) {
    App& app = Player(0, crystals);
    EnterShop(app);
    testkit::Finger finger(h, app);
    EXPECT_TRUE(TapMain(app, "toGachaButton"));
    EXPECT_TRUE(finger.Tap("GachaInfo800002"));
    return app;
  }
  // Builds the path of an entry: Entry(0, "/probabilityText") ends in
  // ProbabilityIcon0/probabilityText.
  static std::string Entry(int i, const char* child = "") { return kEntry + std::to_string(i) + child; }
};

TEST_F(GachaInfoPageTest, ShowsTheContentsWithTheShareOfTheDraw) {
  App& app = InfoPage(0);
  EXPECT_TRUE(Shown(app, "gachaShopInfoPage"));
  EXPECT_EQ(TextOf(app, "gachaShopInfoPage/gacha1Button/priceText"), "30");
  // Ten single draws would cost 300, so this has to be the ten-draw's own price and not ten times
  // the single one.
  EXPECT_EQ(TextOf(app, "gachaShopInfoPage/gacha10Button/priceText"), "270");
  for (int i = 0; i < 6; ++i) EXPECT_EQ(TextOf(app, Entry(i, "/probabilityText")), "16.66667%") << i;  // 6 codes, one each
  EXPECT_FALSE(Shown(app, Entry(6))) << "a box of 6 rows fills 6 entries";
  EXPECT_EQ(QuestCount(brisora::QuestGoalType::ENTER_GACHABOX_INFO), 2) << "the gacha page, then the information page";
  EXPECT_EQ(EventsNamed(app, "shop_gachabox_start").size(), 1u);
  testkit::Finger finger(h, app);
  ASSERT_TRUE(finger.Tap("backButton"));
  EXPECT_FALSE(Shown(app, "gachaShopInfoPage"));
  EXPECT_TRUE(Shown(app, "mainCanvas"));
}

TEST_F(GachaInfoPageTest, ADrawPaysOnceAfterYesAndHighlightsWhatWasNew) {
  // 45 pays for one draw at 30 and leaves 15, too few for a second, so one run covers both the
  // paid and the refused draw.
  App& app = InfoPage(45);
  testkit::Finger finger(h, app);
  ASSERT_TRUE(finger.Tap("gacha1Button"));
  ASSERT_TRUE(finger.Tap("btnYes"));
  EXPECT_EQ(Crystals(app), 15);
  EXPECT_EQ(EventsNamed(app, "result_gachabox").size(), 1u);
  ASSERT_TRUE(finger.Tap("openButton"));
  ASSERT_TRUE(finger.Tap("okButton"));
  // The drawn code is the only one owned: its entry sparkles under the dimmer, then all ends.
  int drawn = -1;
  // Which code comes out is not fixed, so the test works it out from what the player now owns. An
  // entry without item data is passed over.
  for (int i = 0; i < 6; ++i) {
    App::Scope s(app);
    auto* entry = FindIn(app, Entry(i))->GetComponent<brisora::GachaItemProbabilityIcon>();
    if (entry->itemData && Owned(app, entry->itemData->itemCode) == 1) drawn = i;
  }
  // Stops here if no entry matched; otherwise the checks below would look for an entry numbered
  // -1.
  ASSERT_GE(drawn, 0);
  EXPECT_TRUE(Shown(app, "gachaShopInfoPage/deam"));
  // The sparkle starts some steps after the screen closes. The other entries are checked right
  // then, while the drawn one is lit.
  ASSERT_TRUE(Until(app, [&] { return Shown(app, Entry(drawn, "/particles")); }, 60));
  for (int i = 0; i < 6; ++i)
    if (i != drawn) {
      EXPECT_FALSE(Shown(app, Entry(i, "/particles"))) << i;
    }
  // The dimmer goes last, so the particles must be off by then and the draw button can be pressed
  // again.
  ASSERT_TRUE(Until(app, [&] { return !Shown(app, "gachaShopInfoPage/deam"); }, 200));
  EXPECT_FALSE(Shown(app, Entry(drawn, "/particles")));
  ASSERT_TRUE(finger.Tap("gacha1Button"));
  // The confirmation opens on this page even when the crystals fall short, and the warning follows
  // yes. On the gacha page the warning comes at the press.
  ASSERT_TRUE(finger.Tap("btnYes"));
  EXPECT_EQ(Crystals(app), 15) << "15 do not reach 30";
  EXPECT_TRUE(WarningShown(app));
  // Still the one event of the paid draw: a refused draw logs no result.
  EXPECT_EQ(EventsNamed(app, "result_gachabox").size(), 1u);
}

TEST_F(GachaInfoPageTest, TappingAnEntryTriesItOnWithoutChangingTheSlot) {
  App& app = InfoPage(0);
  brisora::CharacterData before;
  {
    App::Scope s(app);
    // Taken before the tap and compared as JSON at the end, so a change to a written field of the
    // slot would show.
    before = brisora::User::Instance()->characterSlots->CurrentCharacterData();
  }
  testkit::Finger finger(h, app);
  ASSERT_TRUE(finger.Tap("ShopCanvas/" + Entry(0, "/gachaItemIcon")));
  EXPECT_TRUE(Shown(app, "gachaShopInfoPage/gachaShopItemPreview"));
  App::Scope s(app);
  auto* preview = FindIn(app, "gachaShopInfoPage/gachaShopItemPreview")->GetComponent<brisora::GachaShopItemPreview>();
  ASSERT_TRUE(preview->previewData);
  // The first entry is the front hair 120010, and the preview's own data must carry it in that
  // part.
  EXPECT_EQ(preview->previewData->GetItemCodeData(brisora::CharacterPartType::HAIR_FRONT, false), 120010);
  // The preview picture is made some steps after the tap, so it is awaited.
  EXPECT_TRUE(Until(app, [&] { return preview->previewImage->texture() != nullptr; }, 30)) << "pictured";
  EXPECT_EQ(platform::data::JsonWrite(brisora::User::Instance()->characterSlots->CurrentCharacterData()),
            platform::data::JsonWrite(before));
}

}  // namespace

namespace {

// The strip along a box row: the box's codes drift leftwards in order, and past the left edge an
// icon makes way for the next code coming in on the right, so the codes cycle.
TEST_F(GachaPageTest, ItemStripCyclesTheBoxCodesFromRightToLeft) {
  App& app = Player(0, 0, {}, true, {}, true);
  EnterShop(app);
  ASSERT_TRUE(TapMain(app, "toGachaButton"));
  App::Scope s(app);
  auto* strip = FindIn(app, "Gacha800002/itemIconAutoScroll")->GetComponent<brisora::ItemIconAutoScroll>();
  auto* box = FindIn(app, "Gacha800002")->GetComponent<brisora::CategoryGachaPage>();
  const std::vector<int>& codes = box->productItems;
  // With a single code a cycling strip would look the same as one that repeats, and the test would
  // prove nothing.
  ASSERT_GT(codes.size(), 1u);
  // An icon without an item reads as code 0 instead of dereferencing null.
  const auto codeOf = [](brisora::GachaItemIcon* icon) { return icon->GetItemData() ? icon->GetItemData()->itemCode : 0; };
  const auto xOf = [](brisora::GachaItemIcon* icon) {
    return icon->gameObject()->GetComponent<platform::ui::RectTransform>()->anchoredPosition().x;
  };
  const size_t shown = static_cast<size_t>(strip->displayIconCount);
  ASSERT_EQ(strip->activeIconList.size(), shown);
  // The strip may show more icons than the box has codes, so the index wraps: with 6 codes, icon 6
  // shows codes[0] again.
  for (size_t i = 0; i < shown; ++i) EXPECT_EQ(codeOf(strip->activeIconList[i]), codes[i % codes.size()]) << i;
  brisora::GachaItemIcon* first = strip->activeIconList[0];
  brisora::GachaItemIcon* second = strip->activeIconList[1];
  const float before = xOf(second);
  EXPECT_LT(xOf(first), before);
  // Either sign will do that the first icon has left: it is switched off, or it no longer heads
  // the list.
  ASSERT_TRUE(Until(app, [&] { return !first->gameObject()->activeSelf() || first != strip->activeIconList[0]; }, 3000));
  EXPECT_EQ(strip->activeIconList.size(), shown) << "one left, one came in";
  brisora::GachaItemIcon* newest = strip->activeIconList.back();
  // The strip goes on where it stopped. With 8 icons over 6 codes, say, the newcomer would show
  // codes[8 % 6], which is codes[2].
  EXPECT_EQ(codeOf(newest), codes[shown % codes.size()]) << "the next code after the first shown";
  // The newcomer starts at inPos and may have drifted since, so one scrollSpeed is allowed, plus
  // 0.01 for float rounding.
  EXPECT_NEAR(xOf(newest), strip->inPos.x, strip->scrollSpeed + 0.01f);
  // The list runs from left to right, so the second icon now heads it.
  EXPECT_EQ(strip->activeIconList[0], second);
  EXPECT_LT(xOf(second), before) << "drifted left";
  const testkit::TempDir dir;
  testkit::ScreenPicture shot;
  // The checks above are about objects and positions; the picture shows that the icons also reach
  // the screen.
  ASSERT_TRUE(testkit::ScreenPicture::Take(platform::render::Renderer::Of(app), dir.Picture("gacha-strip.png", "BRISORA_GACHA_STRIP_PNG"), shot));
  platform::Vector3 corners[4];
  strip->gameObject()->GetComponent<platform::ui::RectTransform>()->GetWorldCorners(corners);
  // Corners 0 and 2 lie opposite each other, so their mean is the middle of the strip.
  const platform::Vector2 row{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  EXPECT_TRUE(shot.HasMarks(row, {900, 50})) << "the strip's icons are drawn";
}

}  // namespace
