/*
 * Shows the combo number as a small state machine: Up, Hold, Down, Hidden. The combo's show event
 * sets the text and enters Up from whatever phase is running; Update then times each phase with t_
 * and moves on to the next. The hide event goes straight to Hidden.
 */
#include "minigames/threesort/screen/ArrangeBoxComboText.h"

#include <string>

#include "minigames/threesort/screen/ArrangeBoxGame.h"
#include "platform/anim/Ease.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace brisora {

namespace {

platform::GameObject* TextObject(const platform::Weak<platform::ui::Label>& text) {
  platform::ui::Label* label = text.get();
  return label ? label->gameObject() : nullptr;
}

}  // namespace

void ArrangeBoxComboText::Start() {
  if (platform::GameObject* go = TextObject(comboText)) go->SetActive(false);
  ArrangeBoxGame* game = arrangeBoxGame.get();
  if (!game) return;
  ArrangeBoxCombo& combo = game->Board().combo;
  onShow_ = combo.OnShowCombo.Subscribe(this, [this](int n) {
    SetCombo(n);
    UpMotion();
  });
  onHide_ = combo.OnHideCombo.Subscribe(this, [this] { Hide(); });
}

bool ArrangeBoxComboText::Shown() const {
  const platform::GameObject* go = TextObject(comboText);
  return go && go->activeSelf();
}

void ArrangeBoxComboText::SetCombo(int combo) {
  if (platform::ui::Label* label = comboText.get()) label->set_text(std::to_string(combo) + " COMBO");
}

void ArrangeBoxComboText::UpMotion() {
  platform::GameObject* go = TextObject(comboText);
  if (!go) return;
  go->SetActive(true);
  go->transform().set_localScale({0.5f, 0.5f, 1});
  phase_ = Phase::Up;  // replaces whatever hide was coming
  t_ = 0;
}

void ArrangeBoxComboText::DownMotion() {
  phase_ = Phase::Down;
  t_ = 0;
}

// Switches off the label's object and not this one, so a later UpMotion can bring it back.
void ArrangeBoxComboText::Hide() {
  phase_ = Phase::Hidden;
  if (platform::GameObject* go = TextObject(comboText)) go->SetActive(false);
}

void ArrangeBoxComboText::Update() {
  platform::GameObject* go = TextObject(comboText);
  if (!go || phase_ == Phase::Hidden) return;
  t_ += platform::Time::deltaTime();
  float scale = 1;
  switch (phase_) {
    case Phase::Up:
      // Halfway through, the bounce gives about 0.77, so the scale is about 0.88. The min stops a
      // long frame from running past the end of the ease.
      scale = 0.5f + 0.5f * platform::anim::EaseValue(platform::anim::Ease::OutBounce, std::min(1.0f, t_ / kUpSeconds));
      // Restarting t_ drops any time left over from the frame, so the hold is counted from here.
      if (t_ >= kUpSeconds) phase_ = Phase::Hold, t_ = 0;
      break;
    case Phase::Hold:
      if (t_ >= kHoldSeconds) DownMotion();
      break;
    case Phase::Down:
      scale = 1 - platform::anim::EaseValue(platform::anim::Ease::OutQuad, std::min(1.0f, t_ / kDownSeconds));
      // Returns at once, since the label is now hidden and needs no further scale.
      if (t_ >= kDownSeconds) return Hide();
      break;
    case Phase::Hidden: break;
  }
  go->transform().set_localScale({scale, scale, 1});
}

}  // namespace brisora
