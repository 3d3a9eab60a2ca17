#pragma once
// The "Custom" scene's controller: dresses the selected slot's avatar, confirms save / reset /
// leave in the choice popup, and writes the slot only on save.

#include <functional>
#include <string_view>

#include "records/avatar/CharacterData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Weak.h"

namespace brisora {

class CustomCharacter;
class CharacterPartButtonContainer;
class CustomTopUI;
class ChoicePopup;

class CustomManager : public platform::Behaviour<CustomManager> {
 public:
  using MoveScene = std::function<void(std::string_view)>;

  platform::Weak<brisora::CustomCharacter> customCharacter;
  platform::Weak<brisora::CharacterPartButtonContainer> characterPartButtonContainer;
  platform::Weak<brisora::CustomTopUI> customTopUI;
  platform::Weak<platform::GameObject> coinCanvas;
  platform::Weak<ChoicePopup> choicePopup;
  bool isTesting = false;
  // The scene switch (the app's scene mover); a plain scene load when unset.
  MoveScene moveScene;

  // Null, with an error line, before a controller has started.
  static CustomManager* Instance();
  // Raised when a controller has started; one event per App.
  static platform::Event<>& OnInitEvent();

  brisora::CustomCharacter* CustomCharacter() const { return customCharacter.get(); }
  brisora::CharacterPartButtonContainer* CharacterPartButtonContainer() const { return characterPartButtonContainer.get(); }
  brisora::CustomTopUI* CustomTopUI() const { return customTopUI.get(); }
  platform::GameObject* CoinCanvas() const { return coinCanvas.get(); }
  bool IsTesting() const { return isTesting; }

  void OnClickSave();
  void OnClickReset();
  void OnClickCancle();
  void Save();
  void Reset();
  void Cancle();
  static void LogCustimizeResult(const CharacterData* record);

  void Start() override;
  void OnDestroy() override;

 private:
  void Init();
  void Ask(const char* titleKey, const char* textKey, void (CustomManager::*action)());
  void ClosePopup();
  void MoveTo(std::string_view scene);
  static void RequestAutoAd();
};

}  // namespace brisora
