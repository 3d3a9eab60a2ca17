/*
 * Keeps one currency counter in step with the effects the manager announces. Start registers the
 * counter and subscribes to both effect events. Arriving icons add to the number on the label, and
 * the end event for the counter's kind replaces that running number with the player's stored
 * total, where there is one for the kind. The label's text is the only store of the shown number.
 */
#include "shop/wealth/WealthUIPanel.h"

#include <charconv>
#include <string>

#include "online/player/User.h"
#include "platform/anim/Tweens.h"
#include "platform/core/GameObject.h"
#include "shop/wealth/WealthUIManager.h"

namespace brisora {

namespace anim = platform::anim;

void WealthUIPanel::Start() {
  panelImages_.clear();
  for (platform::ui::Graphic* g : gameObject()->GetComponentsInChildren<platform::ui::Graphic>(true))
    panelImages_.emplace_back(g);
  if (WealthUIManager* manager = WealthUIManager::Instance()) {
    // Registering and subscribing come before the hide below, because a hidden counter relies on
    // the start event to show it again.
    manager->RegisterPanel(this);
    manager->startWealthEffectCallback.Add(this, [this](WealthType t) { OnEffectStart(t); });
    manager->endWeathEffectCallback.Add(this, [this](WealthType t) { OnEffectEnd(t); });
  }
  gameObject()->SetActive(isAlways);
  UpdateWealthPanel();
}

void WealthUIPanel::OnEffectStart(WealthType type) {
  if (type == wealthType && !isAlways) PanelFadeIn();
}

void WealthUIPanel::OnEffectEnd(WealthType type) {
  if (type != wealthType) return;
  if (!isAlways) PanelFadeOut();
  UpdateWealthPanel();
}

void WealthUIPanel::SetAlpha(float alpha) {
  for (const auto& weak : panelImages_) {
    platform::ui::Graphic* g = weak.get();
    if (!g) continue;
    anim::KillTweens(g);
    platform::Color c = g->color();
    c.a = alpha;
    g->set_color(c);
  }
}

void WealthUIPanel::PanelFadeIn() {
  gameObject()->SetActive(true);
  // A fade still pending from the last effect would hide the counter during this one, so it is
  // stopped here, and SetAlpha kills its tweens.
  fade_.Stop();
  SetAlpha(1);
}

void WealthUIPanel::PanelFadeOut() {
  gameObject()->SetActive(true);
  fade_.Stop();
  fade_ = StartCoroutine(FadeOut());
}

// The tween starts 2.5 s after the effect's end and lasts 1.5 s; the object is hidden after 2.5 +
// 1.5 + 2.5 = 6.5 s.
platform::Routine WealthUIPanel::FadeOut() {
  co_await platform::WaitForSeconds(kFadeOutDelay);
  for (const auto& weak : panelImages_)
    if (platform::ui::Graphic* g = weak.get()) anim::TweenFade(*g, 0, kFadeOutTime);
  co_await platform::WaitForSeconds(kFadeOutTime + kFadeOutDelay);
  gameObject()->SetActive(false);
}

void WealthUIPanel::UpdateWealthPanel() {
  const User* user = User::Instance();
  if (!user) return;
  if (wealthType == WealthType::CRYSTAL) ShowValue(user->userData.crystal);
  else if (wealthType == WealthType::COIN) ShowValue(user->userData.coin);
}

int WealthUIPanel::ShownValue() const {
  const platform::ui::Label* label = txt_wealth.get();
  if (!label) return 0;
  int v = 0;
  const std::string& t = label->text();
  // Text that does not start with a number leaves v at 0, so the next arrival counts up from 0.
  std::from_chars(t.data(), t.data() + t.size(), v);
  return v;
}

void WealthUIPanel::ShowValue(int v) {
  if (platform::ui::Label* label = txt_wealth.get()) label->set_text(std::to_string(v));
}

void WealthUIPanel::ArrivedWealthUI(int v) {
  if (txt_wealth.get()) ShowValue(ShownValue() + v);
}

void WealthUIPanel::RemapReferences(const platform::CloneMap& map) {
  wealthImageTr = map.Map(wealthImageTr.get());
  txt_wealth = map.Map(txt_wealth.get());
}

}  // namespace brisora
