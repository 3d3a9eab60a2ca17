/*
 * Builds the capture controls under the lobby's panels and switches the lobby between its usual
 * controls and this set. Build fills two lists of weak references; ControlActiveCapturePanel hides
 * one and shows the other, remembering what was visible on entry so that leaving can restore it.
 * Capture gives S_Capture the same region constants that Frame draws from, so the outline and the
 * picture follow one definition. The finished picture then travels to the dialog as a shared
 * texture.
 */
#include "tower/building/capture/UI_CapturePanel.h"

#include <algorithm>
#include <iterator>

#include "app/widgets/UiKit.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/device/Device.h"
#include "tower/building/capture/UI_PopUp_Capture.h"
#include "tower/core/capture/CaptureRegion.h"
#include "tower/core/capture/S_Capture.h"
#include "tower/core/widgets/TowerPopUpKit.h"

namespace brisora {

namespace {

using K = UiKit;
using Kit = TowerPopUpKit;
constexpr platform::Color kFrame{1, 1, 1, 0.9f};
constexpr float kFrameLine = 6;

// The frame's four edges (the middle stays open: the 3D view keeps its touches).
void Frame(platform::GameObject* panel) {
  platform::GameObject* frame = K::Rect("CaptureFrame", panel, K::Box::Fill());
  // Both values are in units of the screen's height: 0.8 high and 0.85 as wide as high gives w =
  // 0.68.
  const float h = CaptureRegion::kHeightFraction, w = h * CaptureRegion::kRatio;
  // in screen fractions; the canvas is 9:16, so the frame's width fraction is w * 16 / 9 of the width
  const float wf = std::min(w * 16.0f / 9.0f, 1.0f), hf = wf < 1 ? h : (9.0f / 16.0f) / CaptureRegion::kRatio;
  const float cx = CaptureRegion::kCenterX, cy = CaptureRegion::kCenterY;
  // With those numbers wf would be 0.68 * 16 / 9 = 1.21, so it is cut to 1 and hf becomes 0.5625 /
  // 0.85 = 0.66, which keeps the ratio. Around a centre of 0.5 / 0.6 the corners are about (0,
  // 0.27) and (1, 0.93).
  const platform::Vector2 lo{cx - wf / 2, cy - hf / 2}, hi{cx + wf / 2, cy + hf / 2};
  // The anchors stretch an edge along its length, so its size is 0 in that direction and the
  // line's thickness in the other.
  const auto edge = [frame](const char* name, platform::Vector2 a, platform::Vector2 b, platform::Vector2 size) {
    K::Box box{size, {}, a, b, {0.5f, 0.5f}};
    K::Picture(name, frame, box, kFrame);
  };
  edge("frameTop", {lo.x, hi.y}, {hi.x, hi.y}, {0, kFrameLine});
  edge("frameBottom", {lo.x, lo.y}, {hi.x, lo.y}, {0, kFrameLine});
  edge("frameLeft", {lo.x, lo.y}, {lo.x, hi.y}, {kFrameLine, 0});
  edge("frameRight", {hi.x, lo.y}, {hi.x, hi.y}, {kFrameLine, 0});
}

}  // namespace

UI_CapturePanel* UI_CapturePanel::Build(platform::GameObject* panels, TowerLobby* lobby,
                                        const std::vector<std::string>& hudPanels) {
  platform::GameObject* panel = K::Rect(kName, panels, K::Box::Fill());
  auto* self = panel->AddComponent<UI_CapturePanel>();
  self->lobby_ = lobby;
  // Matching is by exact name, so a kept object that is renamed would vanish in capture mode. The
  // canvas child that holds this panel has to stay visible too, or the capture controls would go
  // with it.
  static constexpr std::string_view kKept[] = {"touchSurface",   "TowerLobbyPanels", "TowerPopUps",      "TowerLoading",
                                               "TowerAssetGain", "FadeImage",        "RoomEditFadeImage"};
  if (platform::Transform* canvas = panels->transform().parent())
    for (int i = 0; i < canvas->childCount(); ++i) {
      platform::GameObject* go = canvas->GetChild(i)->gameObject();
      if (std::find(std::begin(kKept), std::end(kKept), go->name()) == std::end(kKept))
        self->notCaptureCanvas.emplace_back(go);
    }
  // A name not found under `panels` is skipped.
  for (const std::string& name : hudPanels)
    if (platform::GameObject* go = panels->FindChild(name)) self->notCaptureCanvas.emplace_back(go);
  platform::GameObject* controls = K::Rect("CaptureControls", panel, K::Box::Fill());
  Frame(controls);
  Kit::Bind(Kit::ActionButton("btnCaptureShutter", controls, {{260, 150}, {0, -790}}, "tower_capture"), self,
            &UI_CapturePanel::Capture);
  Kit::Bind(Kit::ActionButton("btnCaptureTag", controls, {{220, 110}, {400, -790}}, "tower_capture_tag"), self,
            &UI_CapturePanel::ClickInstagramTag);
  Kit::ActionButton("btnCaptureBack", controls, {{220, 110}, {-400, -790}}, "tower_capture_back")
      ->onClick.Add([self = platform::Weak<UI_CapturePanel>(self)] {
        Kit::Sfx(SFX::ButtonClick);
        if (UI_CapturePanel* p = self.get()) p->ControlActiveCapturePanel(false);
      });
  self->captureCanvas.emplace_back(controls);
  // Only this child is switched; the panel's own object stays active, so Start can still run.
  controls->SetActive(false);
  if (auto* popUps = platform::GameObject::Find("TowerPopUps")) {
    // below the notices (its save opens one over it) and the other dialogs every tower scene has
    UI_PopUp_Capture* popUp = UI_PopUp_Capture::Build(popUps);
    // Taking the notice's place among the siblings moves the dialog in front of it in the order,
    // and so below it on screen.
    if (platform::GameObject* notice = popUps->FindChild("SimpleNotice"))
      popUp->gameObject()->transform().SetSiblingIndex(notice->transform().GetSiblingIndex());
  }
  return self;
}

// No states are recorded yet, so this call leaves the usual controls as they are, hides the
// capture controls and tells the lobby the mode is off. If the mode was switched on before Start
// ran, the call is skipped, as it would undo that.
void UI_CapturePanel::Start() {
  if (!captureMode_) ControlActiveCapturePanel(false);
}

void UI_CapturePanel::ControlActiveCapturePanel(bool isActive) {
  // A repeated call with true must not record again: the usual controls are hidden by then and
  // would be saved as inactive.
  const bool entering = isActive && !captureMode_;
  if (entering) {
    // what was shown comes back as it was
    wasActive_.clear();
    // A destroyed object still gets an entry, so index i means the same object in both lists.
    for (const auto& w : notCaptureCanvas) wasActive_.push_back(w && w->activeSelf());
  }
  for (size_t i = 0; i < notCaptureCanvas.size(); ++i)
    if (platform::GameObject* go = notCaptureCanvas[i].get())
      go->SetActive(isActive ? false : (i < wasActive_.size() ? wasActive_[i] : go->activeSelf()));
  for (const auto& w : captureCanvas)
    if (platform::GameObject* go = w.get()) go->SetActive(isActive);
  if (!isActive) wasActive_.clear();
  captureMode_ = isActive;
  // Told last, so the lobby finds isCaptureMode and both sets of controls already switched.
  if (lobby_) lobby_->OnOffCaptureMode(isActive);
}

void UI_CapturePanel::ListenTo(platform::Event<>* press) {
  if (press) press->Add(this, [this] { ControlActiveCapturePanel(true); });
}

void UI_CapturePanel::Capture() {
  S_Capture* capture = S_Capture::Instance();
  if (!capture) return;
  Kit::Sfx(SFX::ButtonClick);
  capture->TakeScreenshot(
      [](std::shared_ptr<S_Capture::Texture> picture) {
        // A null picture opens nothing. The pointer must be sent with exactly this type, because
        // the dialog reads it back with any_cast.
        if (picture) Kit::Open(UI_PopUp_Capture::kId, UI_PopUp::SendData(picture));
      },
      {CaptureRegion::kCenterX, CaptureRegion::kCenterY}, CaptureRegion::kHeightFraction, CaptureRegion::kRatio);
}

bool UI_CapturePanel::IsAppInstalled(const std::string&) { return false; }

void UI_CapturePanel::ClickInstagramTag() {
  Kit::Sfx(SFX::ButtonClick);
  platform::device::Device::Instance().OpenURL(IsAppInstalled(kTagApp) ? tagAppLink : tagWebLink);
}

}  // namespace brisora
