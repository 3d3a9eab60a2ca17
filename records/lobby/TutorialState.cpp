/*
 * Keeps two independent callbacks as a service of the current App, one that reports the tutorial
 * step and one that is told the shop is ready.
 */
#include "records/lobby/TutorialState.h"

#include "platform/core/App.h"

namespace brisora {

namespace {
struct Reader : platform::Service {
  TutorialState::StepFn step;
  std::function<void()> shopReady;
};
Reader& Current() { return platform::App::Current().services().GetOrCreate<Reader>(); }
}  // namespace

void TutorialState::Install(StepFn step) { Current().step = std::move(step); }

std::optional<int> TutorialState::RunningStep() {
  const StepFn& step = Current().step;
  // Nullopt can mean that no reader is installed or that the reader itself reports no step.
  return step ? step() : std::nullopt;
}

}  // namespace brisora

namespace brisora {

void TutorialState::InstallShopReady(std::function<void()> ready) { Current().shopReady = std::move(ready); }

void TutorialState::ShopReady() {
  // A signal sent before InstallShopReady() is dropped, not kept for a callback installed later.
  if (const auto& ready = Current().shopReady) ready();
}

}  // namespace brisora
