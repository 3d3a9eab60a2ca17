/*
 * Builds and drives one row of the quest list. SetQuest is the way in: it copies the quest into
 * the row, hides the row or fills its texts, and sends the progress count through SetProgressBar
 * to the claim and video buttons. Clicks lead back out, a claim to the quest manager and a video
 * to the ad manager. The drawing and reward helpers read the stored copy without checking it, so a
 * quest must have been set before they run.
 */
#include "lobby/quests/QuestProgressUI.h"

#include <string>

#include "app/ads/AdManager.h"
#include "app/analytics/AnalyticsManager.h"
#include "app/base/LanguageManager.h"
#include "app/display/UIManager.h"
#include "app/sound/SoundManager.h"
#include "app/widgets/UiKit.h"
#include "lobby/quests/QuestInfoContainer.h"
#include "lobby/quests/QuestManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

namespace {

using K = UiKit;
constexpr platform::Color kFaded{1, 1, 1, 0.5f};
constexpr platform::Color kPlain{1, 1, 1, 1};
constexpr platform::Color kCrystal{0.45f, 0.7f, 1.0f};
constexpr platform::Color kCoin{1.0f, 0.8f, 0.25f};

// A line is finished once its current step lies past the last one. With a maximum of 3, subIndex 4
// gives 3 >= 3 and is finished, while subIndex 3 gives 2 and is not. A missing list, or a line
// without an entry in it, counts as unfinished.
bool LineFinished(const std::optional<std::vector<QuestProgressData>>& lines, int mainIndex) {
  if (!lines) return false;
  for (const QuestProgressData& line : *lines)
    if (line.mainIndex == mainIndex) return line.subIndex - 1 >= QuestInfoContainer::GetMaxSubIndex(mainIndex);
  return false;
}

// A state tint over the graphic's own colour (a label keeps its ink).
void Tint(platform::ui::Graphic* g, platform::Color c) {
  if (g) g->set_stateTint(c);
}

}  // namespace

QuestProgressUI* QuestProgressUI::Build(platform::GameObject* list, const char* name) {
  platform::GameObject* row = K::Image(name, list, {{900, 130}}, UiPalette::kPanelPaper)->gameObject();
  auto* ui = row->AddComponent<QuestProgressUI>();
  const K::TextLook left{.size = 34, .color = UiPalette::kInkTitle, .align = platform::ui::TextAnchor::MiddleLeft};
  ui->titleText = K::Text("titleText", row, {{520, 44}, {-150, 38}}, left);
  ui->scriptText = K::Text("scriptText", row, {{520, 34}, {-150, 2}}, {.size = 26, .color = UiPalette::kInkBody, .align = left.align});
  K::Picture("progressBack", row, {{520, 30}, {-150, -40}}, UiPalette::kDim);
  platform::ui::Image* bar = K::Picture("progressSlider", row, {{520, 30}, {-150, -40}}, kCoin);
  bar->set_fillMethod(platform::ui::FillMethod::Horizontal);
  ui->progressSlider = bar;
  ui->goalText = K::Text("goalText", row, {{520, 30}, {-150, -40}}, {.size = 26, .color = UiPalette::kInk});
  platform::GameObject* daily = K::Picture("dailyImage", row, {{90, 36}, {-390, 40}}, kCrystal)->gameObject();
  K::Text("word", daily, K::Box::Fill(), {.size = 22}, LanguageManager::TranslateLanguage("word_daily"));
  ui->dailyImage = daily;
  ui->rewardImage = K::Picture("rewardImage", row, {{44, 44}, {190, 30}}, kCoin);
  ui->rewardText = K::Text("rewardText", row, {{120, 44}, {270, 30}}, {.size = 32, .color = UiPalette::kInk});
  platform::ui::Button* claim = K::Button("rewardButton", row, {{230, 60}, {300, -30}}, UiPalette::kButtonLink);
  ui->rewardButtonText = K::Text("rewardButtonText", claim->gameObject(), K::Box::Fill(), {.size = 30},
                                 LanguageManager::TranslateLanguage("word_receive"));
  ui->rewardButton = claim;
  // Shares the claim button's place and size. CheckWatchAdQuest shows it only for a video goal
  // still unmet, a state in which the claim button is disabled.
  ui->adsButton = K::Button("adsButton", row, {{230, 60}, {300, -30}}, UiPalette::kButtonLink,
                            {.text = LanguageManager::TranslateLanguage("word_watch_ad"), .look = {.size = 28}});
  row->SetActive(false);
  return ui;
}

void QuestProgressUI::Awake() {
  if (platform::ui::Button* b = rewardButton.get()) b->onClick.Add(this, [this] { GetReward(); });
  if (platform::ui::Button* b = adsButton.get()) b->onClick.Add(this, [this] { ShowWatchAdQuest(); });
}

// The video callback captures a raw `this`, so it is withdrawn under the same owner key before the
// row goes away.
void QuestProgressUI::OnDestroy() {
  if (AdManager* ads = AdManager::Instance()) ads->WithdrawRewardCallback(this);
}

void QuestProgressUI::SetQuest(const QuestInfo* quest) {
  // The copy is replaced before the finished test, because IsClearDailyMainIndex and
  // IsClearNormalMainIndex read it; tested earlier, they would judge the row's previous quest. A
  // null quest leaves it empty, but a finished one stays stored in the hidden row.
  currentQuestInfo_.reset();
  if (quest) currentQuestInfo_ = *quest;
  const bool finished = quest && (quest->QuestType() == QuestType::DAILY ? IsClearDailyMainIndex() : IsClearNormalMainIndex());
  if (!quest || finished) {
    gameObject()->SetActive(false);
    return;
  }
  if (platform::ui::Label* l = titleText.get()) l->set_text(LanguageManager::TranslateLanguage(quest->QuestTitleKey()));
  if (platform::ui::Label* l = scriptText.get()) l->set_text(LanguageManager::TranslateLanguage(quest->QuestScriptKey()));
  const bool daily = quest->QuestType() == QuestType::DAILY;
  if (platform::GameObject* d = dailyImage.get()) d->SetActive(daily);
  // Both layouts end at the same right edge: -100 + 210 and -150 + 260 are both 110. Only the left
  // edge moves, from -410 to -310, which clears the tag ending at -345.
  if (platform::ui::Label* l = titleText.get()) {  // a daily row's title starts after its tag
    auto* rect = l->GetComponent<platform::ui::RectTransform>();
    rect->set_anchoredPosition({daily ? -100.0f : -150.0f, 38});
    rect->set_sizeDelta({daily ? 420.0f : 520.0f, 44});
  }
  if (platform::ui::Label* l = rewardText.get()) l->set_text(std::to_string(quest->questRewardValue));
  SetProgressBar(QuestManager::Instance().ProgressOf(*quest));
  // Any other reward type leaves the icon in the colour it already had.
  if (platform::ui::Image* image = rewardImage.get()) {
    if (quest->QuestRewardType() == QuestRewardType::CRYSTAL) image->set_color(kCrystal);
    else if (quest->QuestRewardType() == QuestRewardType::COIN) image->set_color(kCoin);
  }
}

void QuestProgressUI::SetProgressBar(int count) {
  const QuestInfo& q = *currentQuestInfo_;
  // The order matters: SetRewardButton fades the reward while the goal is unmet, then
  // CheckWatchAdQuest turns it plain again for a video goal.
  SetRewardButton(count);
  CheckWatchAdQuest(count);
  // With a goal of 5, a count of 3 reads "3 / 5" and fills 0.6 of the bar; a count of 5 shows the
  // completion word instead.
  if (platform::ui::Label* l = goalText.get())
    l->set_text(count < q.questGoalAmount ? std::to_string(count) + " / " + std::to_string(q.questGoalAmount)
                                          : LanguageManager::TranslateLanguage("word_complete"));
  // A goal of zero shows a full bar and avoids dividing by zero.
  if (platform::ui::Image* bar = progressSlider.get())
    bar->set_fillAmount(q.questGoalAmount > 0 ? static_cast<float>(count) / static_cast<float>(q.questGoalAmount) : 1.0f);
}

// The interactable flag set here is also what GetReward tests before it pays.
void QuestProgressUI::SetRewardButton(int count) {
  const bool done = count >= currentQuestInfo_->questGoalAmount;
  if (platform::ui::Button* b = rewardButton.get()) b->set_interactable(done);
  const platform::Color c = done ? kPlain : kFaded;
  Tint(rewardButtonText.get(), c);
  Tint(rewardText.get(), c);
  Tint(rewardImage.get(), c);
}

void QuestProgressUI::CheckWatchAdQuest(int count) {
  platform::ui::Button* ads = adsButton.get();
  if (!ads) return;
  const bool show = count < currentQuestInfo_->questGoalAmount && currentQuestInfo_->QuestGoalType() == QuestGoalType::WATCH_AD;
  ads->gameObject()->SetActive(show);
  if (!show) return;
  Tint(rewardText.get(), kPlain);
  Tint(rewardImage.get(), kPlain);
}

bool QuestProgressUI::IsClearDailyMainIndex() const {
  return currentQuestInfo_ && LineFinished(QuestManager::Instance().Data().dailyProgressDatas, currentQuestInfo_->questMainIndex);
}

bool QuestProgressUI::IsClearNormalMainIndex() const {
  return currentQuestInfo_ && LineFinished(QuestManager::Instance().Data().normalProgressDatas, currentQuestInfo_->questMainIndex);
}

// Claims the current step. It does nothing without a quest or while the claim button is disabled,
// so an unmet goal cannot be claimed through it.
void QuestProgressUI::GetReward() {
  if (!currentQuestInfo_) return;
  platform::ui::Button* claim = rewardButton.get();
  if (!claim || !claim->interactable()) return;
  // Disabled before anything else happens, so a second click stops at the check above until
  // SetRewardButton enables the button again.
  claim->set_interactable(false);
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SoundName::Lobby_QuestSuccessPop, SoundType::EFFECT);
  FlyReward();
  // A local copy is passed on because an update event from the manager makes the list refill its
  // rows, and SetQuest then overwrites the member. FlyReward runs earlier for the same reason: it
  // reads that member.
  const QuestInfo quest = *currentQuestInfo_;
  QuestManager::Instance().RecieveReward(quest);
}

// Starts the flying pictures from the row's position, or does nothing without a wealth display.
// The division is whole: 50 crystals pass on 5 and 1000 coins pass on 10, while fewer than 10
// crystals or 100 coins pass on 0. Every type but CRYSTAL takes the coin branch.
void QuestProgressUI::FlyReward() const {
  UIManager* ui = UIManager::Instance();
  WealthDisplay* display = ui ? ui->wealthUIMgr.get() : nullptr;
  if (!display) return;
  const platform::Vector3 at = transform().position();
  const int value = currentQuestInfo_->questRewardValue;
  if (currentQuestInfo_->QuestRewardType() == QuestRewardType::CRYSTAL)
    display->GetCrystal({at.x, at.y}, TransformViewType::SCREEN, value / 10, 10, true);
  else
    display->GetCoin({at.x, at.y}, TransformViewType::SCREEN, value / 100, 40, true);
}

void QuestProgressUI::ShowWatchAdQuest() {
  AdManager* ads = AdManager::Instance();
  if (!ads) return;
  ads->StopAutoPlayAd(true);
  ads->PlayRewardAD(this, [this](CallbackResult result) {
    // Undoes the stop made before the video, ahead of the result check, so a failed or cancelled
    // video releases it too.
    if (AdManager* a = AdManager::Instance()) a->StopAutoPlayAd(false);
    if (result != CallbackResult::SUCCESS) return;
    QuestManager::CallQuestEvent(QuestGoalType::WATCH_AD, 1);
    // Hidden after the event even if the goal needs more videos; the button returns when
    // CheckWatchAdQuest next finds the goal unmet.
    if (platform::ui::Button* b = adsButton.get()) b->gameObject()->SetActive(false);
    const int sub = currentQuestInfo_ ? currentQuestInfo_->questSubIndex : 0;
    if (AnalyticsManager* a = AnalyticsManager::Instance()) {
      const std::array<AnalyticsParameter, 2> params = {AnalyticsParameter::Text("ads_type", "quest"),
                                                       AnalyticsParameter::Int("quest", sub)};
      a->EventLog("show_reward_ads", params);
    }
  });
}

}  // namespace brisora
