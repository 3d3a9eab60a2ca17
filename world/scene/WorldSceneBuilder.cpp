#include "world/scene/WorldSceneBuilder.h"

#include <string>

#include "app/ads/AdTopUI.h"
#include "app/base/LanguageManager.h"
#include "app/widgets/UiKit.h"
#include "online/rooms/WorldRoomPropertyManager.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/nav/PathFinder.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/rooms/NetworkView.h"
#include "platform/rooms/RoomClient.h"
#include "platform/ui/Button.h"
#include "world/character/CharacterManager.h"
#include "world/character/CharacterPrefab.h"
#include "world/character/YSortManager.h"
#include "world/activities/ActivityCharacterPrefab.h"
#include "world/activities/ActivityPlaces.h"
#include "world/activities/ApprochInteractManager.h"
#include "world/activities/DanceStageManager.h"
#include "world/activities/TutorialManager.h"
#include "world/activities/WorldFunctionManager.h"
#include "world/layout/WorldLayout.h"
#include "world/npc/NPCManager.h"
#include "world/oxquiz/OXQuizInviteBuilder.h"
#include "world/rooms/HashtagRoomBuilder.h"
#include "world/rooms/HashtagRoomManager.h"
#include "world/rooms/RoomPanelsBuilder.h"
#include "world/rooms/WorldInfoPanel.h"
#include "world/rooms/WorldUserInfoPanel.h"
#include "world/scene/CameraManager.h"
#include "world/chat/ChatManager.h"
#include "world/chat/ChatPanel.h"
#include "world/chat/ChatPanelBuilder.h"
#include "world/chat/EmoticonManager.h"
#include "world/scene/CharCanvasManager.h"
#include "world/scene/CharacterInfoManager.h"
#include "world/scene/DestinationPointerManager.h"
#include "world/scene/DisplayCharacterManager.h"
#include "world/scene/HeartAdManager.h"
#include "world/scene/HoverManager.h"
#include "world/scene/HoverUI.h"
#include "world/scene/InventoryManager.h"
#include "world/scene/PlayerManager.h"
#include "world/scene/PresetManager.h"
#include "world/scene/ProfileInfoPanel.h"
#include "world/scene/ProfileMenuPanel.h"
#include "world/scene/WorldArt.h"
#include "world/scene/WorldCharacterPrefab.h"
#include "world/scene/WorldFriendManager.h"
#include "world/scene/WorldInfoManager.h"
#include "world/scene/WorldLayoutPainter.h"
#include "world/scene/WorldManager.h"

namespace brisora {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
using K = UiKit;
using P = UiPalette;

namespace {

constexpr int kCanvasOrder = 10, kNameTagOrder = 5, kMenuOrder = 20;
constexpr float kTopY = 960 - 40;

template <class T>
T* Manager(GameObject* root, const char* name) {
  return GameObject::Create(name, root)->AddComponent<T>();
}

std::string Tr(const char* key) { return LanguageManager::TranslateLanguage(key); }

}  // namespace

WorldManager* WorldSceneBuilder::Build() { return Build(Variant{.layout = WorldLayout::Current()}); }

WorldManager* WorldSceneBuilder::Build(const Variant& variant) {
  const WorldLayout* layout = variant.layout;
  if (!layout) {
    platform::Log::Error("the world cannot be built without its layout");
    return nullptr;
  }
  platform::App& app = platform::App::Current();
  platform::nav::PathFinder::Of(app).SetGrid(layout->grid);
  WorldCharacterPrefab::Register(platform::rooms::RoomClient::Of(app));
  const Markers markers = BuildCamera(*layout);
  GameObject* world = GameObject::Create("World");
  WorldLayoutPainter::Paint(*layout, world);
  BuildColliders(*layout, world);
  return BuildRoot(variant, markers, world);
}

WorldSceneBuilder::Markers WorldSceneBuilder::BuildCamera(const WorldLayout& layout) {
  GameObject* go = GameObject::Create("Main Camera");
  go->set_tag("MainCamera");
  auto* cam = go->AddComponent<platform::render::Camera>();
  cam->set_orthographicSize(CameraManager::kStartSize);
  cam->set_backgroundColor(kBackground);
  go->transform().set_position({layout.spawn.x, layout.spawn.y, CameraManager::kCameraZ});
  return BuildBoundaries(layout);
}

// Markers of the pan limits: [0] top, [1] bottom, [2] left, [3] right (read back by the camera).
WorldSceneBuilder::Markers WorldSceneBuilder::BuildBoundaries(const WorldLayout& layout) {
  const CameraBounds& b = layout.cameraBounds;
  const Vector2 at[] = {{0, b.top}, {0, b.bottom}, {b.left, 0}, {b.right, 0}};
  const char* names[] = {"boundaryTop", "boundaryBottom", "boundaryLeft", "boundaryRight"};
  GameObject* parent = GameObject::Create("boundaries");
  Markers markers{};
  for (size_t i = 0; i < markers.size(); ++i) {
    markers[i] = GameObject::Create(names[i], parent);
    markers[i]->transform().set_position({at[i].x, at[i].y, 0});
  }
  return markers;
}

void WorldSceneBuilder::BuildColliders(const WorldLayout& layout, GameObject* parent) {
  GameObject* holder = GameObject::Create("Colliders", parent);
  for (const LayoutCollider& c : layout.colliders) {
    GameObject* go = GameObject::Create(c.name, holder);
    go->set_layer(c.layer);
    if (!c.tag.empty()) go->set_tag(c.tag);
    go->transform().set_position({c.center.x, c.center.y, 0});
    if (c.shape == LayoutShape::Circle) go->AddComponent<platform::physics::CircleCollider2D>()->set_radius(c.radius);
    else go->AddComponent<platform::physics::BoxCollider2D>()->set_size(c.size);
  }
}

// The root and its managers, each on a child named after its class, in the root's field order.
WorldManager* WorldSceneBuilder::BuildRoot(const Variant& variant, const Markers& markers, GameObject* world) {
  const WorldLayout& layout = *variant.layout;
  GameObject* root = GameObject::Create("WorldManager");
  root->AddComponent<platform::rooms::NetworkView>()->SetViewId(WorldManager::kRoomViewId);
  Manager<WorldRoomPropertyManager>(root, "WorldRoomPropertyManager");
  Manager<WorldFriendManager>(root, "WorldFriendManager");
  auto* chat = Manager<ChatManager>(root, "ChatManager");
  Manager<CharacterManager>(root, "CharacterManager");
  auto* camera = Manager<CameraManager>(root, "CameraManager");
  camera->mainCamera = platform::render::Camera::main();
  for (size_t i = 0; i < markers.size(); ++i) camera->boundaries[i] = markers[i];
  Manager<CharacterInfoManager>(root, "CharacterInfoManager");
  auto* player = Manager<PlayerManager>(root, "PlayerManager");
  auto* pointer = Manager<DestinationPointerManager>(root, "DestinationPointerManager");
  BuildPointer(pointer->gameObject());
  auto* emoticons = Manager<EmoticonManager>(root, "EmoticonManager");
  ChatPanel* chatPanel = ChatPanelBuilder::BuildWorldChat(*chat, emoticons);
  emoticons->mainDancerDance = [](const std::string& trigger) { return MainDancerDance(trigger); };
  auto* info = Manager<WorldInfoManager>(root, "WorldInfoManager");
  BuildLaterManagers(root, variant);
  auto* canvas = Manager<CharCanvasManager>(root, "CharCanvasManager");
  const platform::Vector2 spawn = layout.spawn;
  if (variant.worldActivities)
    ActivityPlaces::BuildTutorial(*root, spawn + platform::Vector2{-10, 6}, spawn + platform::Vector2{4, 4},
                                  spawn + platform::Vector2{14, 8});
  Manager<PresetManager>(root, "PresetManager");
  Manager<HoverManager>(root, "HoverManager");
  Manager<YSortManager>(root, "YSortManager")->SetWorldBounds(layout.yTop, layout.yBottom);
  chat->setWorldHover = [](bool hover) { HoverManager::SetHover(hover); };
  chat->followLocalAvatar = [cam = platform::Weak<CameraManager>(camera)] {
    const CharacterManager* characters = CharacterManager::Instance();
    world::Character* me = characters ? characters->myCharacter.get() : nullptr;
    if (cam.get() && me) cam->MoveToFollowSmooth(me->cameraTargetTr.get());
  };
  player->charMoveCallback.Add(chatPanel, [chatPanel] { chatPanel->CharMove(); });
  player->cameraMgr = camera;
  player->charCanvasMgr = canvas;
  player->destinationPointerMgr = pointer;
  BuildInterface(info, canvas);
  if (variant.extra) variant.extra(root, world);
  return variant.addRoot ? variant.addRoot(root) : root->AddComponent<WorldManager>();
}

// The stage takes an emoticon of the local main dancer as its dance.
bool WorldSceneBuilder::MainDancerDance(const std::string& trigger) {
  DanceStageManager* stage = WorldFunctionManager::StageOf(platform::App::Current());
  if (!stage || !stage->IsLocalMainDancer()) return false;
  stage->PlayDance(trigger);
  return true;
}

void WorldSceneBuilder::BuildLaterManagers(GameObject* root, const Variant& variant) {
  Manager<DisplayCharacterManager>(root, "DisplayCharacterManager");
  Manager<NPCManager>(root, "NPCManager");
  Manager<ApprochInteractManager>(root, "ApprochInteractManager");
  Manager<InventoryManager>(root, "InventoryManager");
  if (variant.worldActivities) {
    GameObject* hub = Manager<WorldFunctionManager>(root, "WorldFunctionManager")->gameObject();
    ActivityPlaces::Build(*hub, *variant.layout);
    OXQuizInviteBuilder::Build(*hub);
    Manager<HashtagRoomManager>(root, "HashtagRoomManager");
  }
  Manager<HeartAdManager>(root, "HeartAdManager");
}

void WorldSceneBuilder::BuildPointer(GameObject* manager) {
  GameObject* go = GameObject::Create("DestinationPointer", manager);
  auto* r = go->AddComponent<platform::render::SpriteRenderer>();
  r->set_sprite(WorldArt::Get(WorldArt::Shape::Disc));
  r->set_color({1, 1, 1, 0.7f});
  r->set_sortingOrder(-350);
  go->transform().set_localScale({1.2f, 0.6f, 1});
  manager->GetComponent<DestinationPointerManager>()->curDestinatioPointer = go->AddComponent<DestinationPointer>();
  go->SetActive(false);
}

void WorldSceneBuilder::BuildInterface(WorldInfoManager* info, CharCanvasManager* charCanvas) {
  GameObject* canvas = K::Canvas("WorldCanvas", nullptr, kCanvasOrder);
  BuildInfoBox(canvas, info);
  if (auto* hub = platform::App::Current().FindObjectOfType<HashtagRoomManager>()) HashtagRoomBuilder::Build(*hub, canvas, kTopY);
  const K::TextLook look{.size = 44, .color = P::kCaptionLight, .shrinkTo = 28};
  auto* leave = K::Button("btnLeaveWorld", canvas, K::Box{{220, 110}, {540 - 130, kTopY - 55}},
                          Color{0.85f, 0.3f, 0.35f}, {.text = Tr("word_leave"), .look = look, .inset = {8, 4}});
  leave->gameObject()->AddComponent<HoverUI>();
  leave->gameObject()->AddComponent<AdTopUI>();
  leave->onClick.Add(leave, [] {
    if (WorldManager* w = WorldManager::Instance()) w->OnClickedLeaveWorld();
  });
  BuildNameTags(charCanvas);
  if (auto* npcs = platform::App::Current().FindObjectOfType<NPCManager>())
    npcs->addNameTag = [charCanvas](GameObject* anchor, const std::string& name) { charCanvas->AddNPC(anchor, name); };
  BuildProfileMenu(charCanvas);
}

// The room information box at the top left and the room's player list window.
void WorldSceneBuilder::BuildInfoBox(GameObject* canvas, WorldInfoManager* info) {
  const auto panels = RoomPanelsBuilder::Build(canvas, kTopY, {[info] { info->OnClickedOpenWorldUserInfoPanel(); },
                                                                [info] { info->OnClickedCloseWorldInfoPanel(); }});
  panels.info->gameObject()->AddComponent<HoverUI>();
  panels.info->gameObject()->AddComponent<AdTopUI>();
  info->worldInfoPanel = panels.info;
  info->worldUserInfoPanel = panels.users;
}

void WorldSceneBuilder::BuildNameTags(CharCanvasManager* manager) {
  GameObject* canvas = K::Canvas("profileInfoCanvas", nullptr, kNameTagOrder);
  manager->profileInfoCanvasTr = canvas;
  GameObject* tag = K::Picture("profileInfoPanel", canvas, {{260, 56}}, Color{0, 0, 0, 0.45f})->gameObject();
  auto* panel = tag->AddComponent<ProfileInfoPanel>();
  panel->txtNick = K::Text("txtNick", tag, K::Box::Fill({8, 2}), {.size = 32, .color = P::kCaptionLight, .shrinkTo = 20});
  tag->SetActive(false);
  manager->profileInfoPanel = panel;
}

void WorldSceneBuilder::BuildProfileMenu(CharCanvasManager* manager) {
  GameObject* canvas = K::Canvas("profileMenuCanvas", nullptr, kMenuOrder);
  manager->profileMenuCanvas = canvas;
  GameObject* menu = K::Rect("profileMenuPanel", canvas, {{520, 150}});
  auto* panel = menu->AddComponent<ProfileMenuPanel>();
  panel->txt_nick = K::Text("txt_nick", menu, {{520, 50}, {0, 110}}, {.size = 34, .color = P::kCaptionLight, .shrinkTo = 22});
  const K::TextLook look{.size = 30, .color = P::kCaptionDark, .shrinkTo = 20};
  struct Item {
    const char* name;
    const char* key;
    void (ProfileMenuPanel::*click)();
  };
  const Item items[] = {{"btnProfile", "word_profile", &ProfileMenuPanel::OnClickedProfileCheckerBtn},
                        {"btnWhisper", "word_whisper", &ProfileMenuPanel::OnClickedWishperBtn},
                        {"btnHeart", "word_heart", &ProfileMenuPanel::OnClickedHeartBtn},
                        {"btnBen", "word_block", &ProfileMenuPanel::OnClickedBenBtn}};
  float x = -195;
  for (const Item& item : items) {
    auto* button = K::Button(item.name, menu, {{120, 120}, {x, 0}}, P::kButton, {.text = Tr(item.key), .look = look});
    button->gameObject()->AddComponent<HoverUI>();
    button->onClick.Add(panel, [panel, click = item.click] { (panel->*click)(); });
    x += 130;
  }
  panel->heartObj = menu->transform().Find("btnHeart")->gameObject();
  panel->benBtnObj = menu->transform().Find("btnBen")->gameObject();
  manager->profileMenuPanel = panel;
}

}  // namespace brisora
