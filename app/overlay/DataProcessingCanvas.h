#pragma once
// Builds the blocking and progress overlay in code: a canvas "DataProcessingCanvas" (drawn above
// the scene, below the popups) with the DataProcessingPanelManager and its root "dataLoadingObj"
// holding a touch-swallowing "Backdrop", the "DataProcessingBlockPanel" (its animated "txtInfo")
// and the "DataProcessingLoadingProgressPanel" (its "txtPercentNum", "percentImage", "txtInfo",
// "touchTextObj" and "heartMgr" with the anchor "startPositionTr" and the hidden heart template
// "heartEffect"). Everything starts hidden.

namespace platform {
class GameObject;
}

namespace brisora {

inline constexpr int kDataProcessingCanvasSortingOrder = 150;
inline constexpr float kProgressSpeedPercentPerSecond = 60;

platform::GameObject* BuildDataProcessingCanvas(platform::GameObject* parent = nullptr);

// The scene-switch loading label ("Loading" with counting dots) at the bottom of `parent`.
platform::GameObject* BuildLoadingText(platform::GameObject* parent);

}  // namespace brisora
