#include "lobby/scene/LobbySceneBuilder.h"

#include "app/ads/AdManager.h"
#include "app/ads/AdTopUI.h"
#include "app/base/LanguageManager.h"
#include "avatar/items/CharacterSlots.h"
#include "avatar/rig/AvatarCamera.h"
#include "avatar/rig/CharacterDirection.h"
#include "lobby/tutorial/TutorialManager.h"
#include "online/player/User.h"

namespace brisora {

using platform::GameObject;

GameObject* LobbySceneBuilder::Build(const SceneKit::MoveScene& moveScene) {
  GameObject* canvas = UiKit::Canvas("LobbyCanvas", nullptr, 0);
  BuildPlayerAvatar();
  SceneKit::Title(canvas, "word_lobby")->gameObject()->AddComponent<AdTopUI>();
  ShowBannerAndTutorialStep();
  BuildButtons(canvas, moveScene);
  return canvas;
}

// The selected slot's avatar in front of a plain background.
void LobbySceneBuilder::BuildPlayerAvatar() {
  AvatarCamera::Build(UiPalette::kBackgroundPlain);
  CharacterDirection* avatar = CharacterDirection::Build(nullptr, "PlayerAvatar");
  const User* user = User::Instance();
  if (!user || !user->characterSlots || user->characterSlots->CharacterPartsDataList().empty()) return;
  const CharacterData& outfit = user->characterSlots->CurrentCharacterData();
  avatar->FrontCharacter()->SetPartsData(outfit);
  avatar->SideCharacter()->SetPartsData(outfit);
}

void LobbySceneBuilder::ShowBannerAndTutorialStep() {
  const User* user = User::Instance();
  if (AdManager* ads = AdManager::Instance(); ads && user) ads->SetActiveBannder(!user->userData.isNoAds);
  if (user && user->userData.hasTutorial && TutorialManager::GetTutorialStep() <= kLobbyTutorialStep)
    TutorialManager::SetTutorialStep(kLobbyTutorialStep);
}

void LobbySceneBuilder::BuildButtons(GameObject* canvas, const SceneKit::MoveScene& moveScene) {
  constexpr float y = SceneKit::kBottomButtonY;
  const UiKit::Box custom{{480, 150}, {-260, y}}, world{{480, 150}, {260, y}};
  SceneKit::BigButton("customButton", "txtCustom", canvas, LanguageManager::TranslateLanguage("word_customize"), custom)
      ->onClick.Add([moveScene] { moveScene("Custom"); });
  SceneKit::BigButton("worldButton", "txtWorld", canvas, LanguageManager::TranslateLanguage("word_world"), world)
      ->onClick.Add([moveScene] { moveScene("World"); });
}

}  // namespace brisora
