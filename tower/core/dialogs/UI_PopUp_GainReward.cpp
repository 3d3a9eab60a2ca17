/*
 * Runs the quest reward as a small state machine driven by repeated calls to OpenPopUp. The first
 * call shows nothing itself: it rolls and grants, and the callback of the last asset update opens
 * the gift show, which is handed a function that opens this dialog again. From then on a call sets
 * one isGained flag and shows that reward, and ClickOk makes the next call until all three flags
 * are set. The flags are not reset here, so one built dialog serves one reward.
 */
#include "tower/core/dialogs/UI_PopUp_GainReward.h"

#include <string>

#include "app/base/LanguageManager.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Random.h"
#include "tower/core/config/VarList.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/dialogs/UI_PopUp_OpenGiftShow.h"
#include "tower/core/loading/S_AssetGainShowController.h"
#include "tower/core/managers/M_GameManager.h"
#include "tower/core/popup/PopUpData.h"
#include "tower/core/widgets/TowerPopUpKit.h"

namespace brisora {

namespace {

namespace anim = platform::anim;
using K = UiKit;
using Kit = TowerPopUpKit;

constexpr platform::Color kBrand0Plate{0.85f, 0.93f, 0.8f};

std::string Translate(const char* key) { return LanguageManager::TranslateLanguage(key); }

}  // namespace

UI_PopUp_GainReward* UI_PopUp_GainReward::Build(platform::GameObject* canvas) {
  platform::GameObject* window = nullptr;
  auto* self = Kit::Make<UI_PopUp_GainReward>(canvas, kId, {860, 760}, "tower_gain_reward_title", &window);
  Kit::HideClose(window);  // the reward is taken through its own buttons
  self->itemBackImage = K::Picture("itemBackImage", window, {{320, 320}, {0, 90}}, Kit::kRowWhite);
  self->itemThumbnail = K::Picture("itemThumbnail", window, {{220, 220}, {0, 90}}, Kit::kAccent);
  self->rewardText = K::Text("rewardText", window, {{760, 80}, {0, -130}}, {.size = 44}, "");
  Kit::Bind(Kit::ActionButton("btnGainRewardOk", window, {{400, 140}, {0, -270}}, "tower_ok"), self,
            &UI_PopUp_GainReward::ClickOk);
  platform::ui::Image* flash = K::Picture("fadeImage", window, K::Box::Fill(), {1, 1, 1, 0});
  flash->gameObject()->SetActive(false);
  self->fadeImage = flash;
  return self;
}

int UI_PopUp_GainReward::Roll(int n) const { return roll ? roll(n) : platform::Random::Range(0, n); }

void UI_PopUp_GainReward::OpenPopUp(const SendData& sendData) {
  if (!isInitReward) {
    if (platform::ui::Image* flash = fadeImage.get()) flash->gameObject()->SetActive(false);
    DrawAndGrant();
    return;
  }
  if (!isGainedGemReward) {
    isGainedGemReward = true;
    Reveal(Kit::kRowWhite, S_AssetGainShowController::IconColor(AssetType::Gem),
           Translate("tower_reward_gem") + " +" + std::to_string(rewardGemAmount));
  } else if (!isGainedCoinReward) {
    isGainedCoinReward = true;
    Reveal(Kit::kRowWhite, S_AssetGainShowController::IconColor(AssetType::Coin),
           Translate("tower_reward_coin") + " +" + std::to_string(VarList::questDefaultCoinRewardAmount));
  } else if (isExistItemReward && !isGainedItemReward) {
    isGainedItemReward = true;
    M_DataManager* data = M_DataManager::Instance();
    // An id the catalogue does not know gives null here; the plate then falls back to white and
    // the text still shows the id.
    const C_ItemStaticInfo* item = data ? data->catalog.Item(rewardItemId) : nullptr;
    Reveal(item && item->brandType == BrandType::Brand0 ? kBrand0Plate : Kit::kRowWhite, Kit::kHeader,
           Translate("tower_reward_item") + " " + std::to_string(rewardItemId));
  }
  (void)sendData;
}

void UI_PopUp_GainReward::DrawAndGrant() {
  M_DataManager* data = M_DataManager::Instance();
  // Leaving before isInitReward is set means that the next opening tries the draw again.
  if (!data) return;
  C_DBUser& user = data->dbUser;
  const QuestRewardDraw::Roll draw = [this](int n) { return Roll(n); };
  rewardGemAmount = QuestRewardDraw::RollGems(draw);
  // The item is rolled while the first-mission mark is still as the quest left it; the mark is
  // written further down.
  const QuestRewardDraw::Item item = QuestRewardDraw::RollItem(user, data->itemStaticInfo(), draw);
  rewardItemId = item.itemId;
  isExistItemReward = item.itemId >= 0;
  isInitReward = true;
  // Without an item this step counts as done, so ClickOk leaves after two reveals, gems and coins;
  // with one there are three.
  isGainedItemReward = !isExistItemReward;
  if (item.firstMission)
    if (M_GameManager* game = M_GameManager::Instance()) game->isTurnRateUs = true;

  // The callback may run after the dialog is gone, so it holds a weak reference and then opens
  // nothing.
  auto openShow = [w = platform::Weak<UI_PopUp_GainReward>(this)] {
    if (!w) return;
    Kit::Open(UI_PopUp_OpenGiftShow::kId, SendData(OpenGiftShowData{[] { Kit::Open(kId); }}));
  };
  // Kept in a named local so that it lives to the end of the function and spans the updates below.
  const auto oneWrite = user.OneWrite();  // the reward and the first-mission mark together
  if (!user.isCompletedFirstMission) user.UpdateIsCompletedFirstMission();
  if (isExistItemReward) {
    user.inventory.UpdateInventory(rewardItemId, 1);
    if (C_AchievementData* collect = data->catalog.Achievement(AchievementKind::CollectFurniture))
      user.UpdateAchievement(AchievementKind::CollectFurniture, collect->NowProcessIndex(), collect->NowProcessValue() + 1);
  }
  user.assetData.UpdateAssetAmount(AssetType::Coin, VarList::questDefaultCoinRewardAmount, true);
  // openShow goes with the last update, after the item and the coins have been handed over.
  user.assetData.UpdateAssetAmount(AssetType::Gem, rewardGemAmount, true, openShow);
}

void UI_PopUp_GainReward::Reveal(platform::Color plate, platform::Color picture, const std::string& text) {
  Kit::Sfx(SFX::Reward);
  if (platform::ui::Image* back = itemBackImage.get()) back->set_color(plate);
  if (platform::ui::Image* thumb = itemThumbnail.get()) thumb->set_color(picture);
  if (platform::ui::Label* label = rewardText.get()) label->set_text(text);
  if (platform::ui::Image* flash = fadeImage.get()) {
    flash->gameObject()->SetActive(true);
    // A flash still fading from the previous reveal is stopped first, or it would pull the alpha
    // down while the new one starts at full white.
    anim::KillTweens(flash);
    flash->set_color({1, 1, 1, 1});
    anim::TweenFade(*flash, 0, 0.3f);
  }
  // Calls the base opening directly; this class's own OpenPopUp would step on to the next reward.
  UI_PopUp::OpenPopUp({});
}

void UI_PopUp_GainReward::ClickOk() {
  if (leaving_) return;
  if (isGainedGemReward && isGainedCoinReward && isGainedItemReward) {
    leaving_ = true;
    if (goLobby)
      goLobby();
    else if (M_GameManager* game = M_GameManager::Instance())
      game->ChangeScene(M_GameManager::kTowerLobbyScene);
    return;
  }
  if (platform::GameObject* window = popUpTrans.get()) {
    // The window is still open from the last reveal, so it is put back to its hidden scale before
    // the next opening.
    anim::KillTweens(&window->transform());
    window->transform().set_localScale(HiddenScale());
  }
  OpenPopUp({});
}

}  // namespace brisora
