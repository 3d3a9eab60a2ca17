#pragma once
// The character info popup's panel: a player's whole-body portrait, account nickname, hearts
// received, avatar name, profile text and photo, and the buttons that fit the player: on one's own
// card only OK; for a blocked player only unblock (and the blocked-photo state); for a friend
// neither add-friend nor block; heart only when none was given today. Refilled on open and after
// every button. Portraits, photos and friend state come through SocialHooks; without them a
// placeholder portrait, no photo and "not a friend".

#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace platform::ui {
class HorizontalLayoutGroup;
class Label;
class RawImage;
class RectTransform;
}  // namespace platform::ui
namespace platform::render {
class Texture;
}

namespace brisora {

namespace world {
class Character;
}
class CharacterInfoManager;

class CharacterInfoPanel : public platform::Behaviour<CharacterInfoPanel> {
 public:
  static constexpr float kOpenSeconds = 0.3f;
  static constexpr float kHeartRise = 80, kHeartRiseSeconds = 0.8f;

  platform::Weak<CharacterInfoManager> characterInfoMgr;
  platform::Weak<platform::GameObject> panelRectTr;
  platform::Weak<platform::GameObject> profileImagePanel, loadingProfileImagePanel, blockProfileImagePanel;
  platform::Weak<platform::ui::RawImage> imgCharacter;
  platform::Weak<platform::ui::Label> userNickText, userHeartText, charNickText;
  platform::Weak<platform::GameObject> addFriendlistBtn, addBlacklistBtn, removeBlacklistBtn, okBtn, heartBtnObj;
  platform::Weak<platform::ui::RawImage> profileImage;
  platform::Weak<platform::ui::Label> txtProfile;
  platform::Weak<world::Character> curCharacter;
  platform::Weak<platform::ui::RectTransform> heartImageRectTr;
  platform::Weak<platform::GameObject> heartForAnim;
  platform::Weak<platform::ui::HorizontalLayoutGroup> heartLayoutGroup;

  void InitCharacterInfoPanel(CharacterInfoManager* m) { characterInfoMgr = m; }
  void ActivePanel(bool _b);
  // While the card waits for its player's portrait (its panel hidden), shows it once the render is done.
  bool waitsForPortrait() const { return waitsForPortrait_; }
  void RetryPortrait();
  void UpdateCharacterInfo(world::Character* c);
  void SetProfilePhoto(const std::shared_ptr<platform::render::Texture>& t);

  void OnClickedAddFriend();
  void OnClickedAddBlackList();
  void OnClickedRemoveBlackList();
  void OnClickHeartBtn();
  void OnClickedCloseChracterInfo();

 private:
  bool FillPortrait(world::Character& c);
  void FillButtons(world::Character& c);
  void FillPhoto(world::Character& c);
  void PlayHeartAnim();
  // The hearts row takes the width of its new number.
  platform::Routine RefitHeartsRow();
  void Refill();
  static void Show(const platform::Weak<platform::GameObject>& go, bool on);
  static void Click();

  static constexpr int kPlaceholderWidth = 256, kPlaceholderHeight = 400;
  bool waitsForPortrait_ = false;
  std::shared_ptr<platform::render::Texture> placeholder_;  // the portrait while no renderer is installed
};

}  // namespace brisora
