// The shop's pages and ways out: the package asked for on entry opens once, back leads to the
// main page and from there to the lobby; the gacha and resale pages come and go the same way.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/shop/ShopEntry.h"
#include "shop/scene/ShopManager.h"
#include "shop/scene/ShopSceneBuilder.h"
#include "tests/common/Finger.h"
#include "tests/shop/ShopKit.h"

namespace {

using platform::App;
using Page = brisora::ShopManager::ShopPageType;

class ShopManagerTest : public testkit::ShopKit {
 protected:
  // The shop with its scene switch recorded.
  App& Shop(int openPackageId) {
    App& app = Player(0, 0);
    App::Scope s(app);
    app.scenes().Register(kShopScene, [this](platform::Scene&) {
      brisora::ShopSceneBuilder::Build([this](std::string_view scene) { moves.emplace_back(scene); });
    });
    brisora::ShopManager::set_openPackageId(openPackageId);
    return app;
  }
  static Page PageType(App& app) {
    App::Scope s(app);
    return brisora::ShopManager::instance()->nowShopPageType;
  }
  std::vector<std::string> moves;
};

TEST_F(ShopManagerTest, AskedPackageOpensOnceThenBackGoesToMainAndThenToTheLobby) {
  App& app = Shop(800005);
  EnterShop(app);
  EXPECT_TRUE(Shown(app, "packageShopInfoPage"));
  EXPECT_EQ(TextOf(app, "packageShopInfoPage/titleText"), "Magical Package");
  EXPECT_EQ(PageType(app), Page::GACHA_INFO);
  {
    App::Scope s(app);
    EXPECT_EQ(brisora::ShopEntry::OpenPackageId(), 0) << "taken once";
  }
  EXPECT_EQ(QuestCount(brisora::QuestGoalType::ENTER_THE_SHOP), 1);
  testkit::Finger finger(h, app);
  ASSERT_TRUE(finger.Tap("backButton"));
  EXPECT_FALSE(Shown(app, "packageShopInfoPage"));
  EXPECT_EQ(PageType(app), Page::MAIN);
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
  for (const Case& c : {Case{"toGachaButton", "gachaInfoCanvas", Page::GACHA_INFO}, Case{"toResellButton", "resellCanvas", Page::RESELL}}) {
    SCOPED_TRACE(c.button);
    App& app = Shop(0);
    EnterShop(app);
    EXPECT_FALSE(Shown(app, "packageShopInfoPage")) << "nothing asked for";
    testkit::Finger finger(h, app);
    ASSERT_TRUE(finger.Tap(c.button));
    EXPECT_TRUE(Shown(app, c.page));
    EXPECT_FALSE(Shown(app, "mainCanvas"));
    EXPECT_EQ(PageType(app), c.type);
    ASSERT_TRUE(finger.Tap("backButton"));
    EXPECT_TRUE(Shown(app, "mainCanvas"));
    EXPECT_FALSE(Shown(app, c.page));
    EXPECT_TRUE(moves.empty());
  }
}

}  // namespace
