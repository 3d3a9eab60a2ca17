#pragma once
// The tower lobby's start sequence and its account and developer entries:
// - 0.2 s after start, an unfinished single-board game ("onGoingOnceGame") goes straight to
//   "OnceGame"; otherwise a player whose tutorial is complete but who has no name yet gets "SetName".
// - LinkAuth shows the loading panel for the account link; this system has no link request, so
//   the link ends as failed at once and the panel never stays up.
// - TestFreeHeart / TestFreeKey (developer builds only) grant one heart (below the cap) or key
//   and announce it with UPDATE_ASSET_AMOUNT.

#include <functional>
#include <string_view>

#include "platform/core/Routine.h"
#include "tower/core/base/L_Singletone.h"

namespace brisora {

class S_LobbyUIController : public L_Singletone<S_LobbyUIController> {
 public:
  static constexpr float kStartDelay = 0.2f;
  static constexpr const char* kOnceGameScene = "OnceGame";

  S_LobbyUIController() = default;
  S_LobbyUIController(const S_LobbyUIController& o) : L_Singletone<S_LobbyUIController>(o) {}

  std::function<void(std::string_view)> moveScene;  // set by the scene

  void LinkAuth();
  void CheckChangeUsername();
#ifdef BRISORA_DEVELOPER
  void TestFreeHeart();
  void TestFreeKey();
#endif
  bool startChecked() const { return startChecked_; }

  void Start() override;

 private:
  platform::Routine StartSequence();
  void EndLink(bool linked);

  bool startChecked_ = false;
};

}  // namespace brisora
