#pragma once
// Builds the app's popups in code: a canvas "PopUpCanvas" (drawn above the scene's canvases)
// with the PopUpManager, one popup object per kind ("ToastPopUp", "WorningPopUp",
// "WorldWorningPopUp", "YesOrNoPopup", "NonNetworkPopUp"), their labels named after their fields
// ("txtToast", "bgImg", "txtTitle", "txtContents") and buttons named after their handlers
// ("btnConfirm", "btnYes", "btnNo"), plus the InternetCheckerManager with its
// "InternetCheckerPanel". All popups start hidden.

namespace platform {
class GameObject;
}

namespace brisora {

inline constexpr int kPopUpCanvasSortingOrder = 200;

platform::GameObject* BuildPopUpCanvas(platform::GameObject* parent = nullptr);

}  // namespace brisora
