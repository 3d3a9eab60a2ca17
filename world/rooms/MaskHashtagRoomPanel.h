#pragma once
// The new-world form: checks the typed name (empty, filtered word, special character, the
// square's own name, in that order, each refusal with its popup) and hands a valid one to its
// manager as a new world record. No world is stored and no room joined; the form stays open.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "records/online/WorldData.h"

namespace platform::ui {
class InputField;
}

namespace brisora {

class MakeHashtagRoomManager;

class MaskHashtagRoomPanel : public platform::Behaviour<MaskHashtagRoomPanel> {
 public:
  platform::Weak<platform::ui::InputField> txt_hashtag;
  platform::Weak<MakeHashtagRoomManager> makeHashtagRoomMgr;
  platform::Weak<platform::GameObject> panelRectTr;
  WorldData worldData;

  void OnClickedDoneMakeRoom();
  void OnClickedCloseMakeHashtagRoomPanel();

 private:
  // True when the name may be used; else its popup is shown.
  bool CheckName(const std::string& name);
};

}  // namespace brisora
