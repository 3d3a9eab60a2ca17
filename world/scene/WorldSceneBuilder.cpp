#include "world/scene/WorldSceneBuilder.h"

#include <algorithm>
#include <string>

#include "app/ads/AdTopUI.h"
#include "app/base/LanguageManager.h"
#include "app/display/UIManager.h"
#include "app/effects/EffectManager.h"
#include "app/widgets/UiKit.h"
#include "online/rooms/WorldRoomPropertyManager.h"
#include "online/stores/FriendManager.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/nav/PathFinder.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/rooms/NetworkView.h"
#include "platform/rooms/RoomClient.h"
#include "platform/ui/Button.h"
#include "world/activities/core/ApprochInteractManager.h"
#include "world/activities/core/CharFunctionManager.h"
#include "world/activities/core/WorldFunctionManager.h"
#include "world/activities/dance/DanceStageManager.h"
#include "world/activities/findobject/FindObjectPlaces.h"
#include "world/activities/oxquiz/OXQuizInviteBuilder.h"
#include "world/activities/quiz/GiveawayPicker.h"
#include "world/activities/quiz/QuizFunctionManager.h"
#include "world/activities/quiz/QuizWindowBuilder.h"
#include "world/activities/setup/ActivityCharacterPrefab.h"
#include "world/activities/setup/ActivityPlaces.h"
#include "world/activities/tutorial/TutorialManager.h"
#include "world/character/CharacterManager.h"
#include "world/character/CharacterPrefab.h"
#include "world/character/YSortManager.h"
#include "world/chat/ChatLinePanel.h"
#include "world/chat/ChatManager.h"
#include "world/chat/ChatPanel.h"
#include "world/chat/ChatPanelBuilder.h"
#include "world/chat/EmoticonManager.h"
#include "world/chat/NPCChatBalloon.h"
#include "world/chat/WorldChatAvatars.h"
#include "world/friends/FriendCanvasBuilder.h"
#include "world/friends/WorldFriendManager.h"
#include "world/layout/WorldLayout.h"
#include "world/npc/NPC.h"
#include "world/npc/NPCBuilder.h"
#include "world/npc/NPCManager.h"
#include "world/npc/WorldNPCs.h"
#include "world/portrait/CharProfileManager.h"
#include "world/portrait/DisplayCharacterManager.h"
#include "world/portrait/ProfileInfoPanel.h"
#include "world/presets/PresetBuilder.h"
#include "world/presets/PresetMainPanel.h"
#include "world/presets/PresetManager.h"
#include "world/presets/PresetSetting.h"
#include "world/rooms/HashtagRoomBuilder.h"
#include "world/rooms/HashtagRoomManager.h"
#include "world/rooms/RoomPanelsBuilder.h"
#include "world/rooms/WorldInfoPanel.h"
#include "world/rooms/WorldUserInfoPanel.h"
#include "world/scene/CameraManager.h"
#include "world/scene/CharCanvasManager.h"
#include "world/scene/DestinationPointerManager.h"
#include "world/scene/HoverManager.h"
#include "world/scene/HoverUI.h"
#include "world/scene/PlayerManager.h"
#include "world/scene/ProfileMenuPanel.h"
#include "world/scene/WorldArt.h"
#include "world/scene/WorldCharacterPrefab.h"
#include "world/scene/WorldInfoManager.h"
#include "world/scene/WorldLayoutPainter.h"
#include "world/scene/WorldManager.h"
#include "world/social/CharacterInfoManager.h"
#include "world/social/ChatUserProfileManager.h"
#include "world/social/HeartAdManager.h"
#include "world/social/InventoryManager.h"
#include "world/social/SocialActions.h"
#include "world/social/SocialBuilder.h"
#include "world/social/SocialCharacterPrefab.h"
#include "world/social/SocialHooks.h"

namespace brisora {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
using K = UiKit;
using P = UiPalette;

namespace {

constexpr int kCanvasOrder = 10, kNameTagOrder = 5, kMenuOrder = 20;
constexpr float kTopY = 960 - 40;
constexpr float kNPCBalloonLift = 0.6f;  // the NPC balloon's foot over its name tag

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
  WorldNPCs::PlaceAmbient(*GameObject::Create("Ambient", world), *layout);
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
  auto* view = root->AddComponent<platform::rooms::NetworkView>();
  view->SetViewId(WorldManager::kRoomViewId);
  Manager<WorldRoomPropertyManager>(root, "WorldRoomPropertyManager");
  Manager<WorldFriendManager>(root, "WorldFriendManager")->view = view;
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
  PresetBuilder::Build(root, PresetSetting::Current());
  Manager<HoverManager>(root, "HoverManager");
  Manager<YSortManager>(root, "YSortManager")->SetWorldBounds(layout.yTop, layout.yBottom);
  chat->setWorldHover = [](bool hover) { HoverManager::SetHover(hover); };
  chat->followLocalAvatar = [cam = platform::Weak<CameraManager>(camera)] {
    const CharacterManager* characters = CharacterManager::Instance();
    world::Character* me = characters ? characters->myCharacter.get() : nullptr;
    if (cam.get() && me) cam->MoveToFollowSmooth(CameraManager::FollowPoint(*me));
  };
  player->charMoveCallback.Add(chatPanel, [chatPanel] { chatPanel->CharMove(); });
  player->cameraMgr = camera;
  player->charCanvasMgr = canvas;
  player->destinationPointerMgr = pointer;
  BuildInterface(info, canvas);
  BuildSocial(root, chatPanel, info, player);
  if (auto* portraits = root->GetComponentInChildren<DisplayCharacterManager>())
    portraits->OnRenderDone.Add(info, [info] { info->UpdateWorldInfo(); });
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
  WorldNPCs::Place(*Manager<NPCManager>(root, "NPCManager"), *variant.layout);
  Manager<ApprochInteractManager>(root, "ApprochInteractManager");
  Manager<InventoryManager>(root, "InventoryManager");
  if (variant.worldActivities) {
    GameObject* hub = Manager<WorldFunctionManager>(root, "WorldFunctionManager")->gameObject();
    ActivityPlaces::Build(*hub, *variant.layout);
    FindObjectPlaces::Build(*hub, *variant.layout);
    QuizWindowBuilder::Build(hub);
    InstallQuizHooks(platform::App::Current());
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
  if (auto* friends = platform::App::Current().FindObjectOfType<WorldFriendManager>())
    FriendCanvasBuilder::Build(*friends, canvas, {540 - 130, kTopY - 450});
  if (auto* presets = platform::App::Current().FindObjectOfType<PresetManager>()) {
    // Under the friend button, which stays where it is whether the banner shows or not.
    platform::GameObject* button = PresetBuilder::BuildButton(*presets, canvas, 540 - 130, kTopY - 570)->gameObject();
    button->AddComponent<HoverUI>();
    if (PresetMainPanel* popup = presets->presetMainPanel.get()) popup->gameObject()->AddComponent<HoverUI>();
  }
  if (auto* quiz = platform::App::Current().FindObjectOfType<QuizFunctionManager>()) {
    GameObject* btn = QuizWindowBuilder::AddQuizButton(*quiz, canvas, {540 - 365, kTopY - 55})->gameObject();
    btn->AddComponent<HoverUI>();
    btn->AddComponent<AdTopUI>();
  }
  BuildNameTags(charCanvas);
  if (auto* npcs = platform::App::Current().FindObjectOfType<NPCManager>()) {
    npcs->addNameTag = [charCanvas](GameObject* anchor, const std::string& name) { charCanvas->AddNPC(anchor, name); };
    npcs->balloonView = [](NPC& npc) -> platform::Component* {
      return &NPCChatBalloon::On(*npc.gameObject(), NPCBuilder::kProfileInfoY + kNPCBalloonLift);
    };
  }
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
  manager->profileInfoPanel = ProfileInfoPanel::Build(canvas);
}

void WorldSceneBuilder::BuildProfileMenu(CharCanvasManager* manager) {
  GameObject* canvas = K::Canvas("profileMenuCanvas", nullptr, kMenuOrder);
  manager->profileMenuCanvas = canvas;
  GameObject* menu = K::Rect("profileMenuPanel", canvas, {{600, 150}});
  auto* panel = menu->AddComponent<ProfileMenuPanel>();
  panel->txt_nick = K::Text("txt_nick", menu, {{600, 50}, {0, 110}}, {.size = 34, .color = P::kCaptionLight, .shrinkTo = 22});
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
  // Wide enough that the longest caption keeps a margin on both sides.
  constexpr float kWidth = 136, kStep = 148;
  float x = -1.5f * kStep;
  for (const Item& item : items) {
    auto* button = K::Button(item.name, menu, {{kWidth, 120}, {x, 0}}, P::kButton, {.text = Tr(item.key), .look = look});
    button->gameObject()->AddComponent<HoverUI>();
    button->onClick.Add(panel, [panel, click = item.click] { (panel->*click)(); });
    x += kStep;
  }
  panel->heartObj = menu->transform().Find("btnHeart")->gameObject();
  panel->benBtnObj = menu->transform().Find("btnBen")->gameObject();
  manager->profileMenuPanel = panel;
}

}  // namespace brisora

namespace brisora {

void WorldSceneBuilder::BuildSocial(GameObject* root, ChatPanel* chatPanel, WorldInfoManager* info, PlayerManager* player) {
  platform::App& app = platform::App::Current();
  if (auto* m = app.FindObjectOfType<CharacterInfoManager>(true)) SocialBuilder::BuildCharacterInfo(*m);
  if (auto* m = app.FindObjectOfType<HeartAdManager>(true)) SocialBuilder::BuildHeartAd(*m);
  if (auto* m = app.FindObjectOfType<InventoryManager>(true)) SocialBuilder::BuildInventory(*m);
  auto* chatUsers = Manager<ChatUserProfileManager>(root, "ChatUserProfileManager");
  SocialBuilder::BuildChatUserProfile(*chatUsers);
  player->chatUserProfileMgr = chatUsers;
  chatPanel->onNickPressed = [users = platform::Weak<ChatUserProfileManager>(chatUsers)](const ChatLinePanel& line) {
    if (users) users->ActiveChatUserProfilePanel(true, &line, platform::input::Input::Current().mousePosition());
  };
  info->openCharacterInfo = [](world::Character& c) { SocialActions::OpenProfile(c); };
  if (EffectManager* pool = EffectManager::Instance()) SocialCharacterPrefab::AddHeartEffect(*pool);
  SocialHooks& hooks = SocialHooks::Of(app);
  hooks.addRoomHeart = [] {
    if (WorldManager* w = WorldManager::Instance()) w->AddHeart();
  };
  hooks.walkTo = [walker = platform::Weak<PlayerManager>(player)](world::Character& c) {
    if (walker) walker->MoveToCharacter(c);
  };
  hooks.closeRoomInfo = [rooms = platform::Weak<WorldInfoManager>(info)] {
    if (rooms) rooms->OnClickedCloseWorldInfoPanel();
  };
  hooks.countCoins = [](int coins, int step) {
    UIManager* ui = UIManager::Instance();
    if (WealthDisplay* display = ui ? ui->wealthUIMgr.get() : nullptr)
      display->IncreaseWealthWithNoEffect(WealthType::COIN, coins, step);
  };
  InstallFriendHooks(hooks);
  InstallPortraitHooks(hooks);
}

// The info card's portrait and photo, from the portrait renderer and the avatar's photo loader.
void WorldSceneBuilder::InstallPortraitHooks(SocialHooks& hooks) {
  hooks.portraitOf = [](const std::string& uid, SocialPortrait& out) {
    DisplayCharacterManager* portraits = DisplayCharacterManager::Instance();
    const UserDisplayProfile* entry = portraits ? portraits->GetUserDisplayProfile(uid) : nullptr;
    if (!entry || !entry->IsRendered()) return false;
    out.body = std::dynamic_pointer_cast<platform::render::Texture>(entry->wholeBodySprite->texture());
    out.charNick = entry->name;
    return out.body != nullptr;
  };
  hooks.queuePortraits = [] {
    if (DisplayCharacterManager* portraits = DisplayCharacterManager::Instance()) portraits->CheckDisplayCharacter();
  };
  hooks.heldPhoto = [](const std::string& uid) -> std::shared_ptr<platform::render::Texture> {
    const world::Character* c = CharacterManager::Instance() ? CharacterManager::Instance()->GetCharacter(uid) : nullptr;
    const CharProfileManager* photos = c ? CharProfileManager::Of(*c) : nullptr;
    return photos ? photos->curProfileTexture256 : nullptr;
  };
  hooks.loadPhoto = [](const std::string& uid, SocialHooks::PhotoAnswer answer) {
    const world::Character* c = CharacterManager::Instance() ? CharacterManager::Instance()->GetCharacter(uid) : nullptr;
    CharProfileManager* photos = c ? CharProfileManager::Of(*c) : nullptr;
    if (!photos) {
      answer(nullptr);
      return;
    }
    photos->TryToLoadProfile([answer = std::move(answer)](CallbackResult result, CharProfileManager::TexturePtr t) {
      answer(result == CallbackResult::SUCCESS ? std::move(t) : nullptr);
    });
  };
}

// The quiz boards raise the balloons of their askers; the giveaway buttons open the item picker.
void WorldSceneBuilder::InstallQuizHooks(platform::App& app) {
  WorldChatAvatars::InstallQuizPanelHeight(app, [](world::Character& c) {
    const CharFunctionManager* functions = CharFunctionManager::Of(c);
    return functions ? functions->GetQuizPanelHeight() : 0.0f;
  });
  GiveawayPicker::Of(app).open = [](GiveawayPicker::Picked picked) {
    InventoryManager* picker = InventoryManager::Instance();
    if (!picker) return;
    picker->OpenInventoryItem(
        [picked = std::move(picked)](CallbackResult result, std::optional<ItemInventory::InventoryInfo> choice) {
          if (result == CallbackResult::SUCCESS) picked(choice);
        });
  };
}

// The info card's friend state and its add-friend button, from the world's friend manager.
void WorldSceneBuilder::InstallFriendHooks(SocialHooks& hooks) {
  hooks.isFriend = [](const std::string& uid) {
    const WorldFriendManager* friends = WorldFriendManager::Instance();
    return friends && friends->IsFriend(uid);
  };
  hooks.isFriendPending = [](const std::string& uid) {
    const FriendManager* friends = FriendManager::Instance();
    return friends && std::ranges::find(friends->myFriendRequestList, uid) != friends->myFriendRequestList.end();
  };
  hooks.requestFriend = [](const std::string& uid) {
    if (WorldFriendManager* friends = WorldFriendManager::Instance()) friends->RequestFriend(uid);
  };
}

}  // namespace brisora
