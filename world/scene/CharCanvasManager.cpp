/*
 * Owns the pool of name tags and switches the single profile menu on and off together with its
 * canvas. The menu's own closing comes back through ActiveProfileMenu, which keeps the open flag,
 * the canvas and the menu in step. InitCharCanvasMgr has to run before LateUpdate moves anything.
 */
#include "world/scene/CharCanvasManager.h"

#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "world/npc/NPC.h"
#include "world/portrait/ProfileInfoPanel.h"
#include "world/scene/ProfileMenuPanel.h"

namespace brisora {

CharCanvasManager* CharCanvasManager::Instance() {
  return platform::App::Current().services().Singleton<CharCanvasManager>();
}

void CharCanvasManager::Awake() { platform::App::Current().services().ClaimSingleton(this); }

void CharCanvasManager::OnDestroy() { platform::App::Current().services().ReleaseSingleton(this); }

void CharCanvasManager::InitCharCanvasMgr() {
  if (platform::GameObject* canvas = profileMenuCanvas.get()) canvas->SetActive(false);
  if (ProfileMenuPanel* menu = profileMenuPanel.get()) menu->InitProfileMenu();
  isOpenProfileMenu = false;
  started_ = true;
}

ProfileInfoPanel* CharCanvasManager::GetProfileInfoPanel() {
  // A tag is handed out still inactive and counts as free until something activates it, so two
  // calls in a row can return the same one.
  for (const auto& panel : profileInfoPanelList)
    if (panel && !panel->gameObject()->activeSelf()) return panel.get();
  ProfileInfoPanel* templ = profileInfoPanel.get();
  if (!templ) return nullptr;
  platform::GameObject* copy = platform::Instantiate(*templ->gameObject(), profileInfoCanvasTr.get());
  auto* panel = copy->GetComponent<ProfileInfoPanel>();
  panel->InitProfileInfo();
  copy->SetActive(false);
  profileInfoPanelList.emplace_back(panel);
  return panel;
}

ProfileInfoPanel* CharCanvasManager::AddNPC(platform::GameObject* anchor, const std::string& nick) {
  ProfileInfoPanel* panel = GetProfileInfoPanel();
  if (!panel) return nullptr;
  // The anchor may be a child of the character, so the NPC is looked for upwards; an anchor
  // without one, or a null anchor, gets a plain tag with the given name.
  if (NPC* npc = anchor ? anchor->GetComponentInParent<NPC>() : nullptr) panel->SetNPC(*npc);
  else panel->Follow(anchor, nick);
  return panel;
}

void CharCanvasManager::ActiveProfileMenu(bool show, world::Character* c) {
  isOpenProfileMenu = show;
  // The canvas is switched before the menu, so an opening menu starts under an active canvas.
  if (platform::GameObject* canvas = profileMenuCanvas.get()) canvas->SetActive(show);
  ProfileMenuPanel* menu = profileMenuPanel.get();
  if (!menu) return;
  if (c) {
    menu->ActiveProfileMenu(show, c);
  } else if (!show) {
    menu->ActiveProfileMenu(false, nullptr);
  }
}

bool CharCanvasManager::CheckActiveProfileChecker() const {
  const ProfileMenuPanel* menu = profileMenuPanel.get();
  // Hidden parents count here, which matters because a close without a character hides the canvas
  // but leaves the menu's own object active.
  return menu && menu->gameObject()->activeInHierarchy();
}

void CharCanvasManager::LeavePlayer(const std::string& uId) {
  for (const auto& panel : profileInfoPanelList)
    if (panel && panel->gameObject()->activeSelf()) panel->LeavePlayer(uId);
  if (ProfileMenuPanel* menu = profileMenuPanel.get()) menu->LeavePlayer(uId);
}

void CharCanvasManager::LateUpdate() {
  if (!started_) return;
  for (const auto& panel : profileInfoPanelList)
    if (panel && panel->gameObject()->activeSelf()) panel->UpdateProfileInfoPosition();
  // The update may close the menu through ActiveProfileMenu when its avatar is gone; that clears
  // the flag, so the next frame skips it.
  if (isOpenProfileMenu)
    if (ProfileMenuPanel* menu = profileMenuPanel.get()) menu->UpdateProfileMenu();
}

}  // namespace brisora
