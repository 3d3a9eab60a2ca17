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
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
namespace ui = platform::ui;

namespace {

GameObject* Canvas(const char* name, int order, GameObject* parent = nullptr) {
  return ui::Canvas::Create(name, parent, order)->gameObject();
}

ui::RectTransform* Place(GameObject* go, Vector2 size, Vector2 pos) {
  auto* rt = go->GetOrAddComponent<ui::RectTransform>();
  rt->set_sizeDelta(size);
  rt->set_anchoredPosition(pos);
  return rt;
}

ui::Label* Text(const char* name, GameObject* parent, const std::string& text, float size, Vector2 box, Vector2 pos,
                Color color = Color(0.12f, 0.12f, 0.25f)) {
  auto* label = GameObject::Create(name, parent)->AddComponent<ui::Label>();
  Place(label->gameObject(), box, pos);
  label->set_text(text);
  label->set_fontSize(size);
  label->set_alignment(ui::TextAnchor::MiddleCenter);
  label->set_color(color);
  label->set_raycastTarget(false);
  return label;
}

ui::Image* Panel(const char* name, GameObject* parent, Color color) {
  auto* img = GameObject::Create(name, parent)->AddComponent<ui::Image>();
  img->rectTransform()->Stretch();
  img->set_color(color);
  return img;
}

ui::Button* ButtonWithText(const char* name, const char* labelName, GameObject* parent, const std::string& text,
                           Vector2 pos, Color color = Color(0.95f, 0.78f, 0.25f)) {
  GameObject* go = GameObject::Create(name, parent);
  go->AddComponent<ui::Image>()->set_color(color);
  Place(go, {700, 150}, pos);
  auto* button = go->AddComponent<ui::Button>();
  Text(labelName, go, text, 56, {680, 140}, {0, 0}, Color::Black());
  return button;
}

}  // namespace

void GameScenes::Register(platform::App& app) {
  auto& scenes = app.scenes();
  scenes.Register(kStartScene, [](platform::Scene&) { BuildSplash(); });
  scenes.Register("Title", [](platform::Scene&) { BuildTitle(); });
  scenes.Register("Custom", [](platform::Scene&) { BuildCustom(); });
  for (const char* name : {"Lobby", "Shop", "Studio", "World", "SwitchScene", "MiniGameList"})
    scenes.Register(name, [name](platform::Scene&) { BuildPlaceholder(name); });
}

GameObject* GameScenes::BuildDontDestroy() {
  GameSeams::Install();
  GameObject* root = GameObject::Create("DontDestroy");
  root->AddComponent<DontDestroy>();
  auto* sound = GameObject::Create("SoundManager", root)->AddComponent<SoundManager>();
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
  GameObject* canvas = Canvas("SplashCanvas", 0);
  Panel("Background", canvas, Color(0.98f, 0.93f, 0.96f));
  Text("Logo", canvas, "Brisora", 140, {1000, 260}, {0, 120}, Color(0.85f, 0.3f, 0.55f));
  auto* fade = Panel("fadeImage", canvas, Color(0, 0, 0, 0));
  fade->set_raycastTarget(false);
  auto* splash = GameObject::Create("SplashScene")->AddComponent<SplashScene>();
  splash->fadeImage = fade;
}

void GameScenes::BuildTitle() {
  if (!DontDestroy::Instance()) BuildDontDestroy();

  GameObject* canvas = Canvas("TitleCanvas", 0);
  Panel("Background", canvas, Color(0.86f, 0.92f, 1.0f));
  auto* logo = GameObject::Create("imglogo", canvas)->AddComponent<ui::Image>();
  Place(logo->gameObject(), {640, 320}, {0, 560});
  auto atlas = platform::render::AtlasLibrary::Current().Get("Title");
  Text("LogoText", canvas, "Brisora", 120, {1000, 200}, {0, 300}, Color(0.85f, 0.3f, 0.55f));

  auto* version = GameObject::Create("VersionText", canvas)->AddComponent<VersionText>();
  version->verText = Text("verText", canvas, "", 36, {400, 60}, {-300, -900});
  auto* uid = Text("uidText", canvas, "", 36, {700, 60}, {180, -900});
  uid->set_raycastTarget(true);
  uid->gameObject()->AddComponent<UidText>()->uidText = uid;

  GameObject* loginGo = GameObject::Create("LoginManager", canvas);
  auto* login = loginGo->AddComponent<LoginManager>();
  ui::Button* anony = ButtonWithText("btnAnony", "txtAnony", canvas, LoginManager::kCaptionOther, {0, -250});
  ui::Button* google = ButtonWithText("btnGoogle", "txtGoogle", canvas, "Games Service", {0, -450},
                                      Color(0.55f, 0.8f, 0.6f));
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

  GameObject* updateCanvas = Canvas("appUpdateCanves", 50);
  Panel("Dim", updateCanvas, Color(0, 0, 0, 0.7f));
  Text("UpdateText", updateCanvas, "A new version is out.", 56, {900, 200}, {0, 100}, Color::White());
  ui::Button* updateButton = ButtonWithText("btnUpdate", "txtUpdate", updateCanvas, "Update", {0, -150});
  auto* update = GameObject::Create("AppUpdateManager")->AddComponent<AppUpdateManager>();
  update->appUpdateCanves = updateCanvas;
  platform::Weak<AppUpdateManager> weakUpdate(update);
  updateButton->onClick.Add(weakUpdate, [weakUpdate] {
    if (AppUpdateManager* u = weakUpdate.get()) u->OnClickedAppUpdate();
  });

  GameObject* nickPanelGo = GameObject::Create("NickPanel", canvas);
  Place(nickPanelGo, {900, 600}, {0, 0});
  nickPanelGo->AddComponent<ui::Image>()->set_color(Color::White());
  auto* nickPanel = nickPanelGo->AddComponent<NickPanel>();
  GameObject* inputGo = GameObject::Create("inputNick", nickPanelGo);
  Place(inputGo, {700, 120}, {0, 80});
  inputGo->AddComponent<ui::Image>()->set_color(Color(0.93f, 0.93f, 0.93f));
  auto* input = inputGo->AddComponent<ui::InputField>();
  input->set_textComponent(Text("Text", inputGo, "", 48, {680, 110}, {0, 0}, Color::Black()));
  nickPanel->inputNick = input;
  ui::Button* done = ButtonWithText("btnCompleteNick", "txtCompleteNick", nickPanelGo, "OK", {0, -150});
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
  CustomSceneBuilder::BuildCustomScene(&SceneMover::MoveScene_S);
  GameObject::Create("SceneMover")->AddComponent<SceneMover>();
}

void GameScenes::BuildPlaceholder(const char* sceneName) {
  if (!DontDestroy::Instance()) BuildDontDestroy();
  const std::string_view scene(sceneName);
  const bool showsAvatar = scene == "Lobby";
  GameObject* canvas = Canvas((std::string(sceneName) + "Canvas").c_str(), 0);
  if (showsAvatar) BuildPlayerAvatar();
  else Panel("Background", canvas, Color(0.95f, 0.95f, 0.9f));
  Text("SceneName", canvas, sceneName, 96, {1000, 200}, {0, 760});
  GameObject::Create("SceneMover", canvas)->AddComponent<SceneMover>();
  const Vector2 buttonPos{0, -760};
  if (scene == "SwitchScene") {
    GameObject::Create("SwitchSceneManager")->AddComponent<SwitchSceneManager>();
    GameObject* holder = GameObject::Create("SwitchSceneCharacter");
    holder->AddComponent<SwitchSceneCharacter>()->charDirection = CharacterDirection::Build(holder);
  }
  if (scene == "Lobby") {
    if (AdManager* ads = AdManager::Instance(); ads && User::Instance())
      ads->SetActiveBannder(!User::Instance()->userData.isNoAds);
    ui::Button* world = ButtonWithText("worldButton", "txtWorld", canvas, "World", buttonPos);
    world->onClick.Add([] { SceneMover::MoveScene_S("World"); });
    BuildSettingButton(canvas);
    BuildSettingPanel(nullptr);
  }
  if (scene == "World") {
    ui::Button* leave = ButtonWithText("leaveButton", "txtLeave", canvas, "Leave", buttonPos);
    leave->onClick.Add([] { RoomNetworkManager::Instance().LeaveRoom(); });
  }
}

// The selected slot's avatar in the middle of the screen, in front of a plain background.
void GameScenes::BuildPlayerAvatar() {
  auto* cam = GameObject::Create("Main Camera")->AddComponent<platform::render::Camera>();
  cam->set_orthographicSize(4.0f);
  cam->transform().set_localPosition({0, 1.8f, -10});
  cam->set_backgroundColor(Color(0.95f, 0.95f, 0.9f));
  CharacterDirection* avatar = CharacterDirection::Build(nullptr, "PlayerAvatar");
  const User* user = User::Instance();
  if (!user || !user->characterSlots || user->characterSlots->CharacterPartsDataList().empty()) return;
  const CharacterData& outfit = user->characterSlots->CurrentCharacterData();
  avatar->FrontCharacter()->SetPartsData(outfit);
  avatar->SideCharacter()->SetPartsData(outfit);
}

}  // namespace brisora
