/*
 * Takes payments for room building and records what was built, working on the user record held by
 * the data manager. Pay starts one write per currency and settles when the last has answered, so
 * the outcome arrives through `done`; its return value only tells whether the payment was started.
 * RecordBuild and Advance are separate steps that Pay does not call.
 */
#include "tower/building/edit/RoomPurchase.h"

#include <memory>

#include "tower/core/config/VarList.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/dialogs/UI_PopUp_Assetless.h"
#include "tower/core/events/EventManager.h"
#include "tower/core/loading/S_AssetGainShowController.h"
#include "tower/core/loading/S_LoadingPanelController.h"
#include "tower/core/popup/S_PopUpController.h"

namespace brisora {

namespace {

void Announce(AssetType type) {
  if (EventManager* bus = EventManager::Instance()) bus->PostNotification(EVENT_TYPE::UPDATE_ASSET_AMOUNT, nullptr, type);
}

}  // namespace

C_DBUser* RoomPurchase::User() {
  M_DataManager* data = M_DataManager::Instance();
  return data ? &data->dbUser : nullptr;
}

std::optional<AssetType> RoomPurchase::Short(int coins, int gems) {
  const C_DBUser* user = User();
  // A missing user record is reported as a shortage of coins, so it is not mistaken for a
  // sufficient balance.
  if (!user) return AssetType::Coin;
  if (user->assetData.nowCoin < coins) return AssetType::Coin;
  if (user->assetData.nowGem < gems) return AssetType::Gem;
  return std::nullopt;
}

bool RoomPurchase::Pay(int coins, int gems, std::function<void(bool ok)> done) {
  C_DBUser* user = User();
  // Short's optional is tested for presence, so a lack of either currency stops here, before a
  // write starts and without `done` being called.
  if (!user || coins < 0 || gems < 0 || Short(coins, gems)) return false;
  struct Answers {
    int left = 0;
    bool coinOk = true, gemOk = true;
  };
  auto answers = std::make_shared<Answers>();
  // Each comparison adds 1: 100 coins and 5 gems wait for two answers, 100 coins alone for one.
  // The count is complete before the first Exchange, so an early answer cannot settle the payment
  // too soon.
  answers->left = (coins > 0) + (gems > 0);
  C_AssetData& assets = user->assetData;
  // both answered: a currency the document took is given back when the other was refused
  auto answered = [answers, coins, gems, &assets, done] {
    if (--answers->left > 0) return;
    const bool ok = answers->coinOk && answers->gemOk;
    // With 100 coins taken and 5 gems refused, the 100 coins go back and `done` hears false. The
    // amount is tested too because a currency that was not asked for keeps its flag at true.
    if (!ok && answers->coinOk && coins > 0) assets.UpdateAssetAmount(AssetType::Coin, coins, true);
    if (!ok && answers->gemOk && gems > 0) assets.UpdateAssetAmount(AssetType::Gem, gems, true);
    if (ok) {
      if (coins > 0) Announce(AssetType::Coin);
      if (gems > 0) Announce(AssetType::Gem);
    }
    if (done) done(ok);
  };
  // A free purchase starts no write, so no answer would come to call `done`; it is called here
  // instead.
  if (answers->left == 0) {
    if (done) done(true);
    return true;
  }
  if (coins > 0)
    assets.Exchange(AssetType::Coin, coins, AssetType::Coin, 0, [answers, answered](bool ok) {
      answers->coinOk = ok;
      answered();
    });
  if (gems > 0)
    assets.Exchange(AssetType::Gem, gems, AssetType::Gem, 0, [answers, answered](bool ok) {
      answers->gemOk = ok;
      answered();
    });
  return true;
}

bool RoomPurchase::RecordBuild(platform::Vector2 grid, bool isNewRoom, platform::Vector2 heartFrom) {
  C_DBUser* user = User();
  if (!user) return false;
  const bool first = isNewRoom && !user->alreadyCreatedGridData.Has(grid);
  if (first) {
    C_AssetData& assets = user->assetData;
    // Read before the refill, so the callback can work out the gain: 2 hearts before and 5 after
    // show 3, and a player whose count did not rise sees nothing.
    const int before = assets.nowHeart;
    assets.UpdateHeartImmediate(VarList::maxHeartCount());
    assets.UpdateCreatingHeartNow(false, [&assets, before, heartFrom] {
      const int gained = assets.nowHeart - before;
      if (gained < 1) return;
      if (S_AssetGainShowController* gain = S_AssetGainShowController::Instance())
        gain->CreateAssetGainShow(AssetType::Heart, heartFrom, gained);
      else
        Announce(AssetType::Heart);
    });
  }
  user->alreadyCreatedGridData.UpdateAlreadyCreatedGridData(grid);
  return first;
}

void RoomPurchase::Advance(AchievementKind kind, int add) {
  M_DataManager* data = M_DataManager::Instance();
  if (!data) return;
  const auto it = data->achievementList().find(kind);
  if (it == data->achievementList().end()) return;
  // The new value is the stored one plus `add`, with the step index passed on unchanged; a kind
  // missing from the list was already left alone above.
  data->dbUser.UpdateAchievement(kind, it->second.nowProcessIndex, it->second.nowProcessValue + add, [kind] {
    if (EventManager* bus = EventManager::Instance()) bus->PostNotification(EVENT_TYPE::UPDATE_ACHIEVEMENT_PROCESS, nullptr, kind);
  });
}

bool RoomPurchase::Online() {
  S_LoadingPanelController* loading = S_LoadingPanelController::Instance();
  // Without a loading controller there is nothing to test the network with, and the answer is
  // true.
  return !loading || loading->CheckInternet();
}

void RoomPurchase::Loading(bool on) {
  if (S_LoadingPanelController* loading = S_LoadingPanelController::Instance())
    on ? loading->ActiveLoadingPanel() : loading->InactiveLoadingPanel();
}

void RoomPurchase::OpenAssetless(AssetType type) {
  if (S_PopUpController* popUps = S_PopUpController::Instance())
    popUps->OpenPopUp(UI_PopUp_Assetless::kId, UI_PopUp::SendData(type));
}

}  // namespace brisora
