/*
 * Plays a list of steps on weakly held pieces. Collapse puts the pieces at their starts; Play then
 * starts each step's tween and waits only its waitAfter, so a piece may still be moving when the
 * next one begins. A piece that is gone is skipped, but its wait still counts.
 */
#include "minigames/blocks/view/RevealSequence.h"

#include "platform/anim/Tweens.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

namespace anim = platform::anim;
using platform::Vector3;

namespace {

platform::ui::RectTransform* Rect(platform::GameObject* go) { return go->GetComponent<platform::ui::RectTransform>(); }

// The scale a grow step starts from (`to` 0) or ends at (`to` 1): only its axes change.
Vector3 Grown(RevealSequence::Kind kind, Vector3 s, float to) {
  using Kind = RevealSequence::Kind;
  // ScaleX with `to` 0 turns {1, 0.5, 1} into {0, 0.5, 1}; the other axes pass through.
  if (kind == Kind::Scale || kind == Kind::ScaleX) s.x = to;
  if (kind == Kind::Scale || kind == Kind::ScaleY) s.y = to;
  return s;
}

}  // namespace

// A piece at (100, 0) with offset (0, -50) gets from (100, -50) and mark (100, 0). The position is
// read now, so add the slide before Collapse moves the piece.
void RevealSequence::AddSlide(platform::GameObject* piece, platform::Vector2 offset, float seconds, float waitAfter) {
  const platform::ui::RectTransform* rect = piece ? Rect(piece) : nullptr;
  const platform::Vector2 at = rect ? rect->anchoredPosition() : platform::Vector2{};
  Step step{platform::Weak<platform::GameObject>(piece), Kind::Move, seconds, waitAfter};
  step.from = {at.x + offset.x, at.y + offset.y};
  step.mark = at;
  steps.push_back(step);
}

void RevealSequence::Reset(const Step& step) {
  platform::GameObject* go = step.piece.get();
  if (!go) return;
  platform::Transform& t = go->transform();
  anim::KillTweens(&t);
  if (step.kind != Kind::Move) {
    t.set_localScale(Grown(step.kind, t.localScale(), 0));
  } else if (platform::ui::RectTransform* rect = Rect(go)) {
    // The scale tween runs on the Transform and the slide on the RectTransform, so tweens are
    // stopped under both.
    anim::KillTweens(rect);
    rect->set_anchoredPosition(step.from);
  }
}

void RevealSequence::Start(const Step& step) {
  platform::GameObject* go = step.piece.get();
  if (!go) return;
  platform::Transform& t = go->transform();
  anim::KillTweens(&t);
  if (step.kind != Kind::Move) {
    anim::TweenScale(t, Grown(step.kind, t.localScale(), 1), step.seconds).SetEase(step.ease);
  } else if (platform::ui::RectTransform* rect = Rect(go)) {
    anim::KillTweens(rect);
    anim::TweenAnchorPos(*rect, step.mark, step.seconds).SetEase(step.ease);
  }
}

void RevealSequence::Collapse() const {
  for (const Step& step : steps) Reset(step);
}

// The loop keeps its place in `steps` across the waits, so steps must not be added or removed
// while it runs.
platform::Routine RevealSequence::Play() const {
  for (const Step& step : steps) {
    Start(step);
    // With no wait the next step starts in the same frame, so pieces can move together.
    if (step.waitAfter > 0) co_await platform::WaitForSeconds(step.waitAfter);
  }
}

}  // namespace brisora
