#pragma once
// The title scene's controller: consent, then the network watch and the sign-in and backend load
// with the progress panel, a default nickname, and the first scene.

#include <array>
#include <functional>
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace brisora {

class AppUpdateManager;
class LoginManager;

class TitleManager : public platform::Behaviour<TitleManager> {
 public:
  static TitleManager* Instance();

  platform::Weak<LoginManager> loginMgr;           // set in the scene
  platform::Weak<AppUpdateManager> appUpdateMgr;   // set in the scene
  platform::Weak<platform::ui::Image> imglogo;     // set in the scene
  std::array<std::shared_ptr<platform::render::Sprite>, 2> logoSprites;  // [1] Korean, [0] the others
  platform::RoutineHandle waitInit;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void SetTitleInfo();
  void CheckGDPR(std::function<void(bool)> nextAction);
  void NextGDPR(bool isCall) { StartTitle(); }
  void StartTitle();
  platform::Routine ProcessCheckNetwork();
  platform::Routine ProcessWaitInitCallback();
  platform::Routine ProcessLoadScene();
  void CheckIDFA(const std::function<void()>& nextAction) { nextAction(); }

  bool loadSceneStarted() const { return loadSceneStarted_; }

 private:
  void OnLoadingDone();
  bool loadSceneStarted_ = false;  // the first scene is chosen at most once
};

}  // namespace brisora
