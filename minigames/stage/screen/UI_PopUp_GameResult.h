#pragma once
// "GameResult": the end of a block game, opened with the game's figures (a BlockGameResult). Its
// pieces come in one after another (the header, the new-record ribbon with its turning light or the
// plain score, the best, what was won, then the buttons), and it shows the score, "new record" only when it beats the stored best, the stored best, what the game
// won, and the player's own coins, keys (against the keys a quest needs, with a gauge) and hearts,
// which it follows while open. Lobby goes back to the app's lobby. Retry spends one heart and
// starts a new game of the same mode (drawn off without a heart; one heart per press). The
// advertisement multiplies what the game won: it is offered only when the game won coins.

#include <functional>
#include <string>

#include "minigames/blocks/view/RevealSequence.h"
#include "minigames/stage/S_FlowController_MainGame.h"
#include "platform/core/Weak.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "tower/core/popup/UI_PopUp.h"

namespace brisora {

class UI_PopUp_GameResult : public UI_PopUp {
 public:
  static constexpr const char* kId = "GameResult";
  using MoveScene = std::function<void(std::string_view)>;

  static UI_PopUp_GameResult* Build(platform::GameObject* canvas, MoveScene moveScene, std::string retryScene);

  void OpenPopUp(const SendData& sendData) override;
  bool TakesData() const override { return true; }
  void Update() override;

  void ClickGoLobby();
  void ClickRetry();
  void ClickShowAds();

  const BlockGameResult& Shown() const { return result_; }
  bool IsNewRecord() const { return newRecord_; }
  bool Revealed() const { return revealed_; }

  platform::Weak<platform::ui::Label> scoreText, bestScoreText, coinText;
  platform::Weak<platform::ui::Label> coinAmountText, keyAmountText, heartAmountText;
  platform::Weak<platform::ui::RectTransform> keyAmountGauge;
  platform::Weak<platform::GameObject> coverImage, adsButton, retryButton, newRecordPanel, newRecordBackEffect;
  float firstKeyGaugeWidth = 0;

 private:
  void ShowWallet();
  platform::Routine Reveal();

  RevealSequence revealNewRecord_, revealPlain_;
  bool revealed_ = false;

  MoveScene moveScene_;
  std::string retryScene_;
  BlockGameResult result_;
  bool newRecord_ = false;
  bool leaving_ = false;
  int shownCoin_ = -1, shownKey_ = -1, shownHeart_ = -1;
};

}  // namespace brisora
