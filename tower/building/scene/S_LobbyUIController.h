#pragma once
// The tower lobby's start sequence, its edit entries, fades and alarms:
// - 0.2 s after start, an unfinished single-board game ("onGoingOnceGame") goes straight to
//   "OnceGame"; otherwise the lobby fades in from black, shows the tutorial, asks a player whose
//   tutorial is complete but who has no name yet for one ("SetName"), brings in the currency bar
//   over 0.6 s, then opens "RateUs" when the game manager asks for it.
// - ClickEditRoom / ClickEditWall / ClickModelRoom open one cell (x the side, y the floor) in the
//   lobby's room editor, wall preview or model-room preview, then tell the panels (onEditRoom,
//   onEditWall, onModelRoom).
// - The back key: nothing while the tutorial shows or "DuplicateLogin" is open; else it closes
//   the topmost dialog, and only when none was open toggles "Exit".
// - LinkAuth shows the loading panel for the account link; this system has no link request, so
//   the link ends as failed at once and the panel never stays up.
// - TestFreeHeart / TestFreeKey (developer builds only) grant one heart (below the cap) or key
//   and announce it with UPDATE_ASSET_AMOUNT.

#include <functional>
#include <memory>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "tower/core/base/L_Singletone.h"

namespace brisora {

class S_LobbyUIController : public L_Singletone<S_LobbyUIController> {
 public:
  static constexpr float kStartDelay = 0.2f;
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kTopAssetSeconds = 0.6f;
  static constexpr const char* kOnceGameScene = "OnceGame";

  S_LobbyUIController() = default;
  S_LobbyUIController(const S_LobbyUIController& o) : L_Singletone<S_LobbyUIController>(o) {}

  std::function<void(std::string_view)> moveScene;  // set by the scene
  // The currency bar's top images (set by the bar): shown or hidden over a duration.
  std::function<void(bool isActive, float duration)> topAssetImage;

  platform::Weak<platform::ui::Image> rotateRightArrow, rotateLeftArrow;
  platform::Weak<platform::ui::Image> fadeImage, assetBackImage, topSettingButtonImage, weatherIconImage;
  platform::Weak<platform::ui::Image> roomEditFadeImage;
  platform::Weak<platform::GameObject> tutorialCanvas;  // set by the tutorial
  platform::Weak<platform::GameObject> possibleAchievementRewardAlarm;

  // A cell was opened (grid: x the side, y the floor): the panels of that mode open on it.
  platform::Event<platform::Vector2> onEditRoom, onEditWall, onModelRoom;
  // The selected piece's set button may be pressed or not.
  platform::Event<bool> onItemSetButton;

  void ClickEditRoom(platform::Vector2 grid);
  void ClickEditWall(platform::Vector2 grid);
  void ClickModelRoom(platform::Vector2 grid);
  void ClickMainGameStart();
  void ClickQuestGameStart();
  void ClickBuyAsset();
  void ControlActiveTopAssetImage(bool isActive, float duration);
  void ControlActiveFadeImage(bool isActive, std::function<void()> callback = {});
  void ControlActiveFadeImageImmediate(bool isActive);
  void TriggerRoomEditFadeImage();
  void ControlActiveRotateArrow(bool isActive);
  void SetWeatherIcon(std::shared_ptr<platform::render::Sprite> sprite);
  void UpdatePossibleAchievementRewardAlarm();
  static bool IsPossibleAchievementReward();
  void ControlActiveItemSetButton(bool isActive) { onItemSetButton.Invoke(isActive); }
  void PlayButtonClickSount();
  void LastLoginChangeSuccessCallback();

  void LinkAuth();
  void CheckChangeUsername();
  // The device's back key as the lobby answers it.
  void OnBackKey();
#ifdef BRISORA_DEVELOPER
  void TestFreeHeart();
  void TestFreeKey();
#endif
  bool startChecked() const { return startChecked_; }

  void Start() override;
  void OnDestroy() override;

 private:
  platform::Routine StartSequence();
  platform::Routine CheckOnGoingGame(bool isExistOnGoingGame);
  platform::Routine RoomEditFade();
  void EndLink(bool linked);

  bool startChecked_ = false;
  platform::RoutineHandle roomEditFadeCor_;
};

}  // namespace brisora
