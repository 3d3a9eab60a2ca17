/*
 * Assembles the world scene in stages that pass one Core along, each storing the objects it makes
 * for the later ones to wire together. The ground stage comes first because the managers take the
 * layout, the camera and the boundary markers from it. The parts are made once the managers exist,
 * and WorldManager goes on the root last to take them over. Whoever runs the stages one by one
 * must keep this order.
 */
#include "world/base/WorldBaseBuilder.h"

#include <string>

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
#include "world/base/AvatarTapArea.h"
#include "world/base/CameraManager.h"
#include "world/base/DestinationPointerManager.h"
#include "world/base/HoverManager.h"
#include "world/base/HoverUI.h"
#include "world/base/PlayerManager.h"
#include "world/base/WorldArt.h"
#include "world/base/WorldLayoutPainter.h"
#include "world/base/WorldManager.h"
#include "world/character/Character.h"
#include "world/character/CharacterManager.h"
#include "world/character/CharacterPrefab.h"
#include "world/character/YSortManager.h"
#include "world/chat/ChatManager.h"
#include "world/chat/ChatPanel.h"
#include "world/chat/ChatPanelBuilder.h"
#include "world/chat/EmoticonManager.h"
#include "world/layout/WorldLayout.h"

namespace brisora {

using platform::GameObject;
using platform::Vector2;
using K = UiKit;

namespace {

template <class T>
T* Manager(GameObject* root, const char* name) {
  return GameObject::Create(name, root)->AddComponent<T>();
}

}  // namespace

WorldManager* WorldBaseBuilder::Build() {
  const WorldLayout* layout = WorldLayout::Current();
  // Checked before anything is created, so a missing layout leaves no half-built scene behind.
  if (!layout) {
    platform::Log::Error("the world cannot be built without its layout");
    return nullptr;
  }
  Core core = BuildGround(*layout, &BuildAvatar);
  BuildCore(core);
  BuildLast(core);
  AddLeaveButton(BuildCanvas());
  auto* root = core.root->AddComponent<WorldManager>();
  // The list holds pointers because the elements of a braced list are const and could only be
  // copied. Each part is moved out, so core.parts is spent after this loop.
  for (WorldPart* p : {&core.parts.camera, &core.parts.chat, &core.parts.player, &core.parts.pointer,
                       &core.parts.characters, &core.parts.emoticons})
    root->AddPart(std::move(*p));
  return root;
}

GameObject* WorldBaseBuilder::BuildAvatar() {
  GameObject* root = CharacterPrefab::Build();
  // PlayerManager picks avatars out of the tapped colliders by AvatarTapArea's tag, then looks up
  // the parents for the Character, so the area belongs on or below the avatar's root.
  AvatarTapArea::AddTo(*root);
  return root;
}

WorldBaseBuilder::Core WorldBaseBuilder::BuildGround(const WorldLayout& layout, AvatarPrefab avatar) {
  platform::App& app = platform::App::Current();
  platform::nav::PathFinder::Of(app).SetGrid(layout.grid);
  // Registered before any manager is made, so none can ask for an avatar the room client doesn't
  // know yet.
  platform::rooms::RoomClient::Of(app).RegisterPrefab(world::Character::kPrefab, std::move(avatar));
  Core core;
  // Only the address is kept, and CharacterManager gets it too in BuildCore, so the layout must
  // outlive the scene's construction and that manager's use of it.
  core.layout = &layout;
  BuildCamera(core);
  core.world = GameObject::Create("World");
  WorldLayoutPainter::Paint(layout, core.world);
  BuildColliders(layout, core.world);
  return core;
}

// The camera at the spawn point, and the markers of its pan limits: [0] top, [1] bottom, [2] left,
// [3] right (read back by the camera manager).
void WorldBaseBuilder::BuildCamera(Core& core) {
  const WorldLayout& layout = *core.layout;
  GameObject* go = GameObject::Create("Main Camera");
  go->set_tag("MainCamera");
  auto* cam = go->AddComponent<platform::render::Camera>();
  cam->set_orthographicSize(CameraManager::kStartSize);
  cam->set_backgroundColor(kBackground);
  go->transform().set_position({layout.spawn.x, layout.spawn.y, CameraManager::kCameraZ});
  const CameraBounds& b = layout.cameraBounds;
  // Each marker carries the one coordinate that limits its side and zero for the other. This
  // array, the names and core.markers share one index order, so a change to one must be made in
  // all three.
  const Vector2 at[] = {{0, b.top}, {0, b.bottom}, {b.left, 0}, {b.right, 0}};
  const char* names[] = {"boundaryTop", "boundaryBottom", "boundaryLeft", "boundaryRight"};
  GameObject* parent = GameObject::Create("boundaries");
  for (size_t i = 0; i < core.markers.size(); ++i) {
    core.markers[i] = GameObject::Create(names[i], parent);
    core.markers[i]->transform().set_position({at[i].x, at[i].y, 0});
  }
}

void WorldBaseBuilder::BuildColliders(const WorldLayout& layout, GameObject* parent) {
  GameObject* holder = GameObject::Create("Colliders", parent);
  for (const LayoutCollider& c : layout.colliders) {
    GameObject* go = GameObject::Create(c.name, holder);
    // The layer decides whether a tap may walk here: PlayerManager passes over kNoWalkLayer when
    // it looks for ground.
    go->set_layer(c.layer);
    if (!c.tag.empty()) go->set_tag(c.tag);
    // Layout centres are world coordinates, so the world position is set, whatever the parent's
    // transform.
    go->transform().set_position({c.center.x, c.center.y, 0});
    if (c.shape == LayoutShape::Circle) go->AddComponent<platform::physics::CircleCollider2D>()->set_radius(c.radius);
    else go->AddComponent<platform::physics::BoxCollider2D>()->set_size(c.size);
  }
}

void WorldBaseBuilder::BuildCore(Core& core) {
  GameObject* root = core.root = GameObject::Create("WorldManager");
  root->AddComponent<platform::rooms::NetworkView>()->SetViewId(WorldManager::kRoomViewId);
  Manager<WorldRoomPropertyManager>(root, "WorldRoomPropertyManager");
  core.chat = Manager<ChatManager>(root, "ChatManager");
  core.characters = Manager<CharacterManager>(root, "CharacterManager");
  core.characters->layout = core.layout;
  core.camera = Manager<CameraManager>(root, "CameraManager");
  // Relies on BuildCamera having made the main camera already.
  core.camera->mainCamera = platform::render::Camera::main();
  for (size_t i = 0; i < core.markers.size(); ++i) core.camera->boundaries[i] = core.markers[i];
  core.player = Manager<PlayerManager>(root, "PlayerManager");
  core.pointer = Manager<DestinationPointerManager>(root, "DestinationPointerManager");
  // The manager component must already be on this object, as BuildPointer looks it up there to
  // hand over the marker.
  BuildPointer(core.pointer->gameObject());
  core.emoticons = Manager<EmoticonManager>(root, "EmoticonManager");
  core.chatPanel = ChatPanelBuilder::BuildWorldChat(*core.chat, core.emoticons);
  // The static call finds the instance when the hover changes, so it can be wired here although
  // BuildLast adds HoverManager later; until then it does nothing.
  core.chat->setWorldHover = [](bool hover) { HoverManager::SetHover(hover); };
  // The own avatar is looked up at each call because it may not exist yet while the world is
  // built, or may be gone later. The camera is held weakly, so a call after its end does nothing.
  core.chat->followLocalAvatar = [cam = platform::Weak<CameraManager>(core.camera)] {
    const CharacterManager* characters = CharacterManager::Instance();
    world::Character* me = characters ? characters->myCharacter.get() : nullptr;
    if (cam.get() && me) cam->MoveToFollowSmooth(CameraManager::FollowPoint(*me));
  };
  ChatPanel* chatPanel = core.chatPanel;
  // PlayerManager invokes this for walks to the ground and to an avatar alike, so the panel hears
  // of both.
  core.player->charMoveCallback.Add(chatPanel, [chatPanel] { chatPanel->CharMove(); });
  core.player->cameraMgr = core.camera;
  core.player->destinationPointerMgr = core.pointer;
  MakeParts(core);
}

// Wraps each manager's Init method in a part; chat also takes leaving players, and the characters
// take updates, joins and leaves. The manager pointers are read here, so all six must be set
// before this runs.
void WorldBaseBuilder::MakeParts(Core& core) {
  Core::Parts& p = core.parts;
  p.camera = WorldPart::Of(core.camera, &CameraManager::InitCameraMgr);
  p.chat = WorldPart::Of(core.chat, &ChatManager::InitChatMgr).Leave(core.chat, &ChatManager::LeavePlayer);
  p.player = WorldPart::Of(core.player, &PlayerManager::InitPlayerMgr);
  p.pointer = WorldPart::Of(core.pointer, &DestinationPointerManager::InitDestinationPointerMgr);
  p.characters = WorldPart::Of(core.characters, &CharacterManager::InitCharacterMgr)
                     .Update(core.characters, &CharacterManager::UpdateWorld)
                     .Join(core.characters, &CharacterManager::JoinPlayer)
                     .Leave(core.characters, &CharacterManager::LeavePlayer);
  p.emoticons = WorldPart::Of(core.emoticons, &EmoticonManager::InitEmoticonMgr);
}

void WorldBaseBuilder::BuildLast(Core& core) {
  Manager<HoverManager>(core.root, "HoverManager");
  Manager<YSortManager>(core.root, "YSortManager")->SetWorldBounds(core.layout->yTop, core.layout->yBottom);
}

void WorldBaseBuilder::BuildPointer(GameObject* manager) {
  GameObject* go = GameObject::Create("DestinationPointer", manager);
  auto* r = go->AddComponent<platform::render::SpriteRenderer>();
  r->set_sprite(WorldArt::Get(WorldArt::Shape::Disc));
  r->set_color({1, 1, 1, 0.7f});
  // Above the painted ground, whose topmost piece is the pond's water at -359, and below the
  // props, which start at -300.
  r->set_sortingOrder(-350);
  // Half as high as wide, so the disc looks like a circle lying on the ground.
  go->transform().set_localScale({1.2f, 0.6f, 1});
  manager->GetComponent<DestinationPointerManager>()->curDestinatioPointer = go->AddComponent<DestinationPointer>();
  // Starts hidden, and is switched off only after its component is added and handed to the
  // manager.
  go->SetActive(false);
}

GameObject* WorldBaseBuilder::BuildCanvas() { return K::Canvas("WorldCanvas", nullptr, kCanvasOrder); }

GameObject* WorldBaseBuilder::AddLeaveButton(GameObject* canvas) {
  const K::TextLook look{.size = 44, .color = UiPalette::kCaptionLight, .shrinkTo = 28};
  // The centre lies half the button's height below kTopY: 920 - 55 = 865, so its top edge meets
  // 920. Across, 540 - 130 = 410 makes the 220 wide button span 300 to 520.
  auto* leave = K::Button("btnLeaveWorld", canvas, K::Box{{220, 110}, {540 - 130, kTopY - 55}},
                          platform::Color{0.85f, 0.3f, 0.35f},
                          {.text = LanguageManager::TranslateLanguage("word_leave"), .look = look, .inset = {8, 4}});
  // Keeps a press on the button from also walking the avatar to the ground behind it.
  leave->gameObject()->AddComponent<HoverUI>();
  leave->onClick.Add(leave, [] {
    // Looked up at the click, because Build makes the button before WorldManager exists.
    if (WorldManager* w = WorldManager::Instance()) w->OnClickedLeaveWorld();
  });
  return leave->gameObject();
}

}  // namespace brisora
