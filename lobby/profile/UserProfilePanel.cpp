/*
 * Fills a small card from the current user and builds its widgets in code. Start does the first
 * fill; later changes show after another call to UpdateUserProfile. Clicks are optional: a button
 * component is made when the first listener arrives.
 */
#include "lobby/profile/UserProfilePanel.h"

#include <string>

#include "app/widgets/UiKit.h"
#include "online/player/User.h"
#include "platform/core/GameObject.h"

namespace brisora {

void UserProfilePanel::UpdateUserProfile() {
  User* user = User::Instance();
  if (!user) return;
  if (auto* nick = nickText.get()) nick->set_text(user->userData.name);
  if (auto* hearts = heartText.get()) hearts->set_text(std::to_string(user->GetTotalHeartCount(true)));
  if (auto* picture = profileImage.get()) {
    // Without a texture the picture object is hidden, which leaves the plain backing visible
    // instead of an old picture.
    picture->gameObject()->SetActive(user->profileTexture != nullptr);
    if (user->profileTexture) picture->set_texture(user->profileTexture);
  }
}

// Does nothing unless ableToClick is set beforehand. Later calls reuse the same button, so
// listeners add up rather than replace one another.
void UserProfilePanel::AddButton(std::function<void()> listener) {
  if (!ableToClick) return;
  if (!profileButton) profileButton = gameObject()->AddComponent<platform::ui::Button>();
  profileButton->onClick.Add(this, std::move(listener));
}

UserProfilePanel* UserProfilePanel::Build(platform::GameObject* parent) {
  using K = UiKit;
  platform::GameObject* go =
      K::Image("uProfilePanel", parent, K::Box::Pinned({0, 1}, {380, 150}, {20, -380}), UiPalette::kWindow)->gameObject();
  auto* card = go->AddComponent<UserProfilePanel>();
  card->ableToClick = true;
  K::Image("profileBack", go, {{110, 110}, {-120, 0}}, UiPalette::kPanelMist);
  platform::GameObject* picture = K::Rect("profileImage", go, {{110, 110}, {-120, 0}});
  card->profileImage = picture->AddComponent<platform::ui::RawImage>();
  // Keeps the picture from catching pointer hits meant for the card beneath it.
  card->profileImage->set_raycastTarget(false);
  card->nickText = K::Text("nickText", go, {{240, 60}, {65, 30}}, {.size = 40, .shrinkTo = 24});
  K::Icon("heartIcon", go, {{44, 44}, {-25, -35}}, "icon_heart");
  card->heartText = K::Text("heartText", go, {{160, 50}, {85, -35}},
                            {.size = 34, .align = platform::ui::TextAnchor::MiddleLeft});
  return card;
}

}  // namespace brisora
