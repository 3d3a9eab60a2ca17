/*
 * Simulates the tracking prompt: the first Request turns an undetermined status into the scripted
 * answer, and later ones just report the settled status.
 */
#include "platform/device/SimTrackingPrompt.h"

#include <string>

#include "platform/device/ServiceOf.h"

namespace platform::device {

SimTrackingPrompt& SimTrackingPrompt::Of(App& app) { return SimOf<SimTrackingPrompt, TrackingPrompt>(app); }

void SimTrackingPrompt::Request(std::function<void(TrackingStatus)> done) {
  if (status_ == TrackingStatus::NotDetermined) {
    ++shown_;
    status_ = answer_;
    app_.trace().Emit("tracking", TrackingStatusName(status_));
  }
  // The status is captured now, so a SetStatus before the next frame does not change this answer.
  if (done) calls_.NextFrame([done = std::move(done), s = status_] { done(s); });
}

}  // namespace platform::device
