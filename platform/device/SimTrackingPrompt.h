#pragma once
// Simulated tracking prompt: the player answers with the scripted status (Denied unless set).
// Showing it is recorded in the trace: "tracking <status>".

#include "platform/device/DelayedCalls.h"
#include "platform/device/TrackingPrompt.h"

namespace platform::device {

class SimTrackingPrompt : public TrackingPrompt {
 public:
  explicit SimTrackingPrompt(App& app) : app_(app), calls_(app) {}
  static SimTrackingPrompt& Of(App& app);

  TrackingStatus status() const override { return status_; }
  void Request(std::function<void(TrackingStatus)> done) override;

  // Scripting.
  void SetStatus(TrackingStatus s) { status_ = s; }
  void SetAnswer(TrackingStatus s) { answer_ = s; }
  int timesShown() const { return shown_; }

 private:
  App& app_;
  DelayedCalls calls_;
  TrackingStatus status_ = TrackingStatus::NotDetermined;
  TrackingStatus answer_ = TrackingStatus::Denied;
  int shown_ = 0;
};

}  // namespace platform::device
