#pragma once
// "QuestStart": the keys the player holds against the quest's price (VarList::useKeyCount), as
// "k/10" and a gauge, and the start button, drawn inactive while keys are short (then a press does
// nothing). An accepted start counts the keys down one by one, keys flying into the button at
// every multiple of 3, then takes the keys (testing the balance again in that step) and only then
// loads the quest. When the take fails (too few keys by then, or the document did not take it)
// the player stays on the dialog with the keys shown as they are; so it does, keys kept, when there
// is no quest scene to load. Closing is ignored while the start runs, and the currency bar takes
// no presses (nor shows) from the accepted start on, until a failed take gives the dialog back.

#include <functional>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tower/core/popup/UI_PopUp.h"

namespace brisora {

class UI_PopUp_QuestStart : public UI_PopUp {
 public:
  static constexpr const char* kId = "QuestStart";
  static constexpr const char* kQuestScene = "QuestGame";
  static constexpr int kKeyPictures = 4;
  static constexpr float kGaugeWidth = 600;

  // Loads the quest; the tower's scene change to "QuestGame" unless the scene sets another.
  std::function<void()> startQuest;
  platform::Weak<platform::ui::Image> startButtonImage;
  platform::Weak<platform::ui::Label> nowKeyText;
  platform::Weak<platform::ui::Image> keyGauge;
  platform::Weak<platform::GameObject> keyObjectFirstPos, keyObjectMovePos, changeSceneImage;
  std::vector<platform::Weak<platform::ui::Image>> keyObjectPool;
  bool isStarted = false;

  static UI_PopUp_QuestStart* Build(platform::GameObject* canvas);

  void OpenPopUp(const SendData& sendData) override;
  void ClosePopUp() override;
  void ClickQuestGameStart();
  // Key pictures flying now (for the screens that watch the show).
  int FlyingKeys() const;

 private:
  static int OwnedKeys();
  void ShowKeys(int shown, bool animate);
  void ResetShow();
  platform::ui::Image* TakeKey();
  platform::Routine KeyShow();
  platform::Routine EnterKey(platform::Weak<platform::ui::Image> key, bool isComplete);
  void TakeKeysAndStart(int price);
};

}  // namespace brisora
