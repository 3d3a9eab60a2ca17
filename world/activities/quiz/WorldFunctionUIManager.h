#pragma once
// Base of a quiz kind's screen manager inside the quiz window: its kind, its screen root and
// whether this player's own activity of that kind is being set up or run. Complete() ends every
// setting screen the same way: the QUIZ chat line, the manager marked processing, the window
// closed and the start command to the own avatar.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Weak.h"
#include "world/chat/WorldQuizType.h"

namespace brisora {

class CharFunctionData;

class WorldFunctionUIManager : public platform::Component {
 public:
  bool isProcessing = false;
  platform::Weak<platform::GameObject> functionUIPanel;
  WorldQuizType worldQuizType = WorldQuizType::NONE;

  virtual void InitWorldFunctionUIMgr() { isProcessing = false; }
  virtual void ActiveWorldFunctionPanel(bool _b);
  virtual void ActiveSetting(bool _b) {}
  virtual bool CheckProcessing() { return isProcessing; }
  virtual void LeavePlayer(const std::string& _uId) {}

 protected:
  // The QUIZ line announcing this player's new activity of this kind, to everybody.
  void Announce() const;
  // Processing on, screen root hidden, window closed, then the own avatar starts `record`.
  void CompleteSetting(CharFunctionData& record);
};

}  // namespace brisora
