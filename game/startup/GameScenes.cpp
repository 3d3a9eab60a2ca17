#include "game/startup/GameScenes.h"

#include <limits>
#include <string>
#include <string_view>

#include "app/ads/AdManager.h"
#include "app/ads/AdTopUI.h"
#include "app/base/LanguageManager.h"
#include "app/overlay/DataProcessingCanvas.h"
#include "app/consent/GDPRPolicyCanvas.h"
#include "game/settings/SettingCanvas.h"
#include "game/startup/AppUpdateManager.h"
#include "game/startup/DontDestroy.h"
#include "game/startup/GameSeams.h"
#include "game/startup/GameOverPopup.h"
#include "game/startup/NickManager.h"
#include "game/startup/NickPanel.h"
#include "game/startup/SceneMover.h"
#include "game/startup/SplashScene.h"
#include "game/startup/SwitchSceneCharacter.h"
#include "game/startup/SwitchSceneManager.h"
#include "game/startup/TitleManager.h"
#include "game/startup/UidText.h"
#include "game/startup/VersionText.h"
#include "app/widgets/UiKit.h"
#include "avatar/items/CharacterSlots.h"
#include "avatar/items/PersistentServices.h"
#include "avatar/custom/CustomSceneBuilder.h"
#include "avatar/custom/CustomTopUI.h"
#include "lobby/tutorial/TutorialManager.h"
#include "online/rooms/RoomNetworkManager.h"
#include "online/player/User.h"
#include "online/auth/LoginManager.h"
#include "world/scene/OXQuizSceneBuilder.h"
#include "world/scene/WorldSceneBuilder.h"
#ifdef BRISORA_DEVELOPER
#include "game/devtools/DevEntries.h"
#endif
#include "platform/render/Camera.h"
#include "platform/core/App.h"
#include "platform/render/AtlasLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"

namespace brisora {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
namespace ui = platform::ui;

namespace {

using K = UiKit;
using P = UiPalette;

// Top controls end 40 units below the screen's top edge, where the banner's offset expects them;
// the bottom buttons sit above the bottom edge.
constexpr float kTopControlsTop = 960 - 40;
constexpr float kBottomButtonY = -760;
// The lobby's quest stage stores this step at its first row.
constexpr int kLobbyTutorialStep = 2;

std::string Tr(std::string_view key) { return LanguageManager::TranslateLanguage(key); }

// The title's and the stand-ins' big buttons: a dark caption named `captionName`.
ui::Button* BigButton(const char* name, const char* captionName, GameObject* parent, const std::string& text,
                      const K::Box& box, Color color = P::kButton) {
  const K::TextLook look{.size = 56, .color = P::kCaptionDark, .shrinkTo = 32};
  return K::Button(name, parent, box, color, {.text = text, .look = look, .name = captionName, .inset = {10, 5}});
}

ui::Button* BigButton(const char* name, const char* captionName, GameObject* parent, const std::string& text,
                      Vector2 pos, Color color = P::kButton) {
  return BigButton(name, captionName, parent, text, {{700, 150}, pos}, color);
}

// The title of a stand-in scene.
const char* TitleKey(std::string_view scene) {
  if (scene == "Lobby") return "word_lobby";
  if (scene == "World") return "word_world";
  if (scene == "Shop") return "word_shop";
  if (scene == "Studio") return "word_studio";
  return "word_minigame";
}

}  // namespace

void GameScenes::Register(platform::App& app) {
  auto& scenes = app.scenes();
  scenes.Register(kStartScene, [](platform::Scene&) { BuildSplash(); });
  scenes.Register("Title", [](platform::Scene&) { BuildTitle(); });
  scenes.Register("Custom", [](platform::Scene&) { BuildCustom(); });
  for (const char* name : {"Lobby", "Shop", "Studio", "World", "SwitchScene", "MiniGameList"})
    scenes.Register(name, [name](platform::Scene&) { BuildPlaceholder(name); });
  scenes.Register(OXQuizSceneBuilder::kScene, [](platform::Scene&) { BuildOXQuiz(); });
}

GameObject* GameScenes::BuildDontDestroy() {
  GameSeams::Install();
  GameObject* root = GameObject::Create("DontDestroy");
  root->AddComponent<DontDestroy>();
  GameObject* display = PersistentServices::Build(root);
  display->AddComponent<GameOverPopup>();
  return root;
}

void GameScenes::BuildSplash() {
  GameObject* canvas = K::Canvas("SplashCanvas", nullptr, 0);
  K::Panel("Background", canvas, P::kBackgroundSplash);
  K::Text("Logo", canvas, {{1000, 260}, {0, 120}}, {.size = 140, .color = P::kBrand}, "Brisora");
  auto* fade = K::Panel("fadeImage", canvas, P::kClear);
  fade->set_raycastTarget(false);
  auto* splash = GameObject::Create("SplashScene")->AddComponent<SplashScene>();
  splash->fadeImage = fade;
}

void GameScenes::BuildTitle() {
  if (!DontDestroy::Instance()) BuildDontDestroy();

  GameObject* canvas = K::Canvas("TitleCanvas", nullptr, 0);
  BuildBackdrop(canvas, "bg_title", P::kBackgroundTitle);
  auto* logo = K::Image("imglogo", canvas, {{640, 320}, {0, 560}}, Color::White());
  auto atlas = platform::render::AtlasLibrary::Current().Get("Title");
  K::Text("LogoText", canvas, {{1000, 200}, {0, 300}}, {.size = 120, .color = P::kBrand}, "Brisora");

  auto* version = GameObject::Create("VersionText", canvas)->AddComponent<VersionText>();
  version->verText = K::Text("verText", canvas, {{400, 60}, {-300, -900}}, {});
  auto* uid = K::Text("uidText", canvas, {{700, 60}, {180, -900}}, {.takesTaps = true});
  uid->gameObject()->AddComponent<UidText>()->uidText = uid;

  GameObject* loginGo = GameObject::Create("LoginManager", canvas);
  auto* login = loginGo->AddComponent<LoginManager>();
  ui::Button* anony = BigButton("btnAnony", "txtAnony", canvas, Tr("word_sign_in_anonymously"), {0, -250});
  ui::Button* google =
      BigButton("btnGoogle", "txtGoogle", canvas, Tr("word_games_service"), {0, -450}, P::kButtonGames);
  GameObject* apple = GameObject::Create("btnApple", canvas);
  apple->SetActive(false);
  login->btnAnony = anony->gameObject();
  login->txtAnony = anony->gameObject()->FindChild("txtAnony");
  login->btnGoogle = google->gameObject();
  login->btnApple = apple;
  platform::Weak<LoginManager> weakLogin(login);
  anony->onClick.Add(weakLogin, [weakLogin] {
    if (LoginManager* l = weakLogin.get()) l->OnClickedLoginAnony();
  });
  google->onClick.Add(weakLogin, [weakLogin] {
    if (LoginManager* l = weakLogin.get()) l->Login();
  });

  GameObject* updateCanvas = K::Canvas("appUpdateCanves", nullptr, 50);
  K::Panel("Dim", updateCanvas, P::kDimDeep);
  K::Text("UpdateText", updateCanvas, {{900, 200}, {0, 100}}, {.size = 56, .color = P::kCaptionLight},
          Tr("popup_version_update_contents"));
  ui::Button* updateButton = BigButton("btnUpdate", "txtUpdate", updateCanvas, Tr("word_update"), {0, -150});
  auto* update = GameObject::Create("AppUpdateManager")->AddComponent<AppUpdateManager>();
  update->appUpdateCanves = updateCanvas;
  platform::Weak<AppUpdateManager> weakUpdate(update);
  updateButton->onClick.Add(weakUpdate, [weakUpdate] {
    if (AppUpdateManager* u = weakUpdate.get()) u->OnClickedAppUpdate();
  });

  GameObject* nickPanelGo = K::Image("NickPanel", canvas, {{900, 600}}, P::kWindow)->gameObject();
  auto* nickPanel = nickPanelGo->AddComponent<NickPanel>();
  auto* input = K::Input("inputNick", nickPanelGo, {{700, 120}, {0, 80}}, {.size = 48, .color = P::kCaptionDark},
                         {10, 5});
  K::Paint(input->gameObject(), P::kInputField);
  nickPanel->inputNick = input;
  ui::Button* done = BigButton("btnCompleteNick", "txtCompleteNick", nickPanelGo, Tr("word_ok"), {0, -150});
  platform::Weak<NickPanel> weakNick(nickPanel);
  done->onClick.Add(weakNick, [weakNick] {
    if (NickPanel* p = weakNick.get()) p->OnClickedCompleteNick();
  });
  auto* nickMgr = GameObject::Create("NickManager")->AddComponent<NickManager>();
  nickMgr->nickPanel = nickPanel;
  nickPanelGo->SetActive(false);

  BuildGDPRPolicyCanvas(nullptr, {});

  auto* title = GameObject::Create("TitleManager")->AddComponent<TitleManager>();
  title->loginMgr = login;
  title->appUpdateMgr = update;
  title->imglogo = logo;
  if (atlas) title->logoSprites = {atlas->GetSprite("title_logo_en"), atlas->GetSprite("title_logo_ko")};
}

void GameScenes::BuildCustom() {
  if (!DontDestroy::Instance()) BuildDontDestroy();
  CustomManager* manager = CustomSceneBuilder::BuildCustomScene(&SceneMover::MoveScene_S);
  if (CustomTopUI* top = manager->customTopUI.get()) top->gameObject()->AddComponent<AdTopUI>();
  GameObject::Create("SceneMover")->AddComponent<SceneMover>();
}

// A full-screen "Background" panel showing the UI atlas picture, or its flat colour without one.
void GameScenes::BuildBackdrop(GameObject* canvas, std::string_view sprite, Color flat) {
  auto picture = platform::render::AtlasLibrary::Current().GetSprite("UI", sprite);
  platform::ui::Image* panel = K::Panel("Background", canvas, picture ? Color::White() : flat);
  if (picture) panel->set_sprite(std::move(picture));
}

void GameScenes::BuildPlaceholder(const char* sceneName) {
  if (!DontDestroy::Instance()) BuildDontDestroy();
  const std::string_view scene(sceneName);
  if (scene == "World" && WorldSceneBuilder::Build()) {
#ifdef BRISORA_DEVELOPER
    DevEntries::AddToWorld();
#endif
    return;
  }
  GameObject* canvas = K::Canvas(std::string(sceneName) + "Canvas", nullptr, 0);
  if (scene == "SwitchScene") {
    BuildSwitchScene(canvas);
    return;
  }
  if (scene == "Lobby") BuildPlayerAvatar();
  else K::Panel("Background", canvas, P::kBackgroundPlain);
  K::Text("SceneName", canvas, {{700, 160}, {0, kTopControlsTop - 80}}, {.size = 96}, Tr(TitleKey(scene)))
      ->gameObject()
      ->AddComponent<AdTopUI>();
  if (scene == "World") {  // the world could not be built: only the way out
    BuildWorldExit(canvas);
    return;
  }
  // The world is left through its room, and its entry's quality must last: no scene mover there.
  auto* mover = GameObject::Create("SceneMover", canvas)->AddComponent<SceneMover>();
  if (scene == "Lobby") BuildLobbyStandIn(canvas, mover);
}

// The OX quiz hall, or only the way out when it cannot be built.
void GameScenes::BuildOXQuiz() {
  if (!DontDestroy::Instance()) BuildDontDestroy();
  if (OXQuizSceneBuilder::Build()) return;
  BuildWorldExit(K::Canvas("OXQuizCanvas", nullptr, 0));
}

// The loading screen between the scenes: the loading avatar and the counting "Loading" label.
void GameScenes::BuildSwitchScene(GameObject* canvas) {
  BuildAvatarCamera(P::kBackgroundSwitch, "bg_loading");
  GameObject::Create("SwitchSceneManager")->AddComponent<SwitchSceneManager>();
  GameObject* holder = GameObject::Create("SwitchSceneCharacter");
  holder->AddComponent<SwitchSceneCharacter>()->charDirection = CharacterDirection::Build(holder);
  BuildLoadingText(canvas);
}

// Until the lobby screen comes: the banner, the settings, the customise and world buttons, and the
// tutorial's first lobby step.
void GameScenes::BuildLobbyStandIn(GameObject* canvas, SceneMover* mover) {
  const User* user = User::Instance();
  if (AdManager* ads = AdManager::Instance(); ads && user) ads->SetActiveBannder(!user->userData.isNoAds);
  if (user && user->userData.hasTutorial && TutorialManager::GetTutorialStep() <= kLobbyTutorialStep)
    TutorialManager::SetTutorialStep(kLobbyTutorialStep);
  const K::Box custom{{480, 150}, {-260, kBottomButtonY}}, world{{480, 150}, {260, kBottomButtonY}};
  BigButton("customButton", "txtCustom", canvas, Tr("word_customize"), custom)
      ->onClick.Add(mover, [mover] { mover->MoveScene("Custom"); });
  BigButton("worldButton", "txtWorld", canvas, Tr("word_world"), world)
      ->onClick.Add(mover, [mover] { mover->MoveScene("World"); });
  BuildSettingButton(canvas)->AddComponent<AdTopUI>();
  BuildSettingPanel(nullptr);
#ifdef BRISORA_DEVELOPER
  DevEntries::AddToLobby(canvas, [mover] { mover->MoveScene("World"); });
#endif
}

void GameScenes::BuildWorldExit(GameObject* canvas) {
  BigButton("leaveButton", "txtLeave", canvas, Tr("word_leave"), {{700, 150}, {0, kBottomButtonY}})
      ->onClick.Add([] { RoomNetworkManager::Instance().LeaveRoom(); });
}

// The camera of an avatar standing at the world's origin, in the middle of the screen.
void GameScenes::BuildAvatarCamera(Color background, std::string_view backdrop) {
  constexpr float kHalfHeight = 4.0f;
  auto* cam = GameObject::Create("Main Camera")->AddComponent<platform::render::Camera>();
  cam->set_orthographicSize(kHalfHeight);
  cam->transform().set_localPosition({0, 1.8f, -10});
  cam->set_backgroundColor(background);
  auto picture = backdrop.empty() ? nullptr : platform::render::AtlasLibrary::Current().GetSprite("UI", backdrop);
  if (!picture) return;
  // Behind everything the camera draws, scaled to cover the view's height.
  GameObject* go = GameObject::Create("Backdrop", cam->gameObject());
  go->transform().set_localPosition({0, 0, 10});
  const float height = picture->rect().height / picture->pixelsPerUnit();
  const float scale = 2 * kHalfHeight / height;
  go->transform().set_localScale({scale, scale, 1});
  auto* r = go->AddComponent<platform::render::SpriteRenderer>();
  r->set_sprite(std::move(picture));
  r->set_sortingOrder(std::numeric_limits<short>::min());
}

// The selected slot's avatar in front of a plain background.
void GameScenes::BuildPlayerAvatar() {
  BuildAvatarCamera(P::kBackgroundPlain);
  CharacterDirection* avatar = CharacterDirection::Build(nullptr, "PlayerAvatar");
  const User* user = User::Instance();
  if (!user || !user->characterSlots || user->characterSlots->CharacterPartsDataList().empty()) return;
  const CharacterData& outfit = user->characterSlots->CurrentCharacterData();
  avatar->FrontCharacter()->SetPartsData(outfit);
  avatar->SideCharacter()->SetPartsData(outfit);
}

}  // namespace brisora
