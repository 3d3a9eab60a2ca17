/*
 * Draws one day of the attendance popup and pays its prize on a click. CheckAbleToGetReward works
 * out whether the day is open, while UpdateDailyReward also stores the day and prize that a later
 * click uses, so it must run before the cell is clicked. After paying, the cell reports through
 * onClaimed, and its owner records the claim.
 */
#include "lobby/rewards/DailyRewardPanel.h"

#include <algorithm>
#include <string>

#include "app/base/LanguageManager.h"
#include "app/widgets/UiKit.h"
#include "lobby/player/RewardIcon.h"
#include "lobby/rewards/RewardPayer.h"
#include "platform/core/GameObject.h"

namespace brisora {

bool DailyRewardPanel::CheckAbleToGetReward(int day, const DailyRewardState& local) {
  // Days count from 0, so a join count of 3 reaches days 0, 1 and 2.
  const bool reached = day < local.dailyJoinCount;
  // A reached day with no entry in the local list counts as unclaimed, and the size check keeps
  // the index in range.
  const bool claimed = reached && day < static_cast<int>(local.dailyRewardDatas.size()) &&
                       local.dailyRewardDatas[static_cast<size_t>(day)].isGotten;
  ableToGet = reached && !claimed;
  if (auto* button = btn.get()) button->set_interactable(ableToGet);
  if (platform::GameObject* mark = activeGetImgObj.get()) mark->SetActive(ableToGet);
  if (platform::GameObject* mark = getObj.get()) mark->SetActive(claimed);
  return ableToGet;
}

void DailyRewardPanel::UpdateDailyReward(int day, const DailyRewardState& local, const DailyRewardData& prize) {
  idx = day;
  dailyRewardData = prize;
  CheckAbleToGetReward(day, local);
  const std::optional<RewardIcon::Kind> kind = RewardIcon::KindOf(prize.rT);
  if (!kind) return;  // another kind changes neither look
  const bool item = *kind == RewardIcon::Kind::ITEM;
  // An item shows its picture without an amount.
  if (auto* value = valueText.get()) value->set_text(item ? std::string() : prize.rV);
  if (platform::ui::Image* image = rewardImage.get()) {
    RewardIcon::Show(image, *kind, RewardPayer::ToInt(prize.rV));
    // The bigger pictures of larger amounts.
    const float side = kIconSide + 14.0f * static_cast<float>(std::max(0, WealthPicture(prize)));
    // 500 crystals give picture 2 and a side 28 above kIconSide. Kinds without a wealth picture
    // return -1, which is raised to 0 so the icon keeps its basic size.
    image->rectTransform()->set_sizeDelta({side, side});
  }
}

void DailyRewardPanel::OnClickedGetReward() {
  if (!ableToGet) return;
  // Cleared before paying, so a second click pays nothing even before the owner has redrawn the
  // cell.
  ableToGet = false;
  RewardPayer::Pay(RewardPayer::KindOf(dailyRewardData.rT), RewardPayer::ToInt(dailyRewardData.rV));
  if (onClaimed) onClaimed(idx, dailyRewardData);
}

// Picks the size step by amount: 3000 coins give 0 and 3001 give 1; 200 crystals give 0, 201 to
// 499 give 1, and 500 or more give 2.
int DailyRewardPanel::WealthPicture(const DailyRewardData& prize) {
  const int n = RewardPayer::ToInt(prize.rV);
  switch (RewardPayer::KindOf(prize.rT)) {
    case RewardPayer::Kind::COIN: return n <= 3000 ? 0 : 1;
    case RewardPayer::Kind::CRYSTAL: return n <= 200 ? 0 : (n < 500 ? 1 : 2);
    default: return -1;
  }
}

DailyRewardPanel* DailyRewardPanel::Build(platform::GameObject* parent, int day) {
  using K = UiKit;
  constexpr int kPerRow = 5;
  // Five cells to a row, filled left to right and downwards: day 7 falls in column 2 of row 1, at
  // x = 0 and y = 130, and is labelled 8.
  const platform::Vector2 pos{-320.0f + 160.0f * static_cast<float>(day % kPerRow), 300.0f - 170.0f * static_cast<float>(day / kPerRow)};
  platform::ui::Button* button =
      K::Button("dailyRewardPanel" + std::to_string(day), parent, {{150, 160}, pos}, UiPalette::kPanelMist);
  platform::GameObject* go = button->gameObject();
  auto* cell = go->AddComponent<DailyRewardPanel>();
  cell->btn = button;
  button->onClick.Add(cell, [cell] { cell->OnClickedGetReward(); });
  K::Text("dayText", go, {{140, 40}, {0, 55}}, {.size = 26, .color = UiPalette::kInkBody}, std::to_string(day + 1));
  cell->rewardImage = K::Picture("rewardImage", go, {{kIconSide, kIconSide}, {0, 8}}, platform::Color::White());
  cell->valueText = K::Text("valueText", go, {{140, 44}, {0, -45}}, {.size = 30});
  cell->activeGetImgObj = K::Picture("activeGetImgObj", go, {{150, 14}, {0, -73}}, UiPalette::kSelectMark)->gameObject();
  cell->getObj = K::Picture("getObj", go, K::Box::Fill(), UiPalette::kDimCell)->gameObject();
  // Both marks stay off until CheckAbleToGetReward has read the player's state.
  cell->getObj->SetActive(false);
  cell->activeGetImgObj->SetActive(false);
  return cell;
}

}  // namespace brisora
