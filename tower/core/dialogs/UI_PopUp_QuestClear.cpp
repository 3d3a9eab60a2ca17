/*
 * Shows the reward step after a quest and counts the quest towards the daily achievement. Build
 * assembles the window and the sequence in which its parts appear; OpenPopUp rearms the button,
 * plays that sequence and then updates the user record. ClickReward hands over to the reward
 * dialog, with isClicked_ as the latch between openings.
 */
#include "tower/core/dialogs/UI_PopUp_QuestClear.h"

#include <algorithm>

#include "app/base/LanguageManager.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/dialogs/UI_PopUp_GainReward.h"
#include "tower/core/widgets/TowerPopUpKit.h"
#include "tower/core/widgets/UI_PopUpReveal.h"

namespace brisora {

namespace {
using K = UiKit;
using Kit = TowerPopUpKit;
}  // namespace

UI_PopUp_QuestClear* UI_PopUp_QuestClear::Build(platform::GameObject* canvas) {
  platform::GameObject* window = nullptr;
  auto* self = Kit::Make<UI_PopUp_QuestClear>(canvas, kId, {860, 720}, "tower_quest_clear_title", &window);
  Kit::HideClose(window);  // the reward is taken through its own buttons
  platform::GameObject *back = nullptr, *front = nullptr;
  // Kit::Gift also hands out the back and front pieces, so that the reveal below can bring them in
  // after the gift itself.
  platform::GameObject* gift = Kit::Gift(window, {0, 90}, 160, &back, &front);
  platform::GameObject* content = K::Text("contentText", window, {{760, 90}, {0, -90}}, {.size = 38},
                                          LanguageManager::TranslateLanguage("tower_quest_clear_contents"))
                                      ->gameObject();
  platform::ui::Button* reward = Kit::ActionButton("btnQuestReward", window, {{420, 140}, {0, -240}}, "tower_get_reward");
  Kit::Bind(reward, self, &UI_PopUp_QuestClear::ClickReward);
  auto* reveal = self->gameObject()->AddComponent<UI_PopUpReveal>();
  using Axis = UI_PopUpReveal::Axis;
  reveal->Add(window->FindChild("header"), 0.1f, Axis::Width);
  reveal->Add(gift, 0.2f);
  reveal->Add(back, 0.1f);
  reveal->Add(front, 0.1f);
  reveal->Add(content, 0.1f, Axis::Height);
  reveal->Add(reward->gameObject(), 0);
  reveal->wobbleTarget = gift;
  reveal->wobblePunch = -20;
  return self;
}

// The progress step comes last, so its early returns leave a dialog that is already open and
// usable. Each call adds one: a stored value of 2 is sent as 3. Open the dialog once per cleared
// quest, or the quest counts again.
void UI_PopUp_QuestClear::OpenPopUp(const SendData& sendData) {
  isClicked_ = false;
  UI_PopUp::OpenPopUp(sendData);
  if (auto* reveal = gameObject()->GetComponent<UI_PopUpReveal>()) reveal->Play();
  M_DataManager* data = M_DataManager::Instance();
  if (!data) return;
  const std::vector<AchievementKind> today = data->dbUser.dailyAchievementData.GetDailyAchievementList();
  if (std::find(today.begin(), today.end(), AchievementKind::ClearQuest) == today.end()) return;
  if (C_AchievementData* clear = data->catalog.Achievement(AchievementKind::ClearQuest))
    data->dbUser.UpdateAchievement(AchievementKind::ClearQuest, clear->NowProcessIndex(), clear->NowProcessValue() + 1);
}

// The latch is set before anything else, so a second press cannot open the reward dialog twice.
// OpenPopUp clears it.
void UI_PopUp_QuestClear::ClickReward() {
  if (isClicked_) return;
  isClicked_ = true;
  Kit::Sfx(SFX::ButtonClick);
  Kit::Open(UI_PopUp_GainReward::kId);
  ClosePopUp();
}

}  // namespace brisora
