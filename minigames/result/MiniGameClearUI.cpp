/*
 * Runs the end of a mini-game as one timed sequence. SetScore starts it, and SetScoreText then
 * hides the buttons, counts the score up, stores a new best, pays the reward, shows it through
 * CountUp and brings the buttons back. ToLobby is the way out: it plays the advertisement, logs
 * the result and changes the scene. The scene's parts are held weakly and checked at use, so a
 * missing one skips its own step and the rest goes on.
 */
#include "minigames/result/MiniGameClearUI.h"

#include "app/ads/AdManager.h"
#include "app/widgets/NumberText.h"
#include "app/widgets/VelmoTween.h"
#include "avatar/pose/CharacterTAnim.h"
#include "minigames/result/ArrangeBoxLogControl.h"
#include "minigames/result/MiniGameBestScore.h"
#include "minigames/result/MiniGameRewardAds.h"
#include "minigames/result/MiniGameRewardFly.h"
#include "platform/anim/Ease.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "records/lobby/QuestEvents.h"

namespace brisora {

namespace {

constexpr float kGrowSeconds = 0.5f;

void Show(const platform::Weak<platform::GameObject>& go, bool shown) {
  if (platform::GameObject* g = go.get()) g->SetActive(shown);
}

void Write(const platform::Weak<NumberText>& text, int64_t number) {
  if (NumberText* t = text.get()) t->SetText(number);
}

}  // namespace

std::string_view MiniGameClearUI::BestScoreName() const {
  // Best scores go by other names than the screen's: "cat_match3", like any name but "Plumrise",
  // is kept under "ThreeSort".
  return miniGameName == "Plumrise" ? MiniGameBestScore::MINIGAME_2_NAME : MiniGameBestScore::MINIGAME_1_NAME;
}

void MiniGameClearUI::Start() {
  if (!miniGameRewardCounter) miniGameRewardCounter = MiniGameRewardCounter::ForGame(miniGameName);
}

void MiniGameClearUI::SetScore(int _score) {
  if (sequence_.running() || finished_) return;  // one result per game
  // SetScore may come before Start, so whichever runs first creates the table and the other keeps
  // it.
  if (!miniGameRewardCounter) miniGameRewardCounter = MiniGameRewardCounter::ForGame(miniGameName);
  score = _score;
  // The old best is shown first; the sequence replaces it once the count is done, if it was
  // beaten.
  if (MiniGameBestScore* best = miniGameBestScore.get()) best->SetBestScoreText(BestScoreName());
  QuestEvents::CallQuestEvent(QuestGoalType::CLEAR_MINIGAME, 1);
  sequence_ = StartCoroutine(SetScoreText());
}

void MiniGameClearUI::Grow(platform::GameObject* go, bool width) {
  if (!go) return;
  if (auto* rect = go->GetComponent<platform::ui::RectTransform>()) {
    if (width) VelmoTween::DoRectWidthtUp(rect, kGrowSeconds, platform::anim::Ease::OutBounce);
    else VelmoTween::DoRectHeightUp(rect, kGrowSeconds, platform::anim::Ease::OutBounce);
  }
}

void MiniGameClearUI::PlayAvatar(int index) {
  if (CharacterTAnim* anim = character.get()) anim->PlayAnimation(index);
}

platform::Routine MiniGameClearUI::SetScoreText() {
  PlayAvatar(20);
  DisableButton();
  if (platform::ui::RectTransform* title = scoreTitleImage.get()) Grow(title->gameObject(), true);
  MiniGameRewardAds* ads = miniGameRewardAds.get();
  if (ads) ads->transform().set_localScale({0, 0, 1});  // grows in with the reward
  Show(coinImage, false);
  Show(crystalImage, false);
  Write(scoreText, 0);
  Write(coinText, 0);
  Write(crystalText, 0);
  if (NumberText* s = scoreText.get()) Grow(s->gameObject(), false);
  co_await platform::WaitForSeconds(0.25f);

  Show(coinImage, true);
  Show(crystalImage, true);
  Grow(coinImage.get(), false);
  Grow(crystalImage.get(), false);
  // The play time is closed here, well before ToLobby logs it, so the logged total includes this
  // game and the time spent on this screen is left out.
  if (ArrangeBoxLogControl* log = arrangeBoxLogControl.get()) log->EndGame();
  co_await platform::WaitForSeconds(1);

  for (float t = 0; t < 1; t += platform::Time::deltaTime()) {
    // With t as the share of one second, a score of 1000 reads 500 at t = 0.5.
    Write(scoreText, static_cast<int>(static_cast<float>(score) * t));
    co_await platform::NextFrame{};
  }
  // The loop ends before t = 1 is drawn, so the exact score is written here.
  Write(scoreText, score);
  if (MiniGameBestScore* best = miniGameBestScore.get()) best->CheckBestScore(BestScoreName(), score);
  else if (MiniGameBestScore::GetBestScore(BestScoreName()) < score) MiniGameBestScore::SetBestScore(BestScoreName(), score);
  co_await platform::WaitForSeconds(0.5f);

  int coin = 0, crystal = 0;
  if (MiniGameRewardCounter* table = miniGameRewardCounter.get()) {
    // These two calls also pay the player, so they must run just once per result. With no table
    // for the game's name both amounts stay 0.
    coin = table->GetCoinToScore(score);
    crystal = table->GetCrystalToScore(score);
  }
  // The handle is read again because the component may have been destroyed during the waits above.
  if ((ads = miniGameRewardAds.get())) {
    // The offer gets the adjusted coins that were paid, as its extra payment is a multiple of
    // them.
    ads->SetButton(coin, crystal);
    VelmoTween::DoScaleUp(&ads->transform(), {1, 1, 1}, kGrowSeconds, platform::anim::Ease::OutBounce);
  }
  co_await CountUp(1, coin, crystal);
  co_await platform::WaitForSeconds(0.8f);

  PlayAvatar(22);
  ActiveButton();
  finished_ = true;
}

platform::Routine MiniGameClearUI::CountUp(float seconds, int coin, int crystal) {
  for (float t = 0; t < seconds; t += platform::Time::deltaTime()) {
    // OutQuad runs fast at first: halfway through it gives 0.75, so 200 coins already read 150.
    const float eased = platform::anim::EaseValue(platform::anim::Ease::OutQuad, t / seconds);
    Write(coinText, static_cast<int>(static_cast<float>(coin) * eased));
    Write(crystalText, static_cast<int>(static_cast<float>(crystal) * eased));
    co_await platform::NextFrame{};
  }
  Write(coinText, coin);
  Write(crystalText, crystal);
  // The payment was made before the count; these flights are for show.
  MiniGameRewardFly::Fly(WealthType::COIN, transform(), coin);
  MiniGameRewardFly::Fly(WealthType::CRYSTAL, transform(), crystal);
}

void MiniGameClearUI::ActiveButton() {
  for (const auto& button : buttons) {
    Show(button, true);
    Grow(button.get(), false);
  }
}

void MiniGameClearUI::DisableButton() {
  for (const auto& button : buttons) Show(button, false);
}

void MiniGameClearUI::ToLobby() {
  // A second press must not play the advertisement, log the event or change the scene again.
  if (leaving_) return;
  leaving_ = true;
  if (AdManager* ads = AdManager::Instance()) ads->PlayAutoAd(AutoAdType::minigame_end);
  // The log reads this screen's components, so it is sent before the scene changes.
  ApplyLog();
  if (moveScene) moveScene("MiniGameList");
}

void MiniGameClearUI::ApplyLog() {
  ArrangeBoxLogControl* log = arrangeBoxLogControl.get();
  if (!log) return;
  const MiniGameRewardAds* ads = miniGameRewardAds.get();
  // The coins logged are the amount before any advertisement bonus; the multiple is passed beside
  // them. The best score is read back from storage, so it already includes this result.
  log->RewardMiniGame(ads ? ads->Coin() : 0, ads ? ads->Crystal() : 0, 0, ads ? ads->PaidMultiple() : 1, score,
                      MiniGameBestScore::GetBestScore(BestScoreName()));
}

}  // namespace brisora
