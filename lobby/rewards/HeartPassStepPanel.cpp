/*
 * Draws one heart pass step and handles its claim. InitPanel copies the step's data and hooks up
 * the button, and UpdatePanel then derives the bar and the look from the hearts and the claimed
 * list. The look decides whether a tap counts: only CLEAR lets OnClickedReceiveReward pay, record
 * the claim and notify the manager. InitPanel must run before UpdatePanel, which finds its step
 * through data.idx.
 */
#include "lobby/rewards/HeartPassStepPanel.h"

#include <string>

#include "app/widgets/UiKit.h"
#include "avatar/catalog/SubPartsLoader.h"
#include "lobby/player/LobbySound.h"
#include "lobby/player/RewardIcon.h"
#include "lobby/rewards/HeartPassDataLoader.h"
#include "lobby/rewards/RewardPayer.h"
#include "platform/core/GameObject.h"

namespace brisora {

namespace {
// Full width of the bar, used for both the background and the fill.
constexpr float kBarWidth = 220;
RewardIcon::Kind IconKind(RewardType t) {
  switch (t) {
    case RewardType::CRYSTAL: return RewardIcon::Kind::CRYSTAL;
    case RewardType::COIN: return RewardIcon::Kind::COIN;
    case RewardType::ITEM: return RewardIcon::Kind::ITEM;
    case RewardType::EMBLEM: return RewardIcon::Kind::EMBLEM;
  }
  return RewardIcon::Kind::ITEM;
}
}  // namespace

// Call once per panel, since it adds a click handler.
void HeartPassStepPanel::InitPanel(const HeartPassSetting& setting, int step) {
  data = setting.heartPassDatas[static_cast<size_t>(step)];
  if (auto* goal = textGoal.get()) goal->set_text(std::to_string(data.goalHeart));
  // Only currencies show their value as text; for an item or emblem the number is a code, so the
  // label stays empty.
  const bool amount = data.rewardType == RewardType::CRYSTAL || data.rewardType == RewardType::COIN;
  if (auto* value = rewardValue.get()) value->set_text(amount ? data.rewardValue : std::string());
  RewardIcon::Show(rewardImage.get(), IconKind(data.rewardType), RewardPayer::ToInt(data.rewardValue));
  if (auto* button = rewardButton.get()) button->onClick.Add(this, [this] { OnClickedReceiveReward(); });
}

void HeartPassStepPanel::UpdatePanel(const HeartPassSetting& setting, int hearts) {
  const int i = data.idx;
  fill_ = HeartPassDataLoader::Fill(setting, i, hearts);
  // True for every unreached step except the first, not just for the one the bar is currently
  // filling.
  processingBar = i > 0 && hearts < data.goalHeart;
  if (auto* bar = progressBar.get()) bar->set_sizeDelta({kBarWidth * fill_, bar->sizeDelta().y});
  UpdateHeartPanel(HeartPassDataLoader::Look(setting, i, hearts, HeartPassDataLoader::CheckReceiveReward(data)));
}

// An unreached and a claimed step are both dimmed with the button off; the check mark alone tells
// them apart.
void HeartPassStepPanel::UpdateHeartPanel(ResultType result) {
  look = result;
  if (auto* button = rewardButton.get()) button->set_interactable(result == ResultType::CLEAR);
  if (platform::GameObject* check = checkIcon.get()) check->SetActive(result == ResultType::RECEIVE);
  if (platform::GameObject* dim = blackPanel.get()) dim->SetActive(result != ResultType::CLEAR);
}

// The look is tested here as well as through the button's interactable state, so a second call
// after a claim does nothing. The claim is recorded before onClaimed runs, so listeners already
// find it in the user's list.
void HeartPassStepPanel::OnClickedReceiveReward() {
  if (look != ResultType::CLEAR) return;
  LobbySound::Click();
  look = ResultType::RECEIVE;  // once per press, whatever the payment does
  Pay();
  HeartPassDataLoader::ReceiveReward(data);
  UpdateHeartPanel(ResultType::RECEIVE);
  if (onClaimed) onClaimed();
}

// Emblems are saved through SubPartsLoader, as RewardPayer has no kind for them.
void HeartPassStepPanel::Pay() const {
  const int v = RewardPayer::ToInt(data.rewardValue);
  switch (data.rewardType) {
    case RewardType::CRYSTAL: RewardPayer::Pay(RewardPayer::Kind::CRYSTAL, v); break;
    case RewardType::COIN: RewardPayer::Pay(RewardPayer::Kind::COIN, v); break;
    case RewardType::ITEM: RewardPayer::Pay(RewardPayer::Kind::ITEM, v); break;
    case RewardType::EMBLEM: SubPartsLoader::Instance().SaveEmblemParts(v); break;
  }
}

HeartPassStepPanel* HeartPassStepPanel::Build(platform::GameObject* parent, int step) {
  using K = UiKit;
  const std::string n = std::to_string(step);
  // The x position is the panel's centre: step 2 sits at 260 * 2.5 = 650 and covers 520 to 780.
  platform::GameObject* go = K::Rect("heartPassStep" + n, parent,
                                     K::Box::Pinned({0, 0.5f}, {kWidth, 300}, {kWidth * (static_cast<float>(step) + 0.5f), 0}));
  auto* panel = go->AddComponent<HeartPassStepPanel>();
  K::Picture("barBack", go, {{kBarWidth, 24}, {0, 110}}, UiPalette::kPanelMist);
  panel->progressBar = K::Picture("progressBar", go, K::Box::Pinned({0, 0.5f}, {0, 24}, {20, 110}), UiPalette::kWarning)
                           ->gameObject()->GetComponent<platform::ui::RectTransform>();
  // The left pivot lets the fill grow to the right from x 20, which is the margin of a 220 bar
  // centred in a 260 panel.
  panel->progressBar->set_pivot({0, 0.5f});
  panel->textGoal = K::Text("textGoal", go, {{200, 50}, {0, 60}}, {.size = 32});
  platform::ui::Button* reward = K::Button("heartPassReward" + n, go, {{200, 150}, {0, -60}}, UiPalette::kButton);
  panel->rewardButton = reward;
  panel->rewardImage = K::Picture("rewardImage", reward->gameObject(), {{84, 84}, {0, 18}}, platform::Color::White());
  panel->rewardValue = K::Text("rewardValue", reward->gameObject(), {{190, 44}, {0, -50}}, {.size = 30});
  panel->blackPanel = K::Picture("blackPanel", reward->gameObject(), K::Box::Fill(), UiPalette::kDimCell)->gameObject();
  panel->checkIcon = K::Text("checkIcon", reward->gameObject(), K::Box::Fill(), {.size = 60, .color = UiPalette::kSoundOn}, "V")
                         ->gameObject();
  return panel;
}

}  // namespace brisora
