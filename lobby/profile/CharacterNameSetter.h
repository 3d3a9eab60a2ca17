#pragma once
// The avatar-name editor: the name passes the name rules as typed and is stored without its
// spaces as the selected avatar's name; no registry, no price.

#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/InputField.h"
#include "records/online/CallbackResult.h"

namespace brisora {

class CharacterNameSetter : public platform::Behaviour<CharacterNameSetter> {
 public:
  using ResultCallback = std::function<void(CallbackResult, const std::string&)>;

  platform::Weak<platform::ui::InputField> nicknameInput;  // scene
  // Runs when the editor closes without a name (the container hides itself).
  std::function<void()> onClosed;

  void InitSetting();
  void OpenNickSetting(ResultCallback result);
  void OnClickedComplete();
  void OnClickedClose();

  static CharacterNameSetter* Build(platform::GameObject* parent);

 private:
  ResultCallback callback_;
};

}  // namespace brisora
