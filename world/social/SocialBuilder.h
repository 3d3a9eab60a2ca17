#pragma once
// Builds the world's social windows under the world root's managers: the character info popup,
// the heart advertisement (with its flying hearts), the chat user popup and the item picker, each
// on its own canvas, named after the fields the tests and scripts tap. Call after the managers
// exist; the world root starts them in its order (the chat user popup starts here).

#include "platform/core/GameObject.h"

namespace brisora {

class CharacterInfoManager;
class ChatUserProfileManager;
class HeartAdManager;
class InventoryManager;

class SocialBuilder {
 public:
  static constexpr int kInfoOrder = 40, kChatPopupOrder = 30, kAdOrder = 45, kPickerOrder = 42;

  static void BuildCharacterInfo(CharacterInfoManager& m);
  static void BuildHeartAd(HeartAdManager& m);
  static void BuildChatUserProfile(ChatUserProfileManager& m);
  static void BuildInventory(InventoryManager& m);

 private:
  static void BuildInfoButtons(platform::GameObject* panel, class CharacterInfoPanel& p);
  static void BuildInfoTexts(platform::GameObject* panel, class CharacterInfoPanel& p);
  static void BuildHeartsRow(platform::GameObject* panel, class CharacterInfoPanel& p);
  static void BuildInfoPhoto(platform::GameObject* panel, class CharacterInfoPanel& p);
  static void BuildHeartBurst(platform::GameObject* canvas, class HeartAdPanel& p);
  static void BuildPickerTabs(platform::GameObject* window, class InventoryPanel& p);
  static void BuildPickerCells(platform::GameObject* window, class InventoryPanel& p);
};

}  // namespace brisora
