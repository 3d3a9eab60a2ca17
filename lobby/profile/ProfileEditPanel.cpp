/*
 * Runs the profile window with its picture, nickname, heart count and profile text. The User
 * object is the shared state: UpdateProfileEdit and ShowPicture copy from it to the widgets, and a
 * new picture or text goes into it before it goes to the backend. The text waits for the done
 * button, while a picture or nickname takes effect when its own callback reports success. Those
 * callbacks come later, so they hold the panel weakly.
 */
#include "lobby/profile/ProfileEditPanel.h"

#include <string>

#include "app/ads/AdManager.h"
#include "app/base/LanguageManager.h"
#include "app/gallery/PhotoManager.h"
#include "app/overlay/DataProcessingPanelManager.h"
#include "app/popup/PopUpManager.h"
#include "app/widgets/UiKit.h"
#include "lobby/player/LobbySound.h"
#include "lobby/player/PopupScale.h"
#include "lobby/profile/NickSettingPanel.h"
#include "online/backend/BackendManager.h"
#include "online/backend/BackendStorageManager.h"
#include "online/player/User.h"
#include "online/stores/UserDB.h"
#include "platform/core/GameObject.h"
#include "records/online/OnlineEvents.h"
#include "util/GachaFunction.h"

namespace brisora {

namespace {
// ActivePanel sets this flag on opening and clears it on closing, so the two calls have to stay
// paired.
void StopAutoAds(bool stop) {
  if (AdManager* ads = AdManager::Instance()) ads->isStopAutoPlayAd = stop;
}
}  // namespace

// Refills the widgets from the User, so text typed but not saved is replaced. Reopening after a
// cancel therefore shows the stored text.
void ProfileEditPanel::UpdateProfileEdit() {
  User* user = User::Instance();
  if (!user) return;
  if (auto* input = inputProfileText.get()) input->set_text(user->userData.profileText);
  if (auto* nick = txtNick.get()) nick->set_text(user->userData.name.empty() ? "None" : user->userData.name);
  if (auto* hearts = txtHeartCount.get()) hearts->set_text(std::to_string(user->userData.heartCount));
  ShowPicture();
}

void ProfileEditPanel::ShowPicture() {
  User* user = User::Instance();
  const bool has = user && user->profileTexture;
  if (auto* picture = profileImage.get()) {
    // The picture and its placeholder share one spot in the window, so only one of them is shown
    // at a time.
    picture->gameObject()->SetActive(has);
    if (has) picture->set_texture(user->profileTexture);
  }
  if (platform::GameObject* none = noneProfileImg.get()) none->SetActive(!has);
}

void ProfileEditPanel::ActivePanel(bool open) {
  // The name has to match the one Build gives the window. If it is not found, the panel still
  // shows and hides, but without the scaling.
  platform::GameObject* window = gameObject()->FindChild("profileEditWindow");
  if (open) PopupScale::Open(gameObject(), window, PopupScale::kPanelSeconds, PopupScale::kPanelEase);
  else PopupScale::CloseAndHide(gameObject(), window, PopupScale::kPanelSeconds, PopupScale::kPanelEase);
  StopAutoAds(open);
  if (open) UpdateProfileEdit();
}

void ProfileEditPanel::OnClickedProfileEdit() {
  LobbySound::Click();
  ActivePanel(true);
}

void ProfileEditPanel::OnClickedChangeNick() {
  NickSettingPanel* nick = nickSettingPanel.get();
  if (!nick) return;
  platform::Weak<ProfileEditPanel> self(this);
  nick->OpenUserNickSetting([self](CallbackResult r, const std::string& name) {
    ProfileEditPanel* p = self.get();
    // A cancelled or failed change leaves the label as it was and logs no event.
    if (!p || r != CallbackResult::SUCCESS) return;
    if (auto* label = p->txtNick.get()) label->set_text(name);
    p->Changed();
    OnlineEvents::EventLog("change_user_nick");
  });
}

void ProfileEditPanel::OnClickedEditProfileImage() {
  LobbySound::Click();
  PhotoManager* photos = PhotoManager::Instance();
  if (!photos) return;
  platform::Weak<ProfileEditPanel> self(this);
  photos->OnClickedBringImagePath([self](CallbackResult r, std::shared_ptr<platform::render::Texture> picture) {
    ProfileEditPanel* p = self.get();
    User* user = User::Instance();
    // The User is fetched and tested anew because it, or the panel, may be gone by the time the
    // picker answers.
    if (!p || !user || r != CallbackResult::SUCCESS || !picture) return;
    // The picture is set and shown before the save starts, so it appears without waiting for
    // storage.
    user->profileTexture = picture;
    p->ShowPicture();
    p->Changed();
    BackendManager* backend = BackendManager::Instance();
    BackendStorageManager* storage = backend ? backend->storageMgr.get() : nullptr;
    // Tested before the blocking overlay goes up, because the save's callback is what takes it
    // down.
    if (!storage) return;
    DataProcessingPanelManager::CallDataProcessing(DataProcessingPanelType::BLOCK,
                                                   LanguageManager::TranslateLanguage("message_save_profile"));
    // Storage gets the result of GetTexture2DResizeDown, while the User keeps the picture as
    // picked. The callback captures no panel, so it can also finish after the panel is gone.
    storage->SaveProfileImage(user->userData.userId, GachaFunction::GetTexture2DResizeDown(*picture), [](CallbackResult saved) {
      // Taken down before the result is tested, so a failed save does not leave the overlay up.
      DataProcessingPanelManager::DoneProcessingData(DataProcessingPanelType::BLOCK);
      User* u = User::Instance();
      if (saved != CallbackResult::SUCCESS || !u) return;
      // The count rises only after a successful save: 3 becomes 4 in memory, and that 4 is written
      // to the store.
      ++u->userData.profileImgCount;
      if (UserDB* db = UserDB::Current()) db->SaveChildrenData("profileImgCount", u->userData.profileImgCount);
      OnlineEvents::EventLog("change_profile_img");
    });
  });
}

void ProfileEditPanel::OnClickedDoneProfileEdit() {
  const platform::ui::InputField* input = inputProfileText.get();
  User* user = User::Instance();
  if (!input || !user) return;
  // A refused text returns before anything is stored, so the panel stays open with the text still
  // in the field.
  if (GachaFunction::CheckContainsCurse(input->text()).have) {
    PopUpManager::ShowPopUp(PopUpType::WORNING, LanguageManager::TranslateLanguage("popup_prevent_spam_title"),
                            LanguageManager::TranslateLanguage("message_inappropriate_text"));
    return;
  }
  LobbySound::Click();
  user->userData.profileText = input->text();
  if (UserDB* db = UserDB::Current()) db->SaveChildrenData("profileText", user->userData.profileText);
  ActivePanel(false);
}

void ProfileEditPanel::OnClickedCloseProfileEdit() {
  LobbySound::Click();
  ActivePanel(false);
}

// Returns the panel hidden and without a nickSettingPanel, which has to be set before the nickname
// button does anything.
ProfileEditPanel* ProfileEditPanel::Build(platform::GameObject* parent) {
  using K = UiKit;
  using T = LanguageManager;
  // The component sits on the dim layer and the window is its child, so ActivePanel can scale the
  // window while the layer keeps its size.
  platform::GameObject* dim = K::Panel("profileEditPanel", parent, UiPalette::kDim)->gameObject();
  auto* panel = dim->AddComponent<ProfileEditPanel>();
  platform::GameObject* go = K::Image("profileEditWindow", dim, {{900, 1000}, {0, 0}}, UiPalette::kWindow)->gameObject();
  K::Text("title", go, {{800, 80}, {0, 430}}, {.size = 46, .color = UiPalette::kInkTitle},
          std::string(T::TranslateLanguage("word_profile")));
  panel->noneProfileImg = K::Image("noneProfileImg", go, {{260, 260}, {-220, 220}}, UiPalette::kPanelMist)->gameObject();
  platform::GameObject* picture = K::Rect("profileImage", go, {{260, 260}, {-220, 220}});
  panel->profileImage = picture->AddComponent<platform::ui::RawImage>();
  K::Button("btnEditProfileImage", go, {{260, 70}, {-220, 50}}, UiPalette::kButton,
            {.text = std::string(T::TranslateLanguage("word_change_picture")), .look = {.size = 28}})
      ->onClick.Add(panel, [panel] { panel->OnClickedEditProfileImage(); });
  panel->txtNick = K::Text("txtNick", go, {{380, 70}, {180, 270}}, {.size = 40, .shrinkTo = 24});
  panel->txtHeartCount = K::Text("txtHeartCount", go, {{380, 60}, {180, 190}}, {.size = 34});
  K::Button("btnChangeNick", go, {{300, 80}, {180, 100}}, UiPalette::kButton,
            {.text = std::string(T::TranslateLanguage("word_change_nick")), .look = {.size = 30}})
      ->onClick.Add(panel, [panel] { panel->OnClickedChangeNick(); });
  K::Image("inputBack", go, {{780, 360}, {0, -190}}, UiPalette::kInputField);
  panel->inputProfileText = K::Input("inputProfileText", go, {{760, 340}, {0, -190}}, {.size = 34});
  K::Button("btnDoneProfileEdit", go, {{360, 110}, {0, -430}}, UiPalette::kButtonConfirm,
            {.text = std::string(T::TranslateLanguage("word_yes"))})
      ->onClick.Add(panel, [panel] { panel->OnClickedDoneProfileEdit(); });
  K::Button("btnCloseProfileEdit", go, {{90, 90}, {400, 450}}, UiPalette::kButtonClose)
      ->onClick.Add(panel, [panel] { panel->OnClickedCloseProfileEdit(); });
  dim->SetActive(false);
  return panel;
}

}  // namespace brisora
