#pragma once
// The game's on-screen panel, owned by the host: hidden until a hunt begins, then showing the hunt
// screen with the hint picture of the object to find; hidden again at the pause between hunts and
// at the game's end.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace brisora {

class FindObject;
class FindObjectPlayPanel;
struct FindObjectGameData;

class FindObjectPanel : public platform::Behaviour<FindObjectPanel> {
 public:
  platform::Weak<FindObjectPlayPanel> playPanel;

  void InitPanel();
  void ActivePanel(bool active);
  // The hunt screen with `target`'s hint picture; null shows the panel without the hunt screen.
  void ShowHunt(const FindObject* target);
  void UpdateFindObjectPanel(const FindObjectGameData&) {}
};

}  // namespace brisora
