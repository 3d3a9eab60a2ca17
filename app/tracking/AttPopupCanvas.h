#pragma once
// Builders of the two tracking popups, each its own canvas above the scene's.
// BuildRewardAttPopup: "RewardAttPopup" (hidden until OpenPopup) with "Dim", "Panel/infoText",
// "Panel/btnToSetting" and "Panel/btnClose", the buttons bound to OnToSetting and OnClose.
// BuildTrackingAttPopup: "TrackingAttPopup" with its view "canvas" (hidden) holding "Panel/infoText".

namespace platform {
class GameObject;
}

namespace brisora {

class RewardAttPopup;
class TrackingAttPopup;

RewardAttPopup* BuildRewardAttPopup(platform::GameObject* parent);
TrackingAttPopup* BuildTrackingAttPopup(platform::GameObject* parent);

}  // namespace brisora
