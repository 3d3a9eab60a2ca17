#pragma once
// The tower lobby's capture mode: the lobby's usual controls give way to the capture controls (a
// frame showing the picture's part of the screen, the shutter, the tag page link and the way
// back); the edit camera keeps its first view. The shutter takes the picture of the frame
// (centre at 50 % / 60 % of the screen, 0.8 of its height, 0.85 as wide as high, narrowed to the
// screen's width) and opens "Capture" with it. Capture mode starts off.

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Weak.h"
#include "tower/building/scene/TowerLobby.h"

namespace brisora {

class UI_CapturePanel : public platform::Behaviour<UI_CapturePanel> {
 public:
  static constexpr const char* kName = "CapturePanel";
  static constexpr const char* kTagApp = "com.instagram.android";
  // Capture mode hides the lobby's usual controls: the canvas's buttons (not its 3D touch
  // surface, dialogs, loading panel and fades) and the panels named in `hudPanels`; the panel's
  // own controls are the capture set.
  static UI_CapturePanel* Build(platform::GameObject* panels, TowerLobby* lobby,
                                const std::vector<std::string>& hudPanels);

  std::vector<platform::Weak<platform::GameObject>> notCaptureCanvas;
  std::vector<platform::Weak<platform::GameObject>> captureCanvas;
  std::string tagAppLink = "instagram://tag?name=plumrise";
  std::string tagWebLink = "https://www.instagram.com/explore/tags/plumrise/";

  void ControlActiveCapturePanel(bool isActive);
  // Capture mode on when `press` is raised (the lobby's capture button), while this panel lives.
  void ListenTo(platform::Event<>* press);
  bool isCaptureMode() const { return captureMode_; }
  void Capture();
  void ClickInstagramTag();
  // Whether an app of that package can be launched; this platform has no package manager, so no.
  static bool IsAppInstalled(const std::string& bundleId);

  void Start() override;

 private:
  TowerLobby* lobby_ = nullptr;
  std::vector<bool> wasActive_;
  bool captureMode_ = false;
};

}  // namespace brisora
