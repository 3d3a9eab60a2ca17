/*
 * Runs the popup with two coroutines, the cooldown's countdown and the roulette, over the same
 * cells and buttons. The manager calls OpenPanel and then SetCoolTime, which chooses between the
 * advertisement button and the countdown. A click on that button hides both buttons until
 * OnAdResult gets the answer; a success starts ProcessRandomPick, which passes the last picked
 * costume to the manager and closes the popup. Cells and buttons are held weakly, so each is
 * checked before use.
 */
#include "world/presets/PresetMainPanel.h"

#include <cmath>
#include <cstdio>

#include "app/ads/AdManager.h"
#include "app/sound/SoundManager.h"
#include "app/widgets/PanelScaleAnim.h"
#include "online/player/User.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "world/character/CharacterManager.h"
#include "world/presets/PresetManager.h"
#include "world/presets/PresetPanel.h"

namespace brisora {

namespace {

void Play(SoundName name) {
  if (SoundManager* s = SoundManager::Instance()) s->PlaySound(name, SoundType::EFFECT);
}

void Show(platform::Weak<platform::GameObject>& go, bool shown) {
  if (platform::GameObject* g = go.get()) g->SetActive(shown);
}

}  // namespace

// The ticks run 1, 4, 7 and so on to 39: seven fall below 20 (1.4 s), then 22 (0.4 s), 25 and 28
// (1.8 s), 31 and 34 (2.6 s), and 37 (2 s). Changing a limit or the tick constants changes the
// length of the roulette.
float PresetMainPanel::TickSeconds(int c) {
  if (c < 20) return 0.2f;
  if (c < 25) return 0.4f;
  if (c < 30) return 0.9f;
  if (c < 35) return 1.3f;
  return 2.0f;
}

std::string PresetMainPanel::CoolTimeText(float seconds) {
  // Rounding up keeps the last part of a second visible as 0:00:01. For example, 3661.2 becomes
  // 3662 and reads 1:01:02; negative input reads 0:00:00.
  const long total = seconds > 0 ? static_cast<long>(std::ceil(seconds)) : 0;
  char text[32];
  std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", total / 3600, total / 60 % 60, total % 60);
  return text;
}

void PresetMainPanel::InitPanel(const PresetSetting& s) {
  // Cells and costumes may differ in number; a cell without a costume is left as it was built.
  for (size_t i = 0; i < presetPanels.size(); ++i)
    if (PresetPanel* cell = presetPanels[i].get(); cell && i < s.presets.size()) cell->InitPanel(s.presets[i]);
  ActivePanel(false);
}

void PresetMainPanel::ActivePanel(bool _b) {
  gameObject()->SetActive(_b);
  if (!_b) return;
  if (auto* anim = GetComponent<PanelScaleAnim>()) anim->ActivePanel(true);
  Play(SoundName::WorldPopUp);
}

void PresetMainPanel::UpdatePreset(int _idx) {
  if (_idx < 0 || _idx >= static_cast<int>(presetPanels.size())) return;
  if (PresetPanel* cell = presetPanels[static_cast<size_t>(_idx)].get()) cell->UpdatePreset();
}

void PresetMainPanel::OpenPanel() {
  ActivePanel(true);
  Show(closeBtnObj, true);
  AllPicksOff();
}

void PresetMainPanel::SetCoolTime(float _remainSec) {
  // A countdown left from an earlier call would go on writing the label and bring the button back
  // at its own end.
  coolDown_.Stop();
  if (_remainSec > 0) {
    Show(AdBtnObj, false);
    coolDown_ = StartCoroutine(CoolDown(_remainSec));
    return;
  }
  ShowCoolTime(0);
  Show(AdBtnObj, true);
}

// Counts down a second at a time; the button shows once the count is below zero.
platform::Routine PresetMainPanel::CoolDown(float remain) {
  const platform::WaitForSeconds second(1);
  // Zero still gets its second, with the label already hidden: 2 and 2.5 both bring the button
  // back after 3 s.
  while (remain >= 0) {
    ShowCoolTime(remain);
    co_await second;
    remain -= 1;
  }
  ShowCoolTime(0);
  Show(AdBtnObj, true);
}

void PresetMainPanel::ShowCoolTime(float remain) {
  platform::ui::Label* label = txtCoolTime.get();
  if (!label) return;
  label->gameObject()->SetActive(remain > 0);
  if (remain > 0) label->set_text(CoolTimeText(remain));
}

void PresetMainPanel::OnClickedAdBtn() {
  Play(SoundName::Click);
  SetButtons(false);
  // Cleared for each click, so that OnAdResult accepts one success for this advertisement.
  watchedAd = false;
  AdManager* ads = AdManager::Instance();
  if (!ads) {
    SetButtons(true);
    return;
  }
  // Paired with the StopAutoPlayAd(false) in OnAdResult, which runs whatever the result was.
  ads->StopAutoPlayAd(true);
  ads->PlayRewardAD(this, [this](CallbackResult result) { OnAdResult(result); });
}

void PresetMainPanel::OnAdResult(CallbackResult result) {
  const User* user = User::Instance();
  if (CharacterManager* characters = CharacterManager::Instance(); characters && user)
    characters->SyncPlayer(user->userData.userId);
  if (AdManager* ads = AdManager::Instance()) ads->StopAutoPlayAd(false);
  // A further answer after a success must not restart the roulette or bring the buttons back while
  // it runs.
  if (watchedAd) return;
  if (result != CallbackResult::SUCCESS) {
    SetButtons(true);
    return;
  }
  watchedAd = true;
  roulette_.Stop();
  roulette_ = StartCoroutine(ProcessRandomPick());
}

void PresetMainPanel::OnClickedCloseBtn() {
  Play(SoundName::Click);
  // The count can be dropped, because the manager works out the remaining time afresh at the next
  // opening.
  coolDown_.Stop();
  ActivePanel(false);
}

void PresetMainPanel::SetButtons(bool shown) {
  Show(closeBtnObj, shown);
  Show(AdBtnObj, shown);
}

void PresetMainPanel::AllPicksOff() {
  for (auto& cell : presetPanels)
    if (PresetPanel* p = cell.get()) p->SetPickPanel(false);
}

platform::Routine PresetMainPanel::ProcessRandomPick() {
  rolling_ = true;
  AllPicksOff();
  co_await platform::NextFrame{};
  const int cells = static_cast<int>(presetPanels.size());
  platform::Weak<PresetPanel> pick;
  // The test on `cells` keeps an empty popup from indexing into an empty list; `pick` then stays
  // empty and no costume is handed over.
  for (int c = kFirstTick; c <= kLastTick && cells > 0; c += kTickStep) {
    AllPicksOff();
    // Each pick is independent of the one before, so the same cell can light up twice in a row.
    lastPick_ = platform::Random::Range(0, cells);
    pick = presetPanels[static_cast<size_t>(lastPick_)];
    if (pick) pick->SetPickPanel(true);
    Play(SoundName::WorldMapClick);
    co_await platform::WaitForSeconds(TickSeconds(c));
  }
  co_await platform::WaitForSeconds(kResultPause);
  // Off, on, off at 0.2 s each; the line after the loop leaves the winner lit for the final pause.
  for (bool on : {false, true, false}) {
    if (pick) pick->SetPickPanel(on);
    co_await platform::WaitForSeconds(kBlinkSeconds);
  }
  if (pick) pick->SetPickPanel(true);
  co_await platform::WaitForSeconds(kResultPause);
  rolling_ = false;
  if (PresetManager* manager = presetMgr.get(); manager && pick) manager->TryToChangeChar(pick->info);
  // Only the close button returns here. Whether the advertisement button shows is decided by
  // SetCoolTime at the next opening.
  Show(closeBtnObj, true);
  ActivePanel(false);
}

}  // namespace brisora
