/*
 * Gives the tutorial rows their effects, with one method per stage, called by TutorialManager
 * after a row is shown. Each method compares the row's key and may log progress, store the step,
 * hold automatic ads or tie the row to a button on the screen. A key without a branch simply shows
 * its text. The numbers in the log events run apart from the stored step: tutorial_step9 belongs
 * to the row with mark 6.
 */
#include "lobby/tutorial/TutorialStages.h"

#include "app/ads/AdManager.h"
#include "app/analytics/AnalyticsManager.h"
#include "lobby/quests/QuestManager.h"
#include "lobby/quests/QuestProgressUI.h"
#include "lobby/quests/QuestProgressUIContainer.h"
#include "lobby/tutorial/TutorialManager.h"
#include "lobby/tutorial/TutorialTargets.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace brisora {

namespace {

using tutorial::TutorialTargets;

void StopAutoAds(bool stop) {
  if (AdManager* ads = AdManager::Instance()) ads->StopAutoPlayAd(stop);
}

platform::GameObject* ObjectOf(platform::ui::Button* b) { return b ? b->gameObject() : nullptr; }

// The open list's row of the first normal line.
QuestProgressUI* FirstNormalRow() {
  for (const auto& weak : QuestProgressUIContainer::CurrentProgressUIPool()) {
    QuestProgressUI* row = weak.get();
    // The pool also holds rows that are not on show, and the pointer needs a visible one.
    if (!row || !row->gameObject()->activeInHierarchy()) continue;
    const QuestInfo* q = row->CurrentQuestInfo();
    if (q && q->questMainIndex == QuestInfo::NORMAL_START_INDEX) return row;
  }
  return nullptr;
}

}  // namespace

void TutorialStages::Log(const char* event) {
  if (AnalyticsManager* a = AnalyticsManager::Instance()) a->EventLog(event);
}

void TutorialStages::CheckCustom(TutorialManager& t, std::string_view key) {
  if (key == "tutorial_scene1_message_1") {
    Log("tutorial_step1");
  } else if (key == "customize_free") {
    StopAutoAds(true);
    // Removes the next button so the player can work freely; no tap is awaited here, and the
    // tutorial goes on when the lobby reports ready.
    t.SetInGameMode();
  }
}

void TutorialStages::CheckQuest(TutorialManager& t, std::string_view key) {
  QuestManager& quests = QuestManager::Instance();
  quests.AddNormalQuestProgress(QuestGoalType::SAVE_CHARACTER, 1);
  TutorialTargets& targets = TutorialTargets::Current();
  if (key == "tutorial_scene2_message_1") {
    TutorialManager::SetTutorialStep(2);
    auto& normal = quests.Data().normalProgressDatas;
    if (normal && !normal->empty()) normal->front().subIndex = 1;
    Log("tutorial_step2");
  } else if (key == "tutorial_scene2_message_2") {
    // The player's tap on the real button is what moves to the next row.
    t.AdvanceOn(targets.questButton.get());
    t.PointAt(ObjectOf(targets.questButton.get()));
  } else if (key == "tutorial_scene2_message_3") {
    Log("tutorial_step3");
    QuestProgressUI* row = FirstNormalRow();
    if (!row) return;
    t.AdvanceOn(row->RewardButton());
    t.PointAt(ObjectOf(row->RewardButton()));
  } else if (key == "tutorial_scene2_message_4") {
    // Read before step 3 is stored below. Coming from the reward row the step is still 2 and the
    // quest window is closed; on a restart at step 3 it is left alone.
    if (TutorialManager::GetTutorialStep() == 2)
      if (platform::GameObject* canvas = targets.questCanvas.get()) canvas->SetActive(false);
    TutorialManager::SetTutorialStep(3);
  } else if (key == "tutorial_scene2_message_5") {
    if (platform::ui::Button* shop = targets.shopButton.get()) {
      // The tap hides the dialog instead of advancing, because the next row belongs to the shop.
      // If the lobby comes back without any shop rows, leftForShop lets LoadLobby move from step 3
      // to 6.
      t.AdvanceOn(shop, [&t] {
        t.leftForShop = true;
        t.HideDialog();
      });
      t.PointAt(shop->gameObject());
    }
  }
}

void TutorialStages::CheckShop(TutorialManager& t, std::string_view key) {
  if (key == "tutorial_scene3_message_1") {
    Log("tutorial_step4");
  } else if (key == "tutorial_scene3_message_2") {
    // Steps 4 and 5 are stored on the rows that carry those marks.
    TutorialManager::SetTutorialStep(4);
    Log("tutorial_step5");
  } else if (key == "tutorial_scene3_message_3") {
    TutorialManager::SetTutorialStep(5);
    Log("tutorial_step6");
  } else if (key == "tutorial_scene3_message_4") {
    Log("tutorial_step7");
  } else if (key == "tutorial_scene3_end") {
    // Stored before the player leaves, so the next lobby resumes at mark 6 with the lobby stage.
    TutorialManager::SetTutorialStep(6);
    Log("tutorial_step8");
    StopAutoAds(true);
    t.SetInGameMode();  // the shop's way out leads back to the lobby
  }
}

void TutorialStages::CheckLobbyInfo(TutorialManager& t, std::string_view key) {
  TutorialTargets& targets = TutorialTargets::Current();
  if (key == "tutorial_scene4_message_1") {
    Log("tutorial_step9");
    // The pointer needs no clearing between these rows, as NextDialog hides it before each one.
    t.PointAt(ObjectOf(targets.customButton.get()));
  } else if (key == "tutorial_scene4_message_2") {
    t.PointAt(ObjectOf(targets.worldButton.get()));
  } else if (key == "tutorial_end") {
    Log("tutorial_step10");
    TutorialManager::SetTutorialStep(TutorialManager::kEndStep);
    StopAutoAds(false);
    // Must stay last: it removes the manager that t refers to.
    t.EndTutorial();
  }
}

}  // namespace brisora
