/*
 * Draws a quest, hands its kind to the board and judges the board's reports against that quest's
 * aims until it is done or lost. A completion runs through GetQuestDescription with isComplete
 * true, which marks the quest done, starts the clear sequence and returns the panel's text. The
 * checks share nowQuest and leave it alone once it is completed, while isCleared keeps the clear
 * sequence from being queued twice. Attach has to come before Start, since InitStage uses both the
 * board and the display.
 */
#include "minigames/questgame/S_FlowController_QuestGame.h"

#include "minigames/questgame/O_Board_QuestGame.h"
#include "minigames/questgame/QuestText.h"
#include "minigames/questgame/S_UIController_QuestGame.h"

namespace brisora {

void S_FlowController_QuestGame::Start() {
  routine_.Wait(0.5f);
  routine_.Then([this] { InitStage(); });
}

void S_FlowController_QuestGame::InitStage() {
  nowQuest = QuestOf(GetRandomQuest());
  ShowProgress();
  // The stage alarm shows nothing in this mode: the board is laid out at once.
  board_->InitBoard(nowQuest.plumQuestType);
}

// The first row whose running weight passes a draw in [0, total); with no weight at all the last
// row, and an empty table gives no quest.
PlumQuestType S_FlowController_QuestGame::GetRandomQuest() {
  if (questProbability.empty()) return PlumQuestType::None;
  int total = 0;
  for (const QuestProbability& row : questProbability) total += row.questProb;
  if (total <= 0) return questProbability.back().plumQuestType;
  // Both bounds are inclusive, so the draw is 0 to total - 1. With eleven rows of weight 10 the
  // total is 110, and a draw of 25 passes over 10 and 20 and stops at 30, the third row.
  const int r = std::uniform_int_distribution<int>(0, total - 1)(random_);
  int sum = 0;
  for (const QuestProbability& row : questProbability)
    if ((sum += row.questProb) > r) return row.plumQuestType;
  return questProbability.back().plumQuestType;
}

QuestProgress S_FlowController_QuestGame::QuestOf(PlumQuestType kind) {
  // The figures are the aim count, then the aim progress: a colour quest wants 17 blocks in one
  // pop. Where the count is -1, the checks for that kind don't read it.
  if (IsColorQuest(kind)) return {kind, 17, 1};
  switch (kind) {
    case PlumQuestType::ShouldBottomBlock:
    case PlumQuestType::PopCountBlock: return {kind, -1, 1};
    case PlumQuestType::RemainBlockXCount:
    case PlumQuestType::PopOneHitBlocks: return {kind, -1, 10};
    case PlumQuestType::LinkedBlockPopCount: return {kind, 5, 5};
    case PlumQuestType::RemainBlockTypeCount: return {kind, -1, 4};
    default: return {kind, 0, 0};
  }
}

std::string S_FlowController_QuestGame::GetQuestDescription(QuestProgress& quest, bool isComplete) {
  // Asking for the text has side effects here: the quest is marked done first, so later board
  // reports are ignored.
  if (isComplete) {
    quest.Complete();
    QuestClear();
  }
  const std::string text = questTemplate ? questTemplate(quest.plumQuestType) : std::string();
  return QuestText::Replace(QuestText::Replace(text, "&x", std::to_string(quest.aimCount)), "&y",
                            std::to_string(quest.aimProgress));
}

void S_FlowController_QuestGame::Complete() { hud_->ControlActiveQuestPanel(true, GetQuestDescription(nowQuest, true)); }

void S_FlowController_QuestGame::ShowProgress() {
  hud_->ControlActiveQuestPanel(true, GetQuestDescription(nowQuest, false));
}

void S_FlowController_QuestGame::FocusBlock(bool isFocus, int blockCount, BlockType blockType) {
  if (isFocus && blockCount >= 2)
    hud_->ControlActiveFocusingBlockCountPanel(true, blockCount, blockType);
  else
    hud_->ControlActiveFocusingBlockCountPanel(false, 0, BlockType::Red);
}

void S_FlowController_QuestGame::CheckQuestPopBlock(BlockType blockType, int popCount) {
  if (nowQuest.IsCompleted()) return;
  if (nowQuest.plumQuestType == PlumQuestType::LinkedBlockPopCount) {
    // The size has to match exactly: a group of 6 adds nothing, and the fifth pop of 5 completes
    // the quest.
    if (popCount != nowQuest.aimCount) return;
    ++nowQuest.nowProgress;
    if (nowQuest.nowProgress >= nowQuest.aimProgress)
      Complete();
    else
      ShowProgress();
    return;
  }
  // The colour kinds 0 to 4 are matched to block types by number, so the two enums have to keep
  // the same order.
  if (IsColorQuest(nowQuest.plumQuestType) && static_cast<int>(blockType) == static_cast<int>(nowQuest.plumQuestType) &&
      popCount >= nowQuest.aimCount)
    Complete();
}

void S_FlowController_QuestGame::AfterUpdateBoard(PlumQuestType kind, int count) {
  if (nowQuest.IsCompleted()) return;
  // The kind comes from the caller but the aims from nowQuest, so the two have to agree.
  switch (kind) {
    case PlumQuestType::ShouldBottomBlock:
      if (count >= nowQuest.aimProgress) Complete();
      break;
    case PlumQuestType::PopCountBlock:
      if (count < 1) Complete();
      break;
    case PlumQuestType::RemainBlockXCount:
      if (count <= nowQuest.aimProgress) Complete();
      break;
    case PlumQuestType::PopOneHitBlocks: {
      // The count is what is left: 7 blocks left of 10 give a progress of 3, and none left gives
      // 10, which completes the quest.
      const int p = nowQuest.aimProgress - count;
      if (p == nowQuest.nowProgress) break;
      nowQuest.nowProgress = p;
      if (p >= nowQuest.aimProgress)
        Complete();
      else
        ShowProgress();
      break;
    }
    default: break;
  }
}

void S_FlowController_QuestGame::CheckRemainBlockTypeCount(int typeCount) {
  if (nowQuest.plumQuestType == PlumQuestType::RemainBlockTypeCount && typeCount <= nowQuest.aimProgress &&
      !nowQuest.IsCompleted())
    Complete();
}

float S_FlowController_QuestGame::BeforeStageShowSomething(PlumQuestType) {
  hud_->ControlActiveQuestAlarmPanel(true, GetQuestDescription(nowQuest, false));
  alarm_.Wait(1.0f);
  alarm_.Then([this] { hud_->PunchRotateQuestAlarmRewardImage(); });
  alarm_.Wait(0.5f);
  alarm_.Then([this] { hud_->ControlActiveQuestAlarmPanel(false, {}); });
  return 1.0f;
}

void S_FlowController_QuestGame::QuestClear() {
  if (isCleared) return;
  isCleared = true;
  hud_->ActiveMainGameShow(MainGameShowType::Clear);
  // The sound follows the banner by 0.2 s and the dialog follows the sound by 1.1 s, 1.3 s in all.
  routine_.Wait(0.2f);
  routine_.Then([this] {
    if (onSound) onSound(SFX::Clear);
  });
  routine_.Wait(1.1f);
  routine_.Then([this] { Open(kQuestClear); });
}

void S_FlowController_QuestGame::CheckClear() {
  if (nowQuest.IsCompleted()) {
    QuestClear();
    return;
  }
  gameOver_ = true;
  Open(kGameOver);
}

}  // namespace brisora
