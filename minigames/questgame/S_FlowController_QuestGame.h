#pragma once
// One game of the quest mode: one quest drawn by weight, handed to the board, followed from the
// board's reports, and ended with the clear sequence ("QuestClear") once it is completed, or with
// "GameOver" when the board reaches its dead end without it. A quest can complete in the middle
// of play; a later dead end then changes nothing.

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "minigames/blocks/BoardRoutine.h"
#include "minigames/questgame/QuestProgress.h"
#include "tower/core/managers/SoundIds.h"
#include "tower/core/types/PuzzleTypes.h"

namespace brisora {

class O_Board_QuestGame;
class S_UIController_QuestGame;

class S_FlowController_QuestGame {
 public:
  static constexpr const char* kQuestClear = "QuestClear";
  static constexpr const char* kGameOver = "GameOver";

  explicit S_FlowController_QuestGame(uint64_t seed) : random_(seed) {}
  void Attach(O_Board_QuestGame& board, S_UIController_QuestGame& hud) { board_ = &board, hud_ = &hud; }

  // The quest is drawn 0.5 s after the start.
  void Start();
  void InitStage();
  PlumQuestType GetRandomQuest();
  static QuestProgress QuestOf(PlumQuestType kind);
  std::string GetQuestDescription(QuestProgress& quest, bool isComplete);

  // Called by the board.
  void FocusBlock(bool isFocus, int blockCount, BlockType blockType);
  void CheckQuestPopBlock(BlockType blockType, int popCount);
  void AfterUpdateBoard(PlumQuestType kind, int count);
  void CheckRemainBlockTypeCount(int typeCount);
  float BeforeStageShowSomething(PlumQuestType kind);
  void CheckClear();

  void Tick(float dt) {
    routine_.Tick(dt);
    alarm_.Tick(dt);
  }

  std::vector<QuestProbability> questProbability;
  // The description template of a kind ("&x" the aim count, "&y" the aim progress).
  std::function<std::string(PlumQuestType)> questTemplate;
  std::function<void(std::string_view popUpId)> onOpenPopUp;
  std::function<void(SFX)> onSound;

  const QuestProgress& NowQuest() const { return nowQuest; }
  bool IsCleared() const { return isCleared; }
  bool GameOver() const { return gameOver_; }

 private:
  void Complete();
  void ShowProgress();
  void QuestClear();
  void Open(std::string_view id) {
    if (onOpenPopUp) onOpenPopUp(id);
  }

  O_Board_QuestGame* board_ = nullptr;
  S_UIController_QuestGame* hud_ = nullptr;
  std::mt19937_64 random_;
  BoardRoutine routine_;
  BoardRoutine alarm_;
  QuestProgress nowQuest;
  bool isCleared = false;
  bool gameOver_ = false;
};

}  // namespace brisora
