/*
 * Writes the framed picture to a cache file and opens the system share sheet on it. ShareTexture
 * sets the busy state and pauses automatic ads, then a coroutine captures, writes and shares. The
 * end callback runs once the sheet has been requested, without waiting for its answer, while the
 * busy flag clears only with that answer.
 */
#include "studio/capture/StudioShare.h"

#include "app/ads/AdManager.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/ShareSheet.h"
#include "studio/capture/StudioScreenShot.h"

namespace brisora {

namespace {

void StopAutoAd(bool stop) {
  if (AdManager* ads = AdManager::Instance()) ads->set_IsStopAutoPlayAd(stop);
}

}  // namespace

bool StudioShare::IsSharing() const {
  // The time limit still blocks a quick second press after the flag has cleared. Unscaled time
  // keeps it running when game time is paused, and a negative lastShare_ switches it off.
  return isSharing_ || (lastShare_ >= 0 && platform::Time::unscaledTime() - lastShare_ < kDoublePressSeconds);
}

void StudioShare::ShareTexture(std::function<void()> shareCallback, StudioScreenShot* screenShot) {
  if (IsSharing()) return;
  lastShare_ = platform::Time::unscaledTime();
  StopAutoAd(true);
  onShareEnd_ = std::move(shareCallback);
  isSharing_ = true;
  StartCoroutine(Share(screenShot));
}

platform::Routine StudioShare::Share(StudioScreenShot* screenShot) {
  co_await platform::WaitForEndOfFrame{};
  const std::filesystem::path file = app().config().dataDir / "Cache" / kShareFileName;
  std::shared_ptr<platform::render::Texture> tex = screenShot ? screenShot->GetTexture() : nullptr;
  std::error_code ec;
  // The error code overload reports a failure through ec instead of throwing into the coroutine.
  std::filesystem::create_directories(file.parent_path(), ec);
  if (tex) {
    if (auto st = tex->SavePNG(file); !st) platform::Log::Warning("studio share file not written: " + st.error());
  }
  tex.reset();
  platform::Weak<StudioShare> self(this);
  platform::device::ShareSheet::Of(app()).Share(file, subject, shareText, [self](bool opened) {
    platform::Log::Info(opened ? "studio share sheet opened" : "studio share sheet did not open");
    if (StudioShare* me = self.get()) me->isSharing_ = false;
  });
  StopAutoAd(false);
  if (auto end = std::move(onShareEnd_)) end();
}

}  // namespace brisora
