/*
 * Maps scene names to builder functions and assembles the scenes that belong to no single
 * subsystem. WithRoot wraps a builder so that the services under the persistent root are in place
 * before it runs. Most subsystem builders also receive a move function bound to a new SceneMover,
 * while the world and the quiz hall are left through the room manager. Builders create their
 * objects first and connect them afterwards, handing each component the objects it works on.
 */
#include "game/startup/GameScenes.h"

#include <string>
#include <string_view>

#include "app/ads/AdTopUI.h"
#include "app/base/LanguageManager.h"
#include "app/consent/GDPRPolicyCanvas.h"
#include "app/overlay/DataProcessingCanvas.h"
#include "game/settings/SettingCanvas.h"
#include "game/startup/AppUpdateManager.h"
#include "game/startup/DontDestroy.h"
#include "game/startup/GameSeams.h"
#include "game/startup/NickManager.h"
#include "game/startup/NickPanel.h"
#include "game/startup/SceneMover.h"
#include "game/startup/SplashScene.h"
#include "game/startup/StartupWarmUp.h"
#include "game/startup/SwitchSceneCharacter.h"
#include "game/startup/SwitchSceneManager.h"
#include "game/startup/TitleManager.h"
#include "game/startup/UidText.h"
#include "game/startup/VersionText.h"
#include "app/widgets/UiKit.h"
#include "avatar/custom/CustomSceneBuilder.h"
#include "avatar/custom/CustomTopUI.h"
#include "avatar/services/PersistentServices.h"
#include "avatar/camera/AvatarCamera.h"
#include "avatar/rig/CharacterDirection.h"
#include "lobby/scene/LobbySceneBuilder.h"
#include "minigames/scene/MiniGameListSceneBuilder.h"
#include "minigames/tutorial/MiniGameTutorialRedDot.h"
#include "minigames/scene/OnceGameSceneBuilder.h"
#include "minigames/scene/ThreeSortSceneBuilder.h"
#include "minigames/questgame/screen/QuestGameSceneBuilder.h"
#include "minigames/stage/screen/StageGameSceneBuilder.h"
#include "online/rooms/RoomNetworkManager.h"
#include "online/auth/LoginManager.h"
#include "shop/scene/ShopSceneBuilder.h"
#include "shop/wealth/WealthDisplayBuilder.h"
#include "studio/scene/StudioSceneBuilder.h"
#include "tower/building/lobby/TowerLobbyPanels.h"
#include "tower/building/scene/TowerLobbySceneBuilder.h"
#include "world/base/WorldBaseBuilder.h"
#include "world/scene/oxquiz/OXQuizSceneBuilder.h"
#include "world/scene/WorldSceneBuilder.h"
#ifdef BRISORA_DEVELOPER
#include "game/devtools/DevEntries.h"
#endif
#include "platform/core/App.h"
#include "platform/render/AtlasLibrary.h"
#include "platform/ui/Button.h"

namespace brisora {

using platform::Color;
using platform::GameObject;
namespace ui = platform::ui;

namespace {

using K = UiKit;
using P = UiPalette;
// Vertical offset from the top-right corner the button is pinned to. Y grows upward, so a more
// negative value moves the button down.
constexpr float kLobbySettingButtonTop = -250;

std::string Tr(std::string_view key) { return LanguageManager::TranslateLanguage(key); }

// Builds the scene after the persistent root, which the first scene to come carries.
template <class Build>
platform::SceneManager::Builder WithRoot(Build build) {
  // The root is checked when the scene is built, not when it is registered: the first wrapped
  // scene makes it and later ones find it. The lambda holds its own copy of the builder, because
  // it runs after WithRoot has returned.
  return [build](platform::Scene&) {
    if (!DontDestroy::Instance()) GameScenes::BuildDontDestroy();
    build();
  };
}

}  // namespace

void GameScenes::Register(platform::App& app) {
  auto& scenes = app.scenes();
  // Registered without WithRoot, so BuildSplash must not count on the persistent root or its
  // services.
  scenes.Register(kStartScene, [](platform::Scene&) { BuildSplash(); });
  scenes.Register("Title", WithRoot(&BuildTitle));
  scenes.Register("SwitchScene", WithRoot(&BuildSwitchScene));
  scenes.Register("Custom", WithRoot(&BuildCustom));
  scenes.Register("Lobby", WithRoot(&BuildLobby));
  // WithRoot calls its builder without arguments, while BuildWithMover needs to know which one to
  // run; the small lambda fixes that choice for each scene.
  scenes.Register("Shop", WithRoot([] { BuildWithMover(&ShopSceneBuilder::Build); }));
  scenes.Register("Studio", WithRoot([] { BuildWithMover(&StudioSceneBuilder::Build); }));
  scenes.Register("MiniGameList", WithRoot([] { BuildWithMover(&MiniGameListSceneBuilder::Build); }));
  scenes.Register(ThreeSortSceneBuilder::kScene, WithRoot([] { BuildWithMover(&ThreeSortSceneBuilder::Build); }));
  scenes.Register(OnceGameSceneBuilder::kScene, WithRoot([] { BuildWithMover(&OnceGameSceneBuilder::Build); }));
  scenes.Register(QuestGameSceneBuilder::kScene, WithRoot([] { BuildWithMover(&QuestGameSceneBuilder::Build); }));
  scenes.Register(StageGameSceneBuilder::kScene, WithRoot([] { BuildWithMover(&StageGameSceneBuilder::Build); }));
  // The name comes from TowerLobbySceneBuilder but the builder from TowerLobbyPanels, so a change
  // to this scene starts in the panels' Build.
  scenes.Register(TowerLobbySceneBuilder::kScene, WithRoot([] { BuildWithMover(&TowerLobbyPanels::Build); }));
  scenes.Register("World", WithRoot(&BuildWorld));
  scenes.Register(OXQuizSceneBuilder::kScene, WithRoot(&BuildOXQuiz));
}

GameObject* GameScenes::BuildDontDestroy() {
  // The hooks go in before the root exists, so whatever wakes under it already finds the HTTP
  // client, the games service and the player hooks. InstallShop runs last because it hangs its own
  // services under the root.
  GameSeams::Install();
  GameObject* root = GameObject::Create("DontDestroy");
  root->AddComponent<DontDestroy>();
  PersistentServices::Build(root);
  GameSeams::InstallShop(root);
  return root;
}

void GameScenes::BuildSplash() {
  GameObject* canvas = K::Canvas("SplashCanvas", nullptr, 0);
  K::Panel("Background", canvas, P::kBackgroundSplash);
  K::Text("Logo", canvas, {{1000, 260}, {0, 120}}, {.size = 140, .color = P::kBrand}, "Brisora");
  auto* fade = K::Panel("fadeImage", canvas, P::kClear);
  // The fade starts out clear and lies over the splash; as no raycast target it does not swallow
  // taps.
  fade->set_raycastTarget(false);
  auto* splash = GameObject::Create("SplashScene")->AddComponent<SplashScene>();
  splash->fadeImage = fade;
  GameObject::Create("StartupWarmUp")->AddComponent<StartupWarmUp>();
}

void GameScenes::BuildTitle() {
  GameObject* canvas = K::Canvas("TitleCanvas", nullptr, 0);
  SceneKit::Backdrop(canvas, "bg_title", P::kBackgroundTitle);
  auto* logo = K::Image("imglogo", canvas, {{640, 320}, {0, 560}}, Color::White());
  auto atlas = platform::render::AtlasLibrary::Current().Get(kTitleAtlas);
  K::Text("LogoText", canvas, {{1000, 200}, {0, 300}}, {.size = 120, .color = P::kBrand}, "Brisora");

  auto* version = GameObject::Create("VersionText", canvas)->AddComponent<VersionText>();
  version->verText = K::Text("verText", canvas, {{400, 60}, {-300, -900}}, {});
  // Unlike the version label this one takes taps, and its UidText sits on the label's own object
  // instead of a separate one.
  auto* uid = K::Text("uidText", canvas, {{700, 60}, {180, -900}}, {.takesTaps = true});
  uid->gameObject()->AddComponent<UidText>()->uidText = uid;

  GameObject* loginGo = GameObject::Create("LoginManager", canvas);
  auto* login = loginGo->AddComponent<LoginManager>();
  ui::Button* anony = SceneKit::BigButton("btnAnony", "txtAnony", canvas, Tr("word_sign_in_anonymously"), {0, -250});
  ui::Button* google =
      SceneKit::BigButton("btnGoogle", "txtGoogle", canvas, Tr("word_games_service"), {0, -450}, P::kButtonGames);
  // An empty, inactive object that fills the btnApple slot of LoginManager without showing
  // anything.
  GameObject* apple = GameObject::Create("btnApple", canvas);
  apple->SetActive(false);
  login->btnAnony = anony->gameObject();
  login->txtAnony = anony->gameObject()->FindChild("txtAnony");
  login->btnGoogle = google->gameObject();
  login->btnApple = apple;
  // Both sign-in buttons look this handle up at each tap, so a tap with the LoginManager gone does
  // nothing.
  platform::Weak<LoginManager> weakLogin(login);
  anony->onClick.Add(weakLogin, [weakLogin] {
    if (LoginManager* l = weakLogin.get()) l->OnClickedLoginAnony();
  });
  google->onClick.Add(weakLogin, [weakLogin] {
    if (LoginManager* l = weakLogin.get()) l->Login();
  });

  // A canvas of its own with order 50, so that the dialog and its dimming lie over the title
  // canvas at order 0.
  GameObject* updateCanvas = K::Canvas("appUpdateCanves", nullptr, 50);
  K::Panel("Dim", updateCanvas, P::kDimDeep);
  K::Text("UpdateText", updateCanvas, {{900, 200}, {0, 100}}, {.size = 56, .color = P::kCaptionLight},
          Tr("popup_version_update_contents"));
  ui::Button* updateButton = SceneKit::BigButton("btnUpdate", "txtUpdate", updateCanvas, Tr("word_update"), {0, -150});
  // The manager must not sit on the canvas it controls: it switches that canvas off in Awake and
  // would switch itself off along with it.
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
  ui::Button* done = SceneKit::BigButton("btnCompleteNick", "txtCompleteNick", nickPanelGo, Tr("word_ok"), {0, -150});
  platform::Weak<NickPanel> weakNick(nickPanel);
  done->onClick.Add(weakNick, [weakNick] {
    if (NickPanel* p = weakNick.get()) p->OnClickedCompleteNick();
  });
  // The manager gets its own object, apart from the panel, so it stays active and can open the
  // panel while that is hidden.
  auto* nickMgr = GameObject::Create("NickManager")->AddComponent<NickManager>();
  nickMgr->nickPanel = nickPanel;
  // Hidden only after its input, button and manager are connected; from here on the manager
  // decides when it shows.
  nickPanelGo->SetActive(false);

  BuildGDPRPolicyCanvas(nullptr, {});

  // Comes last because it takes handles to the login, the update manager and the logo image, all
  // made above.
  auto* title = GameObject::Create("TitleManager")->AddComponent<TitleManager>();
  title->loginMgr = login;
  title->appUpdateMgr = update;
  title->imglogo = logo;
  // The English logo comes first and the Korean one second. Without the atlas the list is left as
  // it was, and the image keeps its plain look from above.
  if (atlas) title->logoSprites = {atlas->GetSprite("title_logo_en"), atlas->GetSprite("title_logo_ko")};
}

// The loading screen between the scenes: the loading avatar and the counting "Loading" label.
void GameScenes::BuildSwitchScene() {
  GameObject* canvas = K::Canvas("SwitchSceneCanvas", nullptr, 0);
  AvatarCamera::Build(P::kBackgroundSwitch, "bg_loading");
  GameObject::Create("SwitchSceneManager")->AddComponent<SwitchSceneManager>();
  GameObject* holder = GameObject::Create("SwitchSceneCharacter");
  // The avatar is built under the same object that carries the component, so the two live and go
  // together.
  holder->AddComponent<SwitchSceneCharacter>()->charDirection = CharacterDirection::Build(holder);
  BuildLoadingText(canvas);
}

void GameScenes::BuildCustom() {
  // This scene gets the static MoveScene_S as its switch instead of one from AddSceneMover, so its
  // builder needs no SceneMover object; that one is added at the end.
  CustomManager* manager = CustomSceneBuilder::BuildCustomScene(&SceneMover::MoveScene_S);
  if (CustomTopUI* top = manager->customTopUI.get()) top->gameObject()->AddComponent<AdTopUI>();
  GameObject::Create("SceneMover")->AddComponent<SceneMover>();
}

// The lobby from lobby/, then the settings and the developer entries on its canvas.
void GameScenes::BuildLobby() {
  // Made before the lobby, whose builder takes the switch as its argument. The developer entries
  // below reuse this same switch, so the scene has a single mover.
  const SceneKit::MoveScene moveScene = AddSceneMover();
  GameObject* canvas = LobbySceneBuilder::Build(moveScene);
  // The button is looked up by name, so this line has to follow the lobby's builder and depends on
  // that name staying the same.
  MiniGameTutorialRedDot::AddTo(platform::App::Current().Find("miniGameButton"));  // until the list's dialog is seen
  // under the lobby's popups, which raise the counters while a reward flies to them
  WealthDisplayBuilder::AddCounters(canvas, true, false, LobbySceneBuilder::kPopupSortingOrder - 10);
  // Below the crystal counter, which takes the top-right corner below the banner.
  K::Place(BuildSettingButton(canvas), K::Box::Pinned({1, 1}, {120, 120}, {-30, kLobbySettingButtonTop}));
  BuildSettingPanel(nullptr);
#ifdef BRISORA_DEVELOPER
  // The switch is captured by copy, since the entries call it after this function has returned and
  // its local is gone.
  DevEntries::AddToLobby(canvas, [moveScene] { moveScene("World"); });
  DevEntries::AddTowerEntries(canvas, [moveScene](const char* scene) { moveScene(scene); });
#endif
}

// The mover exists before the scene's own objects, because it is made while the argument is worked
// out. The object the builder returns is not used.
void GameScenes::BuildWithMover(SceneBuilder build) { build(AddSceneMover()); }

SceneKit::MoveScene GameScenes::AddSceneMover() {
  platform::Weak<SceneMover> mover(GameObject::Create("SceneMover")->AddComponent<SceneMover>());
  // The switch may be kept by buttons for longer than the mover lives. It holds only a weak
  // handle, so a late call moves nowhere instead of reaching a dead object.
  return [mover](std::string_view scene) {
    if (SceneMover* m = mover.get()) m->MoveScene(scene);
  };
}

// The world is left through its room, and its entry's quality must last: no scene mover there.
void GameScenes::BuildWorld() {
  if (WorldSceneBuilder::Build()) {
    // Hidden until a reward counts up or flies to them (a heart's coins, an egg's): a row under the
    // room's info box, clear of the buttons down the right, following the box below a banner.
    constexpr float kRowTop = WorldBaseBuilder::kTopY - 960 - 170 - 20;  // the box is 170 tall
    // kRowTop comes to kTopY - 1150: 960 down to the box, 170 for its height and a gap of 20. The
    // counters go under the box's own parent so that this offset is measured in the same frame;
    // without a box they get no parent.
    platform::GameObject* box = platform::App::Current().Find("worldInfoPanel");
    WealthDisplayBuilder::AddCounters(box ? box->transform().parent()->gameObject() : nullptr, false, false,
                                      WealthDisplayBuilder::kCountersOrder,
                                      {.top = kRowTop, .coinX = -370, .crystalX = -50,
                                       .eachCounter = [](platform::GameObject* c) { c->AddComponent<AdTopUI>(); }});
#ifdef BRISORA_DEVELOPER
    DevEntries::AddToWorld();
#endif
    return;
  }
  // Reached only when the build failed. The player is still in a room then, so the screen must
  // offer a way out besides its title.
  SceneKit::StandIn standIn = SceneKit::PlainStandIn("World", "word_world");
  standIn.title->AddComponent<AdTopUI>();
  BuildWorldExit(standIn.canvas);
}

// The OX quiz hall, or only the way out when it cannot be built.
void GameScenes::BuildOXQuiz() {
  if (OXQuizSceneBuilder::Build()) return;
  // Barer than the world's fallback: an empty canvas with the leave button and no title.
  BuildWorldExit(K::Canvas("OXQuizCanvas", nullptr, 0));
}

void GameScenes::BuildWorldExit(GameObject* canvas) {
  // Leaves through the room manager rather than by a plain scene change, so the room is given up
  // too. The handler captures nothing and asks for the manager at the tap, so it needs no weak
  // handle.
  SceneKit::LeaveButton(canvas)->onClick.Add([] { RoomNetworkManager::Instance().LeaveRoom(); });
}

}  // namespace brisora
