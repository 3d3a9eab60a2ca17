/*
 * Runs one dark full-canvas panel that carries either the loading text or the no-internet text.
 * Showing and hiding go through ShowPanel and HidePanel, which differ only in the label they are
 * given, so both uses share the backdrop and the panel's active state. CheckInternet is the gate
 * for actions that need a connection: it answers at once and leaves a coroutine to take the notice
 * away.
 */
#include "tower/core/loading/S_LoadingPanelController.h"

#include "app/base/LanguageManager.h"
#include "app/widgets/UiKit.h"
#include "platform/anim/Tweens.h"
#include "platform/device/Device.h"

namespace brisora {

namespace {

namespace anim = platform::anim;

// Earlier tweens on the target are stopped first, so that a fade in and a fade out do not pull
// against each other.
template <class T>
void Fade(T* target, float alpha, float seconds) {
  if (!target) return;
  anim::KillTweens(target);
  anim::TweenFade(*target, alpha, seconds);
}

void SetAlpha(platform::ui::Graphic* g, float a) {
  if (!g) return;
  platform::Color c = g->color();
  c.a = a;
  g->set_color(c);
}

}  // namespace

S_LoadingPanelController* S_LoadingPanelController::Build(platform::GameObject* canvas) {
  using K = UiKit;
  platform::GameObject* host = K::Rect("TowerLoading", canvas, K::Box::Fill());
  auto* self = host->AddComponent<S_LoadingPanelController>();
  // Built with alpha 0 so that the first fade in starts from clear.
  platform::ui::Image* back = K::Panel("loadingPanel", host, platform::Color{0, 0, 0, 0});
  const K::TextLook look{.size = 48, .color = platform::Color{1, 1, 1, 1}};
  self->loadingPanel = back->gameObject();
  self->loadingPanelBackImage = back;
  self->loadingText = K::Text("loadingText", back->gameObject(), {{900, 120}, {0, 0}}, look,
                              LanguageManager::TranslateLanguage("tower_loading"));
  self->noInternetText = K::Text("noInternetText", back->gameObject(), {{900, 240}, {0, 0}}, look,
                                 LanguageManager::TranslateLanguage("tower_no_internet"));
  return self;
}

void S_LoadingPanelController::Start() {
  L_Singletone::Start();
  // The panel is built active and switched off here, after which ShowPanel is what turns it on.
  if (platform::GameObject* panel = loadingPanel.get()) panel->SetActive(false);
}

bool S_LoadingPanelController::Reachable() { return platform::device::Device::Instance().internetReachable(); }

// Both labels sit at the same place, so the other one is switched off before this one appears. A
// time of 0 or less sets the final look at once.
void S_LoadingPanelController::ShowPanel(platform::ui::Label* label, float seconds) {
  platform::ui::Label* other = label == loadingText.get() ? noInternetText.get() : loadingText.get();
  if (other) other->gameObject()->SetActive(false);
  if (label) label->gameObject()->SetActive(true);
  if (platform::GameObject* panel = loadingPanel.get()) panel->SetActive(true);
  if (seconds <= 0) {
    // Running tweens are stopped before the alpha is set, or they would go on changing it.
    if (auto* l = label) { anim::KillTweens(l); SetAlpha(l, 1); }
    if (auto* b = loadingPanelBackImage.get()) { anim::KillTweens(b); SetAlpha(b, kBackAlpha); }
    return;
  }
  Fade(loadingPanelBackImage.get(), kBackAlpha, seconds);
  Fade(label, 1.0f, seconds);
}

void S_LoadingPanelController::HidePanel(platform::ui::Label* label) {
  Fade(loadingPanelBackImage.get(), 0, kFadeSeconds);
  if (!label) return;
  anim::KillTweens(label);
  // The objects stay active while they fade and are switched off at the end of the label's tween.
  // The callback holds the controller weakly, as it may be destroyed within that time.
  anim::TweenFade(*label, 0, kFadeSeconds).OnComplete([self = platform::Weak<S_LoadingPanelController>(this)] {
    S_LoadingPanelController* s = self.get();
    if (!s) return;
    for (auto* l : {s->loadingText.get(), s->noInternetText.get()})
      if (l) l->gameObject()->SetActive(false);
    if (platform::GameObject* panel = s->loadingPanel.get()) panel->SetActive(false);
  });
}

void S_LoadingPanelController::ActiveLoadingPanel() { ShowPanel(loadingText.get(), kFadeSeconds); }
void S_LoadingPanelController::ActiveLoadingPanelImmediate() { ShowPanel(loadingText.get(), 0); }
void S_LoadingPanelController::InactiveLoadingPanel() { HidePanel(loadingText.get()); }

void S_LoadingPanelController::ControlActiveNoInternetPanel(bool isActive) {
  if (isActive) ShowPanel(noInternetText.get(), kFadeSeconds);
  else HidePanel(noInternetText.get());
}

// A false result means the caller should give up the action; it is not repeated when the
// connection returns.
bool S_LoadingPanelController::CheckInternet() {
  if (Reachable()) return true;
  ControlActiveNoInternetPanel(true);
  // Repeated presses while offline share one waiting coroutine.
  if (!recheck_.running()) recheck_ = StartCoroutine(WaitForInternet());
  return false;
}

platform::Routine S_LoadingPanelController::WaitForInternet() {
  // Tests the connection again until it is back, then fades the notice out.
  co_await platform::WaitUntil([] { return Reachable(); });
  ControlActiveNoInternetPanel(false);
}

}  // namespace brisora
