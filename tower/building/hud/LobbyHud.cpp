/*
 * Creates the lobby's panels under one parent and links the currency bar to the lobby controller,
 * if the scene has one. The inset and capture lookups keep no state: each call searches again.
 * CaptureButton therefore needs Build to have run.
 */
#include "tower/building/hud/LobbyHud.h"

#include "app/ads/AdManager.h"
#include "platform/core/App.h"
#include "platform/render/Screen.h"
#include "tower/building/hud/TowerEditIcons.h"
#include "tower/building/hud/UI_AssetPanel.h"
#include "tower/building/hud/UI_MainPanel.h"
#include "tower/building/hud/UI_SelectedUi.h"
#include "tower/building/scene/S_LobbyUIController.h"

namespace brisora {

void LobbyHud::Build(platform::GameObject* panels, TowerLobby* lobby) {
  TowerEditIcons::Build(panels, lobby);
  UI_AssetPanel* bar = UI_AssetPanel::Build(panels, lobby);
  UI_MainPanel::Build(panels, lobby);
  UI_SelectedUi::Build(panels, lobby);
  if (S_LobbyUIController* ui = platform::App::Current().FindObjectOfType<S_LobbyUIController>()) {
    // The weak pointer lets the controller keep this callback after the bar is gone; the call then
    // does nothing.
    ui->topAssetImage = [bar = platform::Weak<UI_AssetPanel>(bar)](bool isActive, float duration) {
      if (UI_AssetPanel* b = bar.get()) b->ControlActiveTopAssetImage(isActive, duration);
    };
    if (platform::GameObject* back = bar->gameObject()->FindChild("AssetBack"))
      ui->assetBackImage = back->GetComponent<platform::ui::Image>();
  }
}

float LobbyHud::TopInset() {
  constexpr float kCanvasWidth = 1080;
  const AdManager* ads = AdManager::Instance();
  const platform::GameObject* banner = ads ? ads->bannerCanvas.get() : nullptr;
  const float width = static_cast<float>(platform::render::Screen::width());
  // A width of 0 would divide by zero below.
  if (!banner || !banner->activeInHierarchy() || width <= 0) return 0;
  // Scales by canvas width over screen width: a backdrop of 100 on a screen 540 wide gives 200.
  return AdManager::BannerBackdropHeight() * kCanvasWidth / width;
}

platform::Event<>* LobbyHud::CaptureButton(platform::GameObject* panels) {
  platform::GameObject* main = panels->FindChild(UI_MainPanel::kName);
  UI_MainPanel* panel = main ? main->GetComponent<UI_MainPanel>() : nullptr;
  return panel ? &panel->onCapture : nullptr;
}

}  // namespace brisora
