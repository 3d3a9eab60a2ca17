/*
 * Builds the game's scenes in code: Register ties each scene name to a builder, which creates the
 * objects, adds their components and connects fields and button handlers. Title, Custom and the
 * placeholder scenes first make sure that the persistent root with the app-wide services exists,
 * so whichever runs first creates it and the others reuse it. The splash scene does without that
 * root.
 */
#include "app/startup/GameScenes.h"

#include "app/ads/AdManager.h"
#include "app/ads/AdManagerCanvas.h"
#include "app/analytics/AnalyticsManager.h"
#include "app/consent/GDPRPolicyCanvas.h"
#include "app/effects/EffectScene.h"
#include "app/overlay/DataProcessingCanvas.h"
#include "app/popup/PopUpCanvas.h"
#include "app/display/FrameRateSetter.h"
#include "app/display/QualitySetter.h"
#include "app/sound/SoundManager.h"
#include "app/gallery/PhotoManager.h"
#include "app/settings/SettingCanvas.h"
#include "app/startup/AppUpdateManager.h"
#include "app/startup/DontDestroy.h"
#include "app/startup/GameSeams.h"
#include "app/startup/GameOverPopup.h"
#include "app/startup/NickManager.h"
#include "app/startup/NickPanel.h"
#include "app/startup/SceneMover.h"
#include "app/startup/SplashScene.h"
#include "app/startup/SwitchSceneCharacter.h"
#include "app/startup/SwitchSceneManager.h"
#include "app/startup/TitleManager.h"
#include "app/startup/UidText.h"
#include "app/startup/VersionText.h"
#include "app/widgets/UiKit.h"
#include "avatar/items/AvatarPopupsBuilder.h"
#include "avatar/items/CharacterSlots.h"
#include "avatar/custom/CustomSceneBuilder.h"
#include "avatar/catalog/ItemPartDataContainer.h"
#include "online/backend/BackendTree.h"
#include "online/rooms/RoomNetworkManager.h"
#include "online/player/User.h"
#include "online/auth/LoginManager.h"
#include "platform/render/Camera.h"
#include "platform/core/App.h"
#include "platform/render/AtlasLibrary.h"
#include "platform/ui/Button.h"

namespace brisora {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
namespace ui = platform::ui;

namespace {

using K = UiKit;
using P = UiPalette;

// The title's and the lobby's big buttons: a dark caption named `captionName`.
ui::Button* BigButton(const char* name, const char* captionName, GameObject* parent, const std::string& text,
                      Vector2 pos, Color color = P::kButton) {
  // The caption's object name matters beyond this helper: BuildTitle finds the anonymous login
  // caption again by it.
  const K::TextLook look{.size = 56, .color = P::kCaptionDark};
  return K::Button(name, parent, {{700, 150}, pos}, color,
                   {.text = text, .look = look, .name = captionName, .inset = {10, 5}});
}

}  // namespace

void GameScenes::Register(platform::App& app) {
  auto& scenes = app.scenes();
  scenes.Register(kStartScene, [](platform::Scene&) { BuildSplash(); });
  scenes.Register("Title", [](platform::Scene&) { BuildTitle(); });
  scenes.Register("Custom", [](platform::Scene&) { BuildCustom(); });
  // The lambda keeps the bare pointer, which stays valid because the names are string literals and
  // live as long as the program.
  for (const char* name : {"Lobby", "Shop", "Studio", "World", "SwitchScene", "MiniGameList"})
    scenes.Register(name, [name](platform::Scene&) { BuildPlaceholder(name); });
}

GameObject* GameScenes::BuildDontDestroy() {
  // Runs before the first object of the root is created, so whatever it installs is in place
  // before the components below exist.
  GameSeams::Install();
  GameObject* root = GameObject::Create("DontDestroy");
  // This is the component the scene builders ask for through DontDestroy::Instance() when they
  // decide whether a root must be built.
  root->AddComponent<DontDestroy>();
  auto* sound = GameObject::Create("SoundManager", root)->AddComponent<SoundManager>();
  // Can be set after the component is added, because SoundManager::Awake does not read the list;
  // it is searched only when a sound is requested.
  sound->soundResources = SoundManager::ResourcesFromSoundList();
  GameObject* backend = BuildBackendTree(root);
  RoomNetworkManager::Create(root);
  GameObject::Create("PhotoManager", root)->AddComponent<PhotoManager>();
  GameObject::Create("AnalyticsManager", backend)->AddComponent<AnalyticsManager>();
  BuildPopUpCanvas(root);
  BuildDataProcessingCanvas(root);
  BuildEffectManager(root);
  BuildAdManager(root);
  ItemPartDataContainer::RegisterHandSuffix();
  AvatarPopupsBuilder::BuildItemIconCache();
  AvatarPopupsBuilder::BuildGetItemUI(root);
  GameObject* display = GameObject::Create("Display", root);
  display->AddComponent<QualitySetter>();
  display->AddComponent<FrameRateSetter>();
  display->AddComponent<GameOverPopup>();
  return root;
}

void GameScenes::BuildSplash() {
  GameObject* canvas = K::Canvas("SplashCanvas", nullptr, 0);
  K::Panel("Background", canvas, P::kBackgroundSplash);
  K::Text("Logo", canvas, {{1000, 260}, {0, 120}}, {.size = 140, .color = P::kBrand}, "Brisora");
  auto* fade = K::Panel("fadeImage", canvas, P::kClear);
  // Keeps the fade image out of tap hit tests, so it can lie over the screen without swallowing
  // input.
  fade->set_raycastTarget(false);
  auto* splash = GameObject::Create("SplashScene")->AddComponent<SplashScene>();
  splash->fadeImage = fade;
}

void GameScenes::BuildTitle() {
  // On a return to the title the root is already there; building it again would double the
  // app-wide services.
  if (!DontDestroy::Instance()) BuildDontDestroy();

  GameObject* canvas = K::Canvas("TitleCanvas", nullptr, 0);
  K::Panel("Background", canvas, P::kBackgroundTitle);
  auto* logo = K::Image("imglogo", canvas, {{640, 320}, {0, 560}}, Color::White());
  auto atlas = platform::render::AtlasLibrary::Current().Get("Title");
  K::Text("LogoText", canvas, {{1000, 200}, {0, 300}}, {.size = 120, .color = P::kBrand}, "Brisora");

  auto* version = GameObject::Create("VersionText", canvas)->AddComponent<VersionText>();
  version->verText = K::Text("verText", canvas, {{400, 60}, {-300, -900}}, {});
  // Unlike the version label this one takes taps, and UidText is added to the label's own object.
  auto* uid = K::Text("uidText", canvas, {{700, 60}, {180, -900}}, {.takesTaps = true});
  uid->gameObject()->AddComponent<UidText>()->uidText = uid;

  GameObject* loginGo = GameObject::Create("LoginManager", canvas);
  auto* login = loginGo->AddComponent<LoginManager>();
  ui::Button* anony = BigButton("btnAnony", "txtAnony", canvas, LoginManager::kCaptionOther, {0, -250});
  ui::Button* google = BigButton("btnGoogle", "txtGoogle", canvas, "Games Service", {0, -450}, P::kButtonGames);
  // An empty, inactive object: it gives the login component something to hold in btnApple without
  // showing a button.
  GameObject* apple = GameObject::Create("btnApple", canvas);
  apple->SetActive(false);
  login->btnAnony = anony->gameObject();
  // The name must match the caption name given to BigButton above, or the lookup finds no caption.
  login->txtAnony = anony->gameObject()->FindChild("txtAnony");
  login->btnGoogle = google->gameObject();
  login->btnApple = apple;
  // The handlers capture a weak reference and test it at the moment of the tap, so they do not
  // depend on the component outliving the button. The update and nickname buttons below follow the
  // same pattern.
  platform::Weak<LoginManager> weakLogin(login);
  anony->onClick.Add(weakLogin, [weakLogin] {
    if (LoginManager* l = weakLogin.get()) l->OnClickedLoginAnony();
  });
  google->onClick.Add(weakLogin, [weakLogin] {
    if (LoginManager* l = weakLogin.get()) l->Login();
  });

  // Sorting order 50 places this canvas above the title canvas, which has 0. BuildTitle leaves it
  // active and hands it to AppUpdateManager.
  GameObject* updateCanvas = K::Canvas("appUpdateCanves", nullptr, 50);
  K::Panel("Dim", updateCanvas, P::kDimDeep);
  K::Text("UpdateText", updateCanvas, {{900, 200}, {0, 100}}, {.size = 56, .color = P::kCaptionLight},
          "A new version is out.");
  ui::Button* updateButton = BigButton("btnUpdate", "txtUpdate", updateCanvas, "Update", {0, -150});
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
  ui::Button* done = BigButton("btnCompleteNick", "txtCompleteNick", nickPanelGo, "OK", {0, -150});
  platform::Weak<NickPanel> weakNick(nickPanel);
  done->onClick.Add(weakNick, [weakNick] {
    if (NickPanel* p = weakNick.get()) p->OnClickedCompleteNick();
  });
  auto* nickMgr = GameObject::Create("NickManager")->AddComponent<NickManager>();
  nickMgr->nickPanel = nickPanel;
  // Hidden only at the end, once its input, button and component are connected. NickManager
  // already holds the panel, so it stays reachable while inactive.
  nickPanelGo->SetActive(false);

  BuildGDPRPolicyCanvas(nullptr, {});

  // Created after the objects it refers to, since it needs the login, update and logo pointers
  // from above.
  auto* title = GameObject::Create("TitleManager")->AddComponent<TitleManager>();
  title->loginMgr = login;
  title->appUpdateMgr = update;
  title->imglogo = logo;
  // The atlas may be missing; logoSprites then keeps its default. Otherwise the order is the "en"
  // sprite at index 0 and the "ko" sprite at index 1.
  if (atlas) title->logoSprites = {atlas->GetSprite("title_logo_en"), atlas->GetSprite("title_logo_ko")};
}

void GameScenes::BuildCustom() {
  if (!DontDestroy::Instance()) BuildDontDestroy();
  // Passes the scene change in as a function, the same one that the Lobby's World button calls.
  CustomSceneBuilder::BuildCustomScene(&SceneMover::MoveScene_S);
  GameObject::Create("SceneMover")->AddComponent<SceneMover>();
}

void GameScenes::BuildPlaceholder(const char* sceneName) {
  if (!DontDestroy::Instance()) BuildDontDestroy();
  // As a string_view the name is compared by its characters; == on two const char* values would
  // compare addresses.
  const std::string_view scene(sceneName);
  const bool showsAvatar = scene == "Lobby";
  GameObject* canvas = K::Canvas(std::string(sceneName) + "Canvas", nullptr, 0);
  // The Lobby gets no Background panel, which could cover the avatar; the camera made in
  // BuildPlayerAvatar clears to the same colour instead.
  if (showsAvatar) BuildPlayerAvatar();
  else K::Panel("Background", canvas, P::kBackgroundPlain);
  K::Text("SceneName", canvas, {{1000, 200}, {0, 760}}, {.size = 96}, sceneName);
  GameObject::Create("SceneMover", canvas)->AddComponent<SceneMover>();
  const Vector2 buttonPos{0, -760};
  // Shop, Studio and MiniGameList match none of the branches below and keep just the background,
  // the scene name and the SceneMover.
  if (scene == "SwitchScene") {
    GameObject::Create("SwitchSceneManager")->AddComponent<SwitchSceneManager>();
    GameObject* holder = GameObject::Create("SwitchSceneCharacter");
    holder->AddComponent<SwitchSceneCharacter>()->charDirection = CharacterDirection::Build(holder);
  }
  if (scene == "Lobby") {
    // The banner follows the user's flag inverted: isNoAds true passes false. Without an ad
    // manager or a user the banner's state is left alone.
    if (AdManager* ads = AdManager::Instance(); ads && User::Instance())
      ads->SetActiveBannder(!User::Instance()->userData.isNoAds);
    ui::Button* world = BigButton("worldButton", "txtWorld", canvas, "World", buttonPos);
    world->onClick.Add([] { SceneMover::MoveScene_S("World"); });
    BuildSettingButton(canvas);
    BuildSettingPanel(nullptr);
  }
  if (scene == "World") {
    ui::Button* leave = BigButton("leaveButton", "txtLeave", canvas, "Leave", buttonPos);
    // The handler only asks to leave the room; it requests no scene change itself.
    leave->onClick.Add([] { RoomNetworkManager::Instance().LeaveRoom(); });
  }
}

// The selected slot's avatar in the middle of the screen, in front of a plain background.
void GameScenes::BuildPlayerAvatar() {
  auto* cam = GameObject::Create("Main Camera")->AddComponent<platform::render::Camera>();
  cam->set_orthographicSize(4.0f);
  cam->transform().set_localPosition({0, 1.8f, -10});
  cam->set_backgroundColor(P::kBackgroundPlain);
  CharacterDirection* avatar = CharacterDirection::Build(nullptr, "PlayerAvatar");
  const User* user = User::Instance();
  // The avatar is already built at this point, so without a user, slots or outfits it still
  // appears, with whatever parts its builder gave it. The empty-list test also has to come before
  // CurrentCharacterData, which needs a slot to return a reference to.
  if (!user || !user->characterSlots || user->characterSlots->CharacterPartsDataList().empty()) return;
  const CharacterData& outfit = user->characterSlots->CurrentCharacterData();
  // The front and side views are separate characters, so both need the outfit; setting just one
  // would leave the avatar dressed differently from the other side.
  avatar->FrontCharacter()->SetPartsData(outfit);
  avatar->SideCharacter()->SetPartsData(outfit);
}

}  // namespace brisora
