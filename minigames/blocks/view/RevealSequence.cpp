#include "minigames/blocks/view/RevealSequence.h"

#include "platform/anim/Tweens.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

namespace anim = platform::anim;
using platform::Vector3;

namespace {

platform::ui::RectTransform* Rect(platform::GameObject* go) { return go->GetComponent<platform::ui::RectTransform>(); }

}  // namespace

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
  const Vector3 s = t.localScale();
  switch (step.kind) {
    case Kind::Scale: t.set_localScale({0, 0, s.z}); break;
    case Kind::ScaleX: t.set_localScale({0, s.y, s.z}); break;
    case Kind::ScaleY: t.set_localScale({s.x, 0, s.z}); break;
    case Kind::Move:
      if (platform::ui::RectTransform* rect = Rect(go)) {
        anim::KillTweens(rect);
        rect->set_anchoredPosition(step.from);
      }
      break;
  }
}

void RevealSequence::Start(const Step& step) {
  platform::GameObject* go = step.piece.get();
  if (!go) return;
  platform::Transform& t = go->transform();
  anim::KillTweens(&t);
  const Vector3 s = t.localScale();
  switch (step.kind) {
    case Kind::Scale: anim::TweenScale(t, Vector3{1, 1, s.z}, step.seconds).SetEase(step.ease); break;
    case Kind::ScaleX: anim::TweenScaleX(t, 1, step.seconds).SetEase(step.ease); break;
    case Kind::ScaleY: anim::TweenScaleY(t, 1, step.seconds).SetEase(step.ease); break;
    case Kind::Move:
      if (platform::ui::RectTransform* rect = Rect(go)) {
        anim::KillTweens(rect);
        anim::TweenAnchorPos(*rect, step.mark, step.seconds).SetEase(step.ease);
      }
      break;
  }
}

void RevealSequence::Collapse() const {
  for (const Step& step : steps) Reset(step);
}

platform::Routine RevealSequence::Play() const {
  for (const Step& step : steps) {
    Start(step);
    if (step.waitAfter > 0) co_await platform::WaitForSeconds(step.waitAfter);
  }
}

}  // namespace brisora
