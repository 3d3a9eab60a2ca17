/*
 * Asks the player for a store review and remembers that it did. CountLobby checks the saved count
 * and flag and, when the prompt is due, opens it with a scale animation. Both buttons end in
 * ClosePanel, and one opens the store page first. InitReviewMgr has to run before CountLobby,
 * because it hides the panel that CountLobby may show.
 */
#include "lobby/rewards/ReviewManager.h"

#include <string>

#include "app/base/LanguageManager.h"
#include "app/widgets/UiKit.h"
#include "lobby/player/LobbySound.h"
#include "lobby/player/PopupScale.h"
#include "online/player/User.h"
#include "platform/core/GameObject.h"
#include "platform/device/Device.h"
#include "records/online/LocalDataLoader.h"

namespace brisora {

void ReviewManager::InitReviewMgr() {
  if (platform::GameObject* panel = reviewPanel.get()) panel->SetActive(false);
}

// Only reads the count: at 4 nothing changes, at 5 the prompt opens. A missing user or a running
// tutorial leaves the count and flag as they are, so the prompt can still come at a later lobby
// start.
bool ReviewManager::CountLobby() {
  const User* user = User::Instance();
  LocalDataLoader& local = LocalDataLoader::Instance();
  if (!user || user->userData.hasTutorial || local.GetLocalBooleanData(LocalDataLoader::reviewed) ||
      local.GetLocalIntigerData(LocalDataLoader::reviewCount) < kDueCount)
    return false;
  // Saved before the prompt opens, so it will not return even if the app is closed while it is
  // showing. After that the count has no more use here.
  local.SaveLocalData(LocalDataLoader::reviewed, true);
  local.DeleteLocal(LocalDataLoader::reviewCount);
  OpenReview();
  return true;
}

void ReviewManager::OpenReview() {
  LobbySound::PopUp();
  PopupScale::Open(reviewPanel.get(), bgRectTr.get(), kScaleSeconds, platform::anim::Ease::InOutCubic);
}

// The market scheme is Android's link to an app's store page, looked up by package id.
std::string ReviewManager::StoreLink() {
  return "market://details?id=" + platform::device::Device::Instance().systemInfo().packageId;
}

void ReviewManager::GotoStore() {
  platform::device::Device::Of(app()).OpenURL(StoreLink());
  ClosePanel();
}

void ReviewManager::OnClickedClose() {
  LobbySound::Click();
  ClosePanel();
}

void ReviewManager::ClosePanel() {
  PopupScale::Close(
      bgRectTr.get(),
      [panel = reviewPanel] {
        // Hides the panel when the closing animation ends. The callback holds a weak copy of the
        // panel instead of the manager, so it does nothing if the panel is gone by then.
        if (platform::GameObject* p = panel.get()) p->SetActive(false);
      },
      kScaleSeconds, platform::anim::Ease::InOutCubic);
}

ReviewManager* ReviewManager::Build(platform::GameObject* parent) {
  using K = UiKit;
  using T = LanguageManager;
  // The manager sits on the parent of the panel, so hiding the panel does not deactivate the
  // manager itself.
  auto* manager = K::Rect("reviewMgr", parent, K::Box::Fill())->AddComponent<ReviewManager>();
  platform::GameObject* dim = K::Panel("reviewPanel", manager->gameObject(), UiPalette::kDim)->gameObject();
  platform::GameObject* window = K::Image("bgRectTr", dim, {{820, 560}, {0, 0}}, UiPalette::kWindow)->gameObject();
  K::Text("contents", window, {{740, 260}, {0, 80}}, {.size = 38, .color = UiPalette::kInkBody},
          std::string(T::TranslateLanguage("popup_review_contents")));
  K::Button("btnGoToStore", window, {{360, 120}, {-190, -180}}, UiPalette::kButtonConfirm,
            {.text = std::string(T::TranslateLanguage("word_yes"))})
      ->onClick.Add(manager, [manager] { manager->GotoStore(); });
  K::Button("btnCloseReview", window, {{360, 120}, {190, -180}}, UiPalette::kButtonNo,
            {.text = std::string(T::TranslateLanguage("word_cancel"))})
      ->onClick.Add(manager, [manager] { manager->OnClickedClose(); });
  manager->reviewPanel = dim;
  manager->bgRectTr = window;
  return manager;
}

}  // namespace brisora
