/*
 * Shows the selected avatar's heart count in a panel that fades in, stays a while and fades out.
 * UpdateHeartPanel refreshes the number and pops the panel up, then starts a flash through
 * ActiveHeartPanel, which can also be called alone. All fading goes through FadeAll, so
 * background, icon and number move together.
 */
#include "lobby/slots/LobbyHeartPanel.h"

#include <string>

#include "app/widgets/UiKit.h"
#include "avatar/items/CharacterSlots.h"
#include "online/player/User.h"
#include "platform/anim/TargetTweens.h"
#include "platform/anim/TransformTweens.h"
#include "platform/anim/Tweens.h"
#include "platform/core/GameObject.h"

namespace brisora {

namespace {
platform::Color WithAlpha(platform::Color c, float a) {
  c.a = a;
  return c;
}
}  // namespace

void LobbyHeartPanel::InitPanel() {
  // Zero seconds sets the alpha at once, so the panel starts transparent before the first flash.
  FadeAll(0, 0, 0, platform::anim::Ease::Linear);
  UpdateHeartPanel();
}

void LobbyHeartPanel::UpdateHeartPanel() {
  transform().set_localScale({0, 0, 1});
  platform::anim::TweenScale(transform(), 1, 0.4f).SetEase(platform::anim::Ease::InOutCubic).SetLink(gameObject());
  User* user = User::Instance();
  CharacterSlots* slots = user ? user->characterSlots : nullptr;
  if (auto* label = heartText.get(); label && slots && !slots->CharacterPartsDataList().empty())
    label->set_text(std::to_string(slots->CurrentCharacterData().heartCount));
  ActiveHeartPanel();
}

void LobbyHeartPanel::ActiveHeartPanel() {
  if (!gameObject()->activeInHierarchy()) return;
  // Without this the old routine would fade the panel out in the middle of the new flash: touched
  // again after 2 s, it would go at about 3 s instead of 5 s.
  if (activeCor_) StopCoroutine(activeCor_);
  activeCor_ = StartCoroutine(Show());
}

// The number's alpha speaks for the whole panel, as FadeAll drives all parts together; the small
// threshold ignores the last trace of a fade.
bool LobbyHeartPanel::IsShowing() const {
  const platform::ui::Label* label = heartText.get();
  return label && label->color().a > 0.01f;
}

platform::Routine LobbyHeartPanel::Show() {
  co_await platform::NextFrame{};
  FadeAll(0.7f, 1, 0.5f, platform::anim::Ease::OutBack);
  co_await platform::WaitForSeconds{kShowSeconds};
  FadeAll(0, 0, 0.8f, platform::anim::Ease::InOutBack);
}

void LobbyHeartPanel::FadeAll(float bgAlpha, float alpha, float seconds, platform::anim::Ease ease) {
  auto fade = [&](auto* target, float a) {
    if (!target) return;
    // An earlier fade on the same target would keep writing its alpha against the new value.
    platform::anim::KillTweens(target);
    if (seconds <= 0) target->set_color(WithAlpha(target->color(), a));
    else platform::anim::TweenFade(*target, a, seconds).SetEase(ease).SetLink(gameObject());
  };
  for (auto& bg : bgImgs) fade(bg.get(), bgAlpha);
  fade(heartImgs.get(), alpha);
  fade(heartText.get(), alpha);
}

LobbyHeartPanel* LobbyHeartPanel::Build(platform::GameObject* parent) {
  using K = UiKit;
  platform::GameObject* go = K::Rect("lobbyHeartPanel", parent, {{220, 80}, {280, 250}});
  auto* panel = go->AddComponent<LobbyHeartPanel>();
  panel->bgImgs.emplace_back(K::Picture("heartPanelBg", go, K::Box::Fill(), UiPalette::kWindow));
  panel->heartImgs = K::Icon("heartIcon", go, {{56, 56}, {-60, 0}}, "icon_heart");
  // When no icon is made, a plain coloured square takes its place.
  if (!panel->heartImgs) panel->heartImgs = K::Picture("heartIcon", go, {{48, 48}, {-60, 0}}, UiPalette::kWarning);
  panel->heartText = K::Text("heartText", go, {{120, 70}, {30, 0}}, {.size = 40}, "0");
  return panel;
}

}  // namespace brisora
