/*
 * Carries one callback from opening to outcome: OpenPopup stores it, and both closing the popup
 * and an answer to the platform's prompt run it, whatever that answer is. RequestAuthorization
 * raises the ad manager's stop flag, which the answer handler lowers again. The trip to the
 * settings page uses a separate hold and does not run the callback.
 */
#include "app/tracking/RewardAttPopup.h"

#include <string>

#include "app/ads/AdManager.h"
#include "records/online/LocalDataLoader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Weak.h"
#include "platform/device/Device.h"

namespace brisora {

namespace {

// Without an ad manager instance this does nothing.
void SetStopFlag(bool stop) {
  if (AdManager* ads = AdManager::Instance()) ads->StopAutoPlayAd(stop);
}

bool KnownStatus(platform::device::TrackingStatus s) {
  const int v = static_cast<int>(s);
  return v >= 0 && v <= 3;
}

}  // namespace

void RewardAttPopup::OpenPopup(Action allowCallback) {
  gameObject()->SetActive(true);
  // Replaces the callback of an earlier opening.
  AllowCallback = std::move(allowCallback);
}

void RewardAttPopup::OnToSetting() {
  // The settings page has no completion callback: hold the return advertisement for this trip only.
  if (AdManager* ads = AdManager::Instance()) ads->StopAutoPlayAdUntilReturn();
  platform::device::Device::Of(app()).OpenAppSettings();
  gameObject()->SetActive(false);
  SetHasRewardAttPopup(true);
}

void RewardAttPopup::OnClose() {
  if (AllowCallback) AllowCallback();
  gameObject()->SetActive(false);
  SetHasRewardAttPopup(true);
  SetStopFlag(false);
}

void RewardAttPopup::OnAuthorizationRequestDone(platform::device::TrackingStatus status) {
  // Only values 0 to 3 are logged; any other still runs the callback and lowers the flag.
  if (KnownStatus(status))
    platform::Log::Info("AuthorizationStatus: " + std::string(platform::device::TrackingStatusName(status)));
  if (AllowCallback) AllowCallback();
  SetStopFlag(false);
}

void RewardAttPopup::RequestAuthorization() {
  SetStopFlag(true);
  // The popup may be gone when the answer comes, so the lambda holds it weakly.
  platform::device::TrackingPrompt::Of(app()).Request(
      [self = platform::Weak<RewardAttPopup>(this)](platform::device::TrackingStatus s) {
        if (self) self->OnAuthorizationRequestDone(s);
      });
}

bool RewardAttPopup::GetHasRewardAttPopup() {
  return LocalDataLoader::Instance().GetLocalBooleanData(kHasRewardAttPopupKey);
}

void RewardAttPopup::SetHasRewardAttPopup(bool hasPopup) {
  LocalDataLoader::Instance().SaveLocalData(kHasRewardAttPopupKey, hasPopup);
}

}  // namespace brisora
