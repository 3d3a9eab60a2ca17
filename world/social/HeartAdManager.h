#pragma once
// The heart advertisement: a window offered when a heart cannot be given (none left today, or one
// already given to that player). The world root starts it (InitHeartAdMgr); ShowHeartAdPanel pops
// the window in. One per world scene (Instance()).

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace brisora {

class HeartAdPanel;

class HeartAdManager : public platform::Behaviour<HeartAdManager> {
 public:
  static HeartAdManager* Instance();

  platform::Weak<HeartAdPanel> heartAdPanel;  // set in the scene

  void InitHeartAdMgr();
  void ShowHeartAdPanel();

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace brisora
