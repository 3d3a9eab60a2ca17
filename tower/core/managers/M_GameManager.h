#pragma once
// Switches the tower game's scenes, opens its store and social pages, and carries two flags from
// one scene to the next. The tower lobby is the scene "TowerLobby" ("Lobby" is the app's lobby).
// The six page addresses are deployment settings (TowerWebSettings: its file or the environment).

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/AsyncOperation.h"
#include "tower/core/base/L_Singletone.h"

namespace brisora {

class M_GameManager : public L_Singletone<M_GameManager> {
 public:
  static constexpr std::string_view kTowerLobbyScene = "TowerLobby";

  bool isBackFromPuzzle = false;
  bool isTurnRateUs = false;
  std::string rateLinkAOS;
  std::string rateLinkIOS;
  std::string facebookLink;
  std::string youtubeLink;
  std::string instagramLink;
  std::string privacyPolicyLink;

  void Awake() override;

  // Loads the scene in the background, activation allowed; a second call while one loads is a
  // second load, as a button pressed twice would be.
  void ChangeScene(std::string_view sceneName);
  void ClickRate() { Open(rateLinkAOS); }
  void ClickYoutube() { Open(youtubeLink); }
  void ClickFacebook() { Open(facebookLink); }
  void ClickInstagram() { Open(instagramLink); }
  void ClickPrivacyPolicy() { Open(privacyPolicyLink); }

 private:
  platform::Routine LoadRoutine(std::shared_ptr<platform::AsyncOperation> load);
  static void Open(const std::string& url);
};

}  // namespace brisora
