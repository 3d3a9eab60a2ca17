/*
 * Runs thunder as two nested routines: Loop times the gaps, and Thunder picks a bolt and drives
 * the flashes. The routines only start fades; Update carries them out frame by frame through
 * SetCover. Both hold a weak reference and fetch the object again after a wait, as it may have
 * been destroyed meanwhile.
 */
#include "tower/building/sky/O_Thunder.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "tower/core/base/CoroutineHandler.h"
#include "tower/building/sky/SkyClock.h"

namespace brisora {

namespace {

void Show(ScreenShape* shape, bool shown) {
  if (shape) shape->gameObject()->SetActive(shown);
}

}  // namespace

void O_Thunder::Start() {
  Show(rightThunder.get(), false);
  Show(leftThunder.get(), false);
}

void O_Thunder::OnDestroy() {
  if (CoroutineHandler* c = thunderCor.get()) c->Stop();
}

bool O_Thunder::isLooping() const {
  const CoroutineHandler* c = thunderCor.get();
  return c && c->IsRunning();
}

// Stopping the old loop first leaves at most one running; a restart begins again with the first
// wait.
void O_Thunder::ControlActiveThunder(bool isActive) {
  if (CoroutineHandler* c = thunderCor.get()) c->Stop();
  thunderCor = nullptr;
  if (isActive) thunderCor = CoroutineHandler::Start_Coroutine(Loop(platform::Weak<O_Thunder>(this)));
}

platform::Routine O_Thunder::Loop(platform::Weak<O_Thunder> self) {
  const SkyClock& clock = SkyClock::Current();
  double until = clock.Now() + kFirstWait;
  for (;;) {
    co_await platform::WaitUntil([&clock, &until] { return clock.Now() >= until; });
    O_Thunder* t = self.get();
    if (!t) co_return;
    if (t->gameObject()->activeInHierarchy()) co_await Thunder(self);
    t = self.get();
    if (!t) co_return;
    // The first wait is added to the random gap, so the next thunder is due 13 to 33 s from here.
    until = clock.Now() + t->random.RangeFloat(kMinGap, kMaxGap) + kFirstWait;
  }
}

platform::Routine O_Thunder::Thunder(platform::Weak<O_Thunder> self) {
  const SkyClock& clock = SkyClock::Current();
  O_Thunder* t = self.get();
  t->thunderTimes_.push_back(clock.Now());
  t->lastRight_ = t->random.RangeInt(0, 2) == 0;
  Show(t->thunderCoverRenderer.get(), true);
  Show(t->rightThunder.get(), t->lastRight_);
  Show(t->leftThunder.get(), !t->lastRight_);
  const float d = t->thunderDuration;
  float spent = 0;
  double until = 0;
  for (;;) {
    // With d = 1 and a first r of 0.6, the second is cut to the 0.4 left; that spends the duration
    // and starts the fade-out after two flashes.
    const float r = std::min(t->random.RangeFloat(0.5f * d, 0.7f * d), d - spent);
    t->SetCover(kFlashAlpha);
    ++t->flashes_;
    // Holds the full flash until the next frame before dimming begins.
    co_await platform::NextFrame{};
    if (!(t = self.get())) co_return;
    spent += r;
    if (spent >= d) {
      t->FadeCover(0, kFadeOutSeconds);
      co_return;
    }
    t->FadeCover(kDimAlpha, r);
    until = clock.Now() + r;
    co_await platform::WaitUntil([&clock, &until] { return clock.Now() >= until; });
    if (!(t = self.get())) co_return;
  }
}

float O_Thunder::coverAlpha() const {
  const ScreenShape* cover = thunderCoverRenderer.get();
  return cover ? cover->top.a : 0;
}

void O_Thunder::SetCover(float alpha) {
  fading_ = false;
  fadeFrom_ = fadeTo_ = alpha;
  ScreenShape* cover = thunderCoverRenderer.get();
  if (cover) cover->top.a = cover->bottom.a = alpha;
  // the bolts light with the cover
  for (ScreenShape* bolt : {rightThunder.get(), leftThunder.get()})
    if (bolt) bolt->top.a = bolt->bottom.a = std::min(1.0f, alpha / kFlashAlpha);
}

void O_Thunder::FadeCover(float alpha, float seconds) {
  fadeFrom_ = coverAlpha();
  fadeTo_ = alpha;
  fadeStart_ = SkyClock::Current().Now();
  fadeSeconds_ = seconds;
  fading_ = true;
}

void O_Thunder::Update() {
  if (!fading_) return;
  // A fade of zero length counts as finished, which also avoids dividing by zero.
  const double k = fadeSeconds_ > 0 ? (SkyClock::Current().Now() - fadeStart_) / fadeSeconds_ : 1;
  const float to = fadeTo_;
  if (k >= 1) {
    SetCover(to);
    return;
  }
  const float from = fadeFrom_;
  SetCover(from + (to - from) * static_cast<float>(k));
  // SetCover ends any fade and overwrites both ends, so the running fade is put back from the
  // saved values.
  fading_ = true, fadeFrom_ = from, fadeTo_ = to;
}

}  // namespace brisora
