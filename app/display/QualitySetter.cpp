/*
 * Keeps the default and the current level in one service per App, so the static methods need no
 * instance; each change of level goes through Apply, which stores and traces it.
 */
#include "app/display/QualitySetter.h"

#include <malloc.h>

#include "platform/core/App.h"
#include "platform/device/Device.h"

namespace brisora {

namespace {
struct QualityState : platform::Service {
  int defaultQuality = 0;
  int current = 0;
};
QualityState& State() { return platform::App::Current().services().GetOrCreate<QualityState>(); }
}  // namespace

int QualitySetter::defaultQuality() { return State().defaultQuality; }
int QualitySetter::currentQuality() { return State().current; }

void QualitySetter::Apply(int level) {
  // Repeating the current level leaves no second trace entry.
  if (State().current == level) return;
  State().current = level;
  platform::Trace::Write("quality", std::to_string(level));
}

void QualitySetter::SetWorldQuality() { Apply(1); }
void QualitySetter::SetDefaultQuality() { Apply(State().defaultQuality); }

void QualitySetter::Awake() {
  const int level = QualityForMemory(platform::device::Device::Instance().systemInfo().systemMemoryMB);
  // Stored so that SetDefaultQuality can return to it after SetWorldQuality; 2048 MB gives 1, 2049
  // MB gives 2.
  State().defaultQuality = level;
  Apply(level);
}

void QualitySetter::Update() {
  if (platform::Time::frameCount() % kReclaimEveryFrames == 0) malloc_trim(0);
}

}  // namespace brisora
