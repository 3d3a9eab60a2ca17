#include <gtest/gtest.h>

#include "tests/tower/screens/TowerScreensFixture.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/dialogs/UI_PopUp_MainGameStart.h"
#include "tower/core/popup/S_PopUpController.h"

namespace {

using namespace brisora;

class MainGameStartTest : public towertest::TowerScreensTest {
 protected:
  C_AssetData& assets() { return M_DataManager::Instance()->dbUser.assetData; }
  UI_PopUp_MainGameStart* popUp() { return app.FindObjectOfType<UI_PopUp_MainGameStart>(true); }
};

TEST_F(MainGameStartTest, ADoublePressSpendsOneHeart) {
  assets().SetAssetAmount(AssetType::Heart, 2);
  int starts = 0;
  ASSERT_TRUE(finger.Tap("btnTowerStart"));
  popUp()->startGame = [&] { ++starts; };
  platform::GameObject* start = finger.WaitFor("btnGameStart");
  ASSERT_TRUE(start);
  ASSERT_TRUE(finger.Tap(start));
  EXPECT_EQ(assets().Amount(AssetType::Heart), 1);
  ASSERT_TRUE(finger.Tap(start));  // again, before the game has loaded
  ASSERT_TRUE(h.RunUntil([&] { return starts > 0; }));
  for (int i = 0; i < 5; ++i) h.Step();
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(assets().Amount(AssetType::Heart), 1);
  EXPECT_FALSE(S_PopUpController::Instance()->IsNowOpen(UI_PopUp_MainGameStart::kBuyHeartId));
}

TEST_F(MainGameStartTest, NoHeartOpensBuyHeart) {
  assets().SetAssetAmount(AssetType::Heart, 0);
  int starts = 0;
  ASSERT_TRUE(finger.Tap("btnTowerStart"));
  popUp()->startGame = [&] { ++starts; };
  ASSERT_TRUE(finger.Tap("btnGameStart"));
  EXPECT_TRUE(S_PopUpController::Instance()->IsNowOpen(UI_PopUp_MainGameStart::kBuyHeartId));
  EXPECT_EQ(starts, 0);
  EXPECT_EQ(assets().Amount(AssetType::Heart), 0);
}

}  // namespace
