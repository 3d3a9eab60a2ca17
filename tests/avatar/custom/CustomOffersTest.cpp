/*
 * Drives the customisation scene with simulated taps and checks how hair parts are unlocked by
 * advertisements or coins and how hair colours are applied, saved and copied. Open boots an app,
 * signs a player in, stores the day's offers and only then loads the scene, so the offers are in
 * place when it is built. Tests then tap buttons and read the outcome from the player's data, the
 * rig or the shown objects. Singletons are looked up inside an App::Scope of the app under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ads/AdManager.h"
#include "avatar/custom/CharacterAdsPartButton.h"
#include "avatar/custom/CharacterCoinPartButton.h"
#include "avatar/custom/CustomCharacter.h"
#include "avatar/custom/CustomManager.h"
#include "avatar/custom/CustomSceneBuilder.h"
#include "avatar/items/CharacterSlots.h"
#include "avatar/rig/Character.h"
#include "avatar/rig/CharacterDirection.h"
#include "platform/ui/Slider.h"
#include "records/avatar/CharacterHairColorData.h"
#include "avatar/items/ItemAdsInventory.h"
#include "avatar/items/ItemInventory.h"
#include "online/player/User.h"
#include "platform/ads/SimAdMediation.h"
#include "platform/core/GameObject.h"
#include "tests/common/Finger.h"
#include "tests/kit/GameKit.h"

namespace testkit {
namespace {

using brisora::User;
using platform::ads::RewardedOutcome;

// Being priced for coins as well, it could appear in both lists, which lets a test check that an
// advertisement offer is kept out of the coin offers.
constexpr int kRarity3Hair = 120006;  // rarity 3, also priced 900 for coins
constexpr int kCoinHair = 120009;     // 600 coins

class CustomOffers : public GameKit {
 protected:
  static constexpr const char* kScene = "CustomUnderTest";

  // A signed-in player whose hair offers of today are `offers`, in the customisation scene on the
  // front hair.
  platform::App& Open(std::vector<int> offers = {}) {
    platform::App& app = Boot(true);
    SignIn(app);
    {
      platform::App::Scope s(app);
      // One entry per offer slot, with zero in the unused ones: Open({120006}) stores 120006
      // followed by zeros. Callers may pass at most kOfferCount codes, as the copy below relies on
      // that.
      std::vector<int> table(brisora::ItemAdsInventory::kOfferCount, 0);
      for (size_t i = 0; i < offers.size(); ++i) table[i] = offers[i];
      User::Instance()->itemAdsInventory->SaveAdsItem(table);
      app.scenes().Register(kScene, [](platform::Scene&) { brisora::CustomSceneBuilder::BuildCustomScene([](std::string_view) {}); });
      app.scenes().LoadScene(kScene);
    }
    // EXPECT and not ASSERT, because ASSERT needs a function returning void and Open returns the
    // app.
    EXPECT_TRUE(h.RunUntil([&] { return InScene(app, kScene); }, 120));
    h.Step(2);
    EXPECT_TRUE(Tap(app, "categoryButtonHAIR_FRONT"));
    return app;
  }
  static User& Player(platform::App& app) {
    platform::App::Scope s(app);
    return *User::Instance();
  }
  static int Owned(platform::App& app, int code) { return Player(app).itemInventory->GetItemCount(code); }
  static int Watched(platform::App& app, int code) { return Player(app).itemAdsInventory->GetAdsShowCount(code); }
  static bool Shown(platform::App& app, const char* name) {
    // A missing object and an inactive one both count as not shown.
    platform::GameObject* go = app.Find(name);
    return go && go->activeInHierarchy();
  }
  static bool VideoReady(platform::App& app) {
    platform::App::Scope s(app);
    for (const std::string& unit : brisora::AdManager::Instance()->rewardedAdUnitIds)
      if (platform::ads::SimAdMediation::Of(app).IsRewardedReady(unit)) return true;
    return false;
  }
  static bool AdDone(platform::App& app) {
    platform::App::Scope s(app);
    return !brisora::AdManager::Instance()->isStopAutoPlayAd;
  }
  // Asks for an advertisement for the first offer, which the service answers with `outcome`.
  void Watch(platform::App& app, RewardedOutcome outcome) {
    // Readiness is awaited first and the outcome is queued before the taps, so that it is in place
    // when the advertisement is requested. A failing ASSERT leaves only this helper, and the
    // calling test goes on.
    ASSERT_TRUE(h.RunUntil([&] { return VideoReady(app); }, 1200));
    platform::ads::SimAdMediation::Of(app).QueueRewardedOutcome(outcome);
    ASSERT_TRUE(Tap(app, "adsPartButton0"));
    ASSERT_TRUE(Tap(app, "btnYes"));
    ASSERT_TRUE(h.RunUntil([&] { return AdDone(app); }, 1200));
    h.Step(2);
  }
  // The shown coin offer of `code`, or null.
  static platform::GameObject* CoinOffer(platform::App& app, int code) {
    // Names are probed from 0 to 399 and gaps are skipped, so the numbering may have holes; an
    // offer numbered 400 or higher would not be found.
    for (int i = 0; i < 400; ++i) {
      platform::GameObject* go = app.Find(("coinPartButton" + std::to_string(i)).c_str());
      if (!go) continue;
      if (go->GetComponent<brisora::CharacterCoinPartButton>()->currenyItemData.itemCode == code) return go;
    }
    return nullptr;
  }
  static brisora::CharacterCody::Character& FrontRig(platform::App& app) {
    platform::App::Scope s(app);
    return *brisora::CustomManager::Instance()->CustomCharacter()->CharacterDirection()->FrontCharacter();
  }
  static float Slider(platform::App& app, const char* name) {
    return app.Find(name)->GetComponent<platform::ui::Slider>()->value();
  }
};

TEST(CustomOfferRules, AdvertisementsByRarityAndPricesForThisScene) {
  using A = brisora::CharacterAdsPartButton;
  // Rarities 1 and 2 need one advertisement, 3 and 4 need two, and 5 needs three.
  for (auto [rarity, ads] : {std::pair{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}}) EXPECT_EQ(A::AdsFor(rarity, 0), ads) << rarity;
  EXPECT_EQ(A::AdsFor(6, 7), 7) << "another rarity keeps what the button had";
  using C = brisora::CharacterCoinPartButton;
  // The pairs sit on both edges of the accepted range: 0 and 999900 are refused, while 1 and
  // 999899 are accepted.
  for (auto [price, sale] : {std::pair{0, false}, {1, true}, {999899, true}, {999900, false}}) EXPECT_EQ(C::ForSale(price), sale) << price;
}

// A rarity-3 item needs two finished advertisements; a failed one counts nothing.
TEST_F(CustomOffers, AnAdvertisementOfferUnlocksAfterItsRaritysCount) {
  platform::App& app = Open({kRarity3Hair});
  ASSERT_TRUE(Shown(app, "adsPartButton0")) << Dump(app);
  EXPECT_EQ(Text(app, "adsText"), "0/2");
  EXPECT_EQ(CoinOffer(app, kRarity3Hair), nullptr) << "not offered twice";
  Watch(app, RewardedOutcome::Completed);
  EXPECT_EQ(Text(app, "adsText"), "1/2");
  EXPECT_EQ(Watched(app, kRarity3Hair), 1);
  EXPECT_EQ(Owned(app, kRarity3Hair), 0);
  Watch(app, RewardedOutcome::Failed);
  EXPECT_EQ(Watched(app, kRarity3Hair), 1) << "a failed advertisement counts nothing";
  // The second finished advertisement of the two needed: the failed one left the count at 1, so
  // this one completes it, grants the item and brings the count back to 0.
  Watch(app, RewardedOutcome::Completed);
  EXPECT_EQ(Owned(app, kRarity3Hair), 1);
  EXPECT_EQ(Watched(app, kRarity3Hair), 0) << "the count is forgotten";
  EXPECT_FALSE(Shown(app, "adsPartButton0"));
}

// A coin offer spends its price once; too few coins change nothing.
TEST_F(CustomOffers, ACoinOfferSpendsThePriceAndUnlocksOnce) {
  platform::App& app = Open({});
  User& user = Player(app);
  // One coin short of the price of 600, so the refusal is tested right at its edge.
  user.userData.coin = 599;
  platform::GameObject* offer = CoinOffer(app, kCoinHair);
  ASSERT_NE(offer, nullptr) << Dump(app);
  ASSERT_TRUE(Finger(h, app).Tap(offer));
  ASSERT_TRUE(Tap(app, "btnYes"));
  EXPECT_TRUE(Shown(app, "WorldWorningPopUp"));
  EXPECT_EQ(user.userData.coin, 599);
  EXPECT_EQ(Owned(app, kCoinHair), 0);
  ASSERT_TRUE(Tap(app, "btnConfirm"));

  user.userData.coin = 600;
  ASSERT_TRUE(Finger(h, app).Tap(CoinOffer(app, kCoinHair)));
  ASSERT_TRUE(Tap(app, "btnYes"));
  EXPECT_EQ(user.userData.coin, 0) << "exactly the price";
  EXPECT_EQ(Owned(app, kCoinHair), 1);
  h.Step(2);
  EXPECT_EQ(CoinOffer(app, kCoinHair), nullptr) << "owned: no longer offered";
}

// A swatch dyes the shown hair with its palette colour and is marked as the hair's colour.
TEST_F(CustomOffers, ASwatchDyesTheShownHair) {
  platform::App& app = Open();
  ASSERT_TRUE(Shown(app, "hairColorButtonContainer"));
  ASSERT_TRUE(Tap(app, "hairColorButton3"));
  platform::Color want;
  {
    platform::App::Scope s(app);
    want = brisora::CharacterHairColorData::GetChracterHairColor(3);
  }
  EXPECT_EQ(FrontRig(app).Data().frontHairSkinColor.ToColor(), want);
  platform::GameObject* mark = app.Find("hairColorButton3")->FindChild("selectImage");
  EXPECT_TRUE(mark && mark->activeInHierarchy());
  EXPECT_FALSE(Shown(app, "paletteChoiceObject"));
  ASSERT_TRUE(Tap(app, "categoryButtonSKIN"));
  EXPECT_FALSE(Shown(app, "hairColorButtonContainer")) << "only with the hair";
}

// A colour mixed in the editor dyes the hair, matches no swatch and is saved with the slot.
TEST_F(CustomOffers, AMixedColourIsAppliedAndSavedWithTheSlot) {
  platform::App& app = Open();
  ASSERT_TRUE(Tap(app, "rgbPaletteButton"));
  ASSERT_TRUE(Shown(app, "customHairColorPopup"));
  ASSERT_TRUE(Tap(app, "rSlider"));  // the middle of the track
  // Read back instead of assumed, since the value depends on where the tap lands on the track.
  const float red = Slider(app, "rSlider");
  // The cast drops any fraction, so a slider value of 127.5 would be expected as the text 127.
  EXPECT_EQ(Text(app, "rText"), std::to_string(static_cast<int>(red)));
  const float green = Slider(app, "gSlider"), blue = Slider(app, "bSlider");
  ASSERT_TRUE(Tap(app, "btnApplyColor"));
  EXPECT_FALSE(Shown(app, "customHairColorPopup"));
  const brisora::CharacterColor applied = FrontRig(app).Data().frontHairSkinColor;
  // Slider values are divided by 255 to give channels from 0 to 1, and alpha is expected to be 1.
  EXPECT_EQ(applied, (brisora::CharacterColor{red / 255, green / 255, blue / 255, 1}));
  EXPECT_TRUE(Shown(app, "paletteChoiceObject")) << "no swatch has this colour";
  ASSERT_TRUE(Tap(app, "saveButton"));
  ASSERT_TRUE(Tap(app, "leftButton"));
  // The colour is now read from the player's current slot, after saving and tapping leftButton,
  // and not from the rig in the scene.
  platform::App::Scope s(app);
  EXPECT_EQ(User::Instance()->characterSlots->CurrentCharacterData().frontHairSkinColor, applied);
}

// A colour copied in the front hair's popup pastes into the back hair's.
TEST_F(CustomOffers, CopiedColourPastesIntoTheOtherHair) {
  platform::App& app = Open();
  ASSERT_TRUE(Tap(app, "rgbPaletteButton"));
  ASSERT_TRUE(Tap(app, "rSlider"));
  const float red = Slider(app, "rSlider");
  ASSERT_TRUE(Tap(app, "btnCopyColor"));
  // Closed without applying, so the colour can reach the other popup only through the copy.
  ASSERT_TRUE(Tap(app, "btnCloseHairColor"));
  ASSERT_TRUE(Tap(app, "categoryButtonHAIR_BACK"));
  ASSERT_TRUE(Tap(app, "rgbPaletteButton"));
  // If both hairs already had the same red, the comparison after pasting would prove nothing.
  EXPECT_NE(Slider(app, "rSlider"), red) << "the back hair's own colour first";
  ASSERT_TRUE(Tap(app, "btnPasteColor"));
  EXPECT_EQ(Slider(app, "rSlider"), red);
  ASSERT_TRUE(Tap(app, "btnApplyColor"));
  EXPECT_FLOAT_EQ(FrontRig(app).Data().backHairSkinColor.r, red / 255);
}

}  // namespace
}  // namespace testkit
