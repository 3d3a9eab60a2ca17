// The gacha page: the free draws of the day by advertisement, the paged item list, and a draw
// for crystals through the confirmation.

#include <gtest/gtest.h>

#include "online/player/User.h"
#include "platform/ads/SimAdMediation.h"
#include "platform/ui/Button.h"
#include "shop/gachapage/ItemPageUI.h"
#include "tests/common/Finger.h"
#include "tests/shop/ShopKit.h"

namespace {

using platform::App;

class GachaPageTest : public testkit::ShopKit {
 protected:
  App& GachaPage(int crystals) {
    App& app = Player(0, crystals);
    EnterShop(app);
    EXPECT_TRUE(testkit::Finger(h, app).Tap("toGachaButton"));
    return app;
  }
  static bool AdsButtonOn(App& app) {
    App::Scope s(app);
    return app.Find("adsGachaButton")->GetComponent<platform::ui::Button>()->interactable();
  }
  static int DrawsToday(App& app) {
    App::Scope s(app);
    return brisora::User::Instance()->userData.userShopData.dailyRandomCount;
  }
};

TEST_F(GachaPageTest, AdvertisementGachaGivesTwoFreeDrawsADay) {
  App& app = GachaPage(0);
  platform::ads::SimAdMediation& ads = platform::ads::SimAdMediation::Of(app);
  ads.SetLoadSeconds(0.1);
  testkit::Finger finger(h, app);
  EXPECT_EQ(TextOf(app, "leftCountText"), "0 / 2");
  for (int draw = 1; draw <= 2; ++draw) {
    h.StepSeconds(1);
    ads.QueueRewardedOutcome(platform::ads::RewardedOutcome::Completed);
    ASSERT_TRUE(finger.Tap("adsGachaButton"));
    ASSERT_TRUE(Until(app, [&] { return DrawsToday(app) == draw; }, 1200)) << draw;
    ASSERT_TRUE(finger.Tap("openButton"));
    ASSERT_TRUE(finger.Tap("okButton"));
    EXPECT_EQ(TextOf(app, "leftCountText"), std::to_string(draw) + " / 2");
  }
  EXPECT_FALSE(AdsButtonOn(app));
  EXPECT_EQ(Crystals(app), 0) << "free";
  EXPECT_EQ(StoredUserChild(app, "userShopData/dailyRandomCount").get<int>(), 2);
}

TEST_F(GachaPageTest, ThirteenCodesBySixGiveThreePagesThatWrap) {
  App& app = GachaPage(0);
  brisora::ItemPageUI* list = nullptr;
  {
    App::Scope s(app);
    list = app.Find("gachaInfoCanvas")->FindChild("itemPageUI")->GetComponent<brisora::ItemPageUI>();
    list->gameObject()->SetActive(true);
    std::vector<int> codes;
    for (int i = 1; i <= 13; ++i) codes.push_back(120000 + i);
    list->SetItemData(codes);
  }
  testkit::Finger finger(h, app);
  EXPECT_EQ(TextOf(app, "pageText"), "1/3");
  ASSERT_TRUE(finger.Tap("prePageButton"));
  EXPECT_EQ(TextOf(app, "pageText"), "3/3");
  EXPECT_TRUE(Shown(app, "PageIcon0"));
  EXPECT_FALSE(Shown(app, "itemPageUI/PageIcon1")) << "page 3 shows one icon";
  ASSERT_TRUE(finger.Tap("nextPageButton"));
  EXPECT_EQ(TextOf(app, "pageText"), "1/3");
}

TEST_F(GachaPageTest, OneDrawPaysItsPriceAfterYes) {
  struct Case {
    int crystals;
    int after;
  };
  for (const Case& c : {Case{30, 0}, Case{29, 29}}) {
    SCOPED_TRACE(c.crystals);
    App& app = GachaPage(c.crystals);
    testkit::Finger finger(h, app);
    ASSERT_TRUE(finger.Tap("Gacha800002x1"));
    if (c.after == 0) ASSERT_TRUE(ChooseLeft(app));
    EXPECT_EQ(Crystals(app), c.after);
    EXPECT_EQ(WarningShown(app), c.after != 0);
    EXPECT_EQ(EventsNamed(app, "result_randombox").size(), c.after == 0 ? 1u : 0u);
  }
}

}  // namespace
