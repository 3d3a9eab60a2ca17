/*
 * Moves a fixed set of heart pictures in straight lines to a counter. Play gives the flyers their
 * start and duration, and Update advances those marked flying until each lands and hides.
 */
#include "world/social/HeartBurst.h"

#include <cmath>

#include "platform/anim/Ease.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

using platform::Vector2;

void HeartBurst::Play(Vector2 from, int count) {
  const int n = std::min<int>(count, static_cast<int>(hearts.size()));
  for (int i = 0; i < n; ++i) {
    Flyer& f = hearts[i];
    platform::ui::RectTransform* rect = f.rect.get();
    if (!rect) continue;
    const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
    f.from = from + Vector2{std::cos(angle), std::sin(angle)} * kScatter;
    // Durations are spread evenly: five hearts take 0.3, 0.4, 0.5, 0.6 and 0.7 seconds. The max
    // keeps a single heart from dividing by zero.
    f.seconds = kMinSeconds + (kMaxSeconds - kMinSeconds) * static_cast<float>(i) / static_cast<float>(std::max(1, n - 1));
    f.elapsed = 0;
    f.flying = true;
    rect->set_anchoredPosition(f.from);
    rect->gameObject()->SetActive(true);
  }
}

bool HeartBurst::flying() const {
  for (const Flyer& f : hearts)
    if (f.flying) return true;
  return false;
}

void HeartBurst::Update() {
  const float dt = platform::Time::deltaTime();
  for (Flyer& f : hearts) {
    if (!f.flying) continue;
    platform::ui::RectTransform* rect = f.rect.get();
    f.elapsed += dt;
    const float t = std::min(1.0f, f.elapsed / f.seconds);
    if (rect) rect->set_anchoredPosition(Vector2::Lerp(f.from, counter, platform::anim::EaseValue(platform::anim::Ease::InQuad, t)));
    if (t < 1) continue;
    f.flying = false;
    // A flyer whose picture is gone still runs out its time and is counted, so flying() ends.
    ++arrived;
    if (rect) rect->gameObject()->SetActive(false);
  }
}

}  // namespace brisora
