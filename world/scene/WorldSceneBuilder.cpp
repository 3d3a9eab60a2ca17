/*
 * Assembles the world scene in code: ground and ambient characters first, then the root with its
 * managers, the interface canvases and the social windows, and last the root component with its
 * ordered parts. A core record from the base builder travels through these steps and carries the
 * objects they share. Managers don't know each other; callbacks installed here connect them,
 * mostly with weak references or lookups made at call time. A variant chooses the layout, can
 * leave out the activities, and can supply extra objects or its own root. The order matters,
 * because later steps search for what earlier ones created.
 */
#include "world/scene/WorldSceneBuilder.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/ads/AdManager.h"
#include "app/ads/AdTopUI.h"
#include "app/analytics/AnalyticsManager.h"
#include "app/base/LanguageManager.h"
#include "app/display/UIManager.h"
#include "app/effects/EffectManager.h"
#include "app/widgets/UiKit.h"
#include "online/stores/FriendManager.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Texture.h"
#include "platform/rooms/NetworkView.h"
#include "platform/rooms/RoomClient.h"
#include "platform/ui/Button.h"
#include "world/base/WorldLeaveReports.h"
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
#include "world/base/HoverUI.h"
#include "world/base/PlayerManager.h"
#include "world/base/WorldManager.h"
#include "world/character/CharacterManager.h"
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
#include "world/scene/CharCanvasManager.h"
#include "world/scene/ProfileMenuPanel.h"
#include "world/scene/WorldCharacterPrefab.h"
#include "world/scene/WorldInfoManager.h"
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
using B = WorldBaseBuilder;
using K = UiKit;
using P = UiPalette;

namespace {

// Canvas orders: the avatar menu at 20 is drawn over the name tags at 5.
constexpr int kNameTagOrder = 5, kMenuOrder = 20;
constexpr float kTopY = WorldBaseBuilder::kTopY;
constexpr float kNPCBalloonLift = 0.6f;  // the NPC balloon's foot over its name tag

// Makes a child with the given name, puts the manager on it and returns the manager, which the new
// child object owns.
template <class T>
T* Manager(GameObject* root, const char* name) {
  return GameObject::Create(name, root)->AddComponent<T>();
}

// The result may be null when a variant leaves a manager out, so AddParts checks each one before
// adding its part.
template <class T>
T* Child(GameObject* root) {
  return root->GetComponentInChildren<T>(true);
}

std::string Tr(const char* key) { return LanguageManager::TranslateLanguage(key); }

}  // namespace

// The default world takes the current layout and leaves the variant's other settings at their
// defaults.
WorldManager* WorldSceneBuilder::Build() { return Build(Variant{.layout = WorldLayout::Current()}); }

WorldManager* WorldSceneBuilder::Build(const Variant& variant) {
  const WorldLayout* layout = variant.layout;
  // Without a layout nothing is created and the caller gets null, so the result has to be checked.
  if (!layout) {
    platform::Log::Error("the world cannot be built without its layout");
    return nullptr;
  }
  // The avatar prefab is passed as a function, which lets the base builder use it without knowing
  // the parts added by activities and social features.
  B::Core core = B::BuildGround(*layout, &WorldCharacterPrefab::Build);
  WorldNPCs::PlaceAmbient(*GameObject::Create("Ambient", core.world), *layout);
  return BuildRoot(variant, core);
}

// The root and its managers, each on a child named after its class; the root starts them in the
// order of its parts.
WorldManager* WorldSceneBuilder::BuildRoot(const Variant& variant, B::Core& core) {
  B::BuildCore(core);
  GameObject* root = core.root;
  auto* friends = Manager<WorldFriendManager>(root, "WorldFriendManager");
  // The friend manager sends through the network view that sits on the root object, so it gets
  // that view here instead of one of its own.
  friends->view = root->GetComponent<platform::rooms::NetworkView>();
  Manager<CharacterInfoManager>(root, "CharacterInfoManager");
  // The emoticons reach the dance stage through this function pointer, which keeps the two sides
  // independent of each other.
  core.emoticons->mainDancerDance = &DanceStageManager::DanceAsLocalMainDancer;
  auto* info = Manager<WorldInfoManager>(root, "WorldInfoManager");
  // These managers must exist before the interface and social steps, which search for them and
  // skip the windows of those they don't find.
  BuildLaterManagers(root, variant);
  auto* canvas = Manager<CharCanvasManager>(root, "CharCanvasManager");
  const platform::Vector2 spawn = variant.layout->spawn;
  // The tutorial places are offsets from the spawn point. With a spawn at (0, -5) they lie at
  // (-10, 1), (4, -1) and (14, 3), so moving the spawn moves the tutorial along with it.
  if (variant.worldActivities)
    ActivityPlaces::BuildTutorial(*root, spawn + platform::Vector2{-10, 6}, spawn + platform::Vector2{4, 4},
                                  spawn + platform::Vector2{14, 8});
  PresetBuilder::Build(root, PresetSetting::Current());
  B::BuildLast(core);
  // An avatar opens its menu; null means no avatar was hit and closes the menu, provided one is
  // active. The canvas is held weakly, so a tap after it is gone does nothing.
  core.player->avatarMenu = [menus = platform::Weak<CharCanvasManager>(canvas)](world::Character* c) {
    CharCanvasManager* m = menus.get();
    if (!m) return;
    if (c) m->ActiveProfileMenu(true, c);
    else if (m->CheckActiveProfileChecker()) m->ActiveProfileMenu(false, nullptr);
  };
  BuildInterface(info, canvas);
  BuildSocial(root, core.chatPanel, info, core.player);
  // Faces are rendered after the list is first filled, so the list is refreshed when a render
  // round ends. Without this, a player's slot would keep missing its face until the next join or
  // leave.
  if (auto* portraits = root->GetComponentInChildren<DisplayCharacterManager>())
    portraits->OnRenderDone.Add(info, [info] { info->UpdateWorldInfo(); });
  // The variant's own objects come before the root component, so a custom root finds them in place
  // when it is added.
  if (variant.extra) variant.extra(root, core.world);
  // A custom root function must return a real root, because the result is dereferenced on the next
  // line without a check.
  WorldManager* world = variant.addRoot ? variant.addRoot(root) : root->AddComponent<WorldManager>();
  AddParts(*world, core);
  return world;
}

// The start order of the world's managers; each part also names the other steps its manager takes.
void WorldSceneBuilder::AddParts(WorldManager& world, B::Core& core) {
  GameObject* root = core.root;
  auto* tutorial = Child<world::TutorialManager>(root);
  auto* canvas = Child<CharCanvasManager>(root);
  auto* portraits = Child<DisplayCharacterManager>(root);
  auto* cards = Child<CharacterInfoManager>(root);
  auto* hashtags = Child<HashtagRoomManager>(root);
  auto* npcs = Child<NPCManager>(root);
  auto* info = Child<WorldInfoManager>(root);
  auto* functions = Child<WorldFunctionManager>(root);
  auto* spots = Child<ApprochInteractManager>(root);
  auto* inventory = Child<InventoryManager>(root);
  auto* heartAd = Child<HeartAdManager>(root);
  auto* friends = Child<WorldFriendManager>(root);
  auto* presets = Child<PresetManager>(root);
  // The core parts are moved out one by one below, so this method can run just once for each core.
  B::Core::Parts& p = core.parts;
  world.AddPart(std::move(p.camera));
  // The goose tutorial hangs on the part's first-visit step, apart from the normal start that runs
  // on every visit.
  if (tutorial)
    world.AddPart(WorldPart::Of(tutorial, &world::TutorialManager::InitTutorialMgr)
                      .FirstVisit(tutorial, &world::TutorialManager::PlayGooseTutorial));
  // Name tags and menus follow the players, so this part takes arrivals and departures besides its
  // start.
  if (canvas)
    world.AddPart(WorldPart::Of(canvas, &CharCanvasManager::InitCharCanvasMgr)
                      .Join(canvas, &CharCanvasManager::JoinPlayer)
                      .Leave(canvas, &CharCanvasManager::LeavePlayer));
  if (portraits)
    world.AddPart(WorldPart::Of(portraits, &DisplayCharacterManager::InitDisplayCharacterMgr)
                      .Join(portraits, &DisplayCharacterManager::JoinPlayer)
                      .Leave(portraits, &DisplayCharacterManager::LeavePlayer));
  if (cards) {  // a departure closes the player's card (and its toast) before the chat's whisper
    WorldPart closeCard;
    // This part has a departure step and no start step. The same manager is started by a second
    // part further down, because its place in the departure order differs from its place in the
    // start order.
    world.AddPart(std::move(closeCard.Leave(cards, &CharacterInfoManager::LeavePlayer)));
  }
  world.AddPart(std::move(p.chat));
  world.AddPart(std::move(p.player));
  // The start half of the card manager, placed after the player part.
  if (cards) world.AddPart(WorldPart::Of(cards, &CharacterInfoManager::InitCharacterInfoMgr));
  world.AddPart(std::move(p.pointer));
  if (hashtags) world.AddPart(WorldPart::Of(hashtags, &HashtagRoomManager::InitHashtagRoomMgr));
  world.AddPart(std::move(p.characters));
  if (npcs) world.AddPart(WorldPart::Of(npcs, &NPCManager::InitNPCMgr));
  world.AddPart(std::move(p.emoticons));
  // Apart from the parts handed in by the core, this is the one that registers an update step, so
  // a world refresh reaches the room box and the list through it.
  if (info)
    world.AddPart(
        WorldPart::Of(info, &WorldInfoManager::InitWorldInfoMgr).Update(info, &WorldInfoManager::UpdateWorldInfo));
  // Activities tell two exits apart: Leave for a player who departs from the room, and LeaveWorld
  // for the exit from the world itself.
  if (functions)
    world.AddPart(WorldPart::Of(functions, &WorldFunctionManager::InitWorldFunctionMgr)
                      .Join(functions, &WorldFunctionManager::JoinPlayer)
                      .Leave(functions, &WorldFunctionManager::LeavePlayer)
                      .LeaveWorld(functions, &WorldFunctionManager::LeaveWorld));
  if (spots) world.AddPart(WorldPart::Of(spots, &ApprochInteractManager::InitApprochInteractMgr));
  if (inventory) world.AddPart(WorldPart::Of(inventory, &InventoryManager::InitInventoryMgr));
  if (heartAd) world.AddPart(WorldPart::Of(heartAd, &HeartAdManager::InitHeartAdMgr));
  if (friends)
    world.AddPart(WorldPart::Of(friends, &WorldFriendManager::InitWorldFriendMgr)
                      .Leave(friends, &WorldFriendManager::LeavePlayer));
  // Presets register arrivals and the world exit but no Leave step, so a player's departure isn't
  // passed to them from here.
  if (presets)
    world.AddPart(WorldPart::Of(presets, &PresetManager::InitMgr)
                      .Join(presets, &PresetManager::JoinPlayer)
                      .LeaveWorld(presets, &PresetManager::LeaveWorld));
}

void WorldSceneBuilder::BuildLaterManagers(GameObject* root, const Variant& variant) {
  Manager<DisplayCharacterManager>(root, "DisplayCharacterManager");
  // The NPCs are placed on their manager straight away from the variant's layout; their start step
  // comes later, through AddParts.
  WorldNPCs::Place(*Manager<NPCManager>(root, "NPCManager"), *variant.layout);
  Manager<ApprochInteractManager>(root, "ApprochInteractManager");
  Manager<InventoryManager>(root, "InventoryManager");
  // Everything in this block depends on one switch. A world without activities also has no hashtag
  // room manager, and the interface step then leaves out the matching windows.
  if (variant.worldActivities) {
    // The function manager's object serves as the common parent, so the activity places, the
    // hidden-object places and the quiz windows all hang below it.
    GameObject* hub = Manager<WorldFunctionManager>(root, "WorldFunctionManager")->gameObject();
    ActivityPlaces::Build(*hub, *variant.layout);
    FindObjectPlaces::Build(*hub, *variant.layout);
    QuizWindowBuilder::Build(hub);
    InstallQuizHooks(platform::App::Current());
    OXQuizInviteBuilder::Build(*hub);
    Manager<HashtagRoomManager>(root, "HashtagRoomManager");
  }
  // The heart ad manager is made in every variant, which is why it stands outside the block above.
  Manager<HeartAdManager>(root, "HeartAdManager");
}

void WorldSceneBuilder::BuildInterface(WorldInfoManager* info, CharCanvasManager* charCanvas) {
  GameObject* canvas = B::BuildCanvas();
  BuildInfoBox(canvas, info);
  // The lookups in this method double as switches: a manager the variant didn't create isn't
  // found, and its buttons and windows are then not built.
  if (auto* hub = platform::App::Current().FindObjectOfType<HashtagRoomManager>()) HashtagRoomBuilder::Build(*hub, canvas, kTopY);
  B::AddLeaveButton(canvas)->AddComponent<AdTopUI>();
  if (auto* friends = platform::App::Current().FindObjectOfType<WorldFriendManager>())
    FriendCanvasBuilder::Build(*friends, canvas, {540 - 130, kTopY - 450});
  if (auto* presets = platform::App::Current().FindObjectOfType<PresetManager>()) {
    // Under the friend button, which stays where it is whether the banner shows or not.
    platform::GameObject* button = PresetBuilder::BuildButton(*presets, canvas, 540 - 130, kTopY - 570)->gameObject();
    // The button and its window both get the hover part. The button stands at x 540 - 130 = 410,
    // in line with the friend button and 120 below it (570 against 450 under the top).
    button->AddComponent<HoverUI>();
    if (PresetMainPanel* popup = presets->presetMainPanel.get()) popup->gameObject()->AddComponent<HoverUI>();
  }
  // The quiz button stands at x 540 - 365 = 175, near the top edge. It also gets the ad part, as
  // the leave button and the info box do.
  if (auto* quiz = platform::App::Current().FindObjectOfType<QuizFunctionManager>()) {
    GameObject* btn = QuizWindowBuilder::AddQuizButton(*quiz, canvas, {540 - 365, kTopY - 55})->gameObject();
    btn->AddComponent<HoverUI>();
    btn->AddComponent<AdTopUI>();
  }
  BuildNameTags(charCanvas);
  if (auto* npcs = platform::App::Current().FindObjectOfType<NPCManager>()) {
    // The NPC manager asks for name tags through this hook without knowing the canvas. The canvas
    // is captured as a plain pointer, so it has to live at least as long as the NPC manager may
    // call the hook.
    npcs->addNameTag = [charCanvas](GameObject* anchor, const std::string& name) { charCanvas->AddNPC(anchor, name); };
    // The balloon is placed relative to the NPC's name tag height plus 0.6, so a change to the
    // tag's height moves the balloon with it.
    npcs->balloonView = [](NPC& npc) -> platform::Component* {
      return &NPCChatBalloon::On(*npc.gameObject(), NPCBuilder::kProfileInfoY + kNPCBalloonLift);
    };
  }
  BuildProfileMenu(charCanvas);
}

// The room information box at the top left and the room's player list window.
void WorldSceneBuilder::BuildInfoBox(GameObject* canvas, WorldInfoManager* info) {
  // Both buttons go through the info manager instead of the window, so that opening also plays the
  // sound and refreshes the content.
  const auto panels = RoomPanelsBuilder::Build(canvas, kTopY, {[info] { info->OnClickedOpenWorldUserInfoPanel(); },
                                                                [info] { info->OnClickedCloseWorldInfoPanel(); }});
  panels.info->gameObject()->AddComponent<HoverUI>();
  panels.info->gameObject()->AddComponent<AdTopUI>();
  // The info manager works through these two fields alone. They are set while the scene is being
  // built, before its start step closes the window and installs the window's callbacks.
  info->worldInfoPanel = panels.info;
  info->worldUserInfoPanel = panels.users;
}

void WorldSceneBuilder::BuildNameTags(CharCanvasManager* manager) {
  // The canvas has no parent and so isn't part of the root's tree; the manager keeps the link to
  // it.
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
  // One row for each button: object name, caption key, and the panel method to call. A new button
  // needs a row here and room in the width worked out below.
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
  // Four buttons centred on 0: x runs -222, -74, 74, 222. Each is 136 wide in a step of 148, which
  // leaves gaps of 12, and the row spans -290 to 290 inside the 600 wide menu. Another row in the
  // table would need a new start factor.
  float x = -1.5f * kStep;
  for (const Item& item : items) {
    auto* button = K::Button(item.name, menu, {{kWidth, 120}, {x, 0}}, P::kButton, {.text = Tr(item.key), .look = look});
    button->gameObject()->AddComponent<HoverUI>();
    // The method pointer is copied into the callback, because the table it comes from is a local
    // that is gone when the button is pressed.
    button->onClick.Add(panel, [panel, click = item.click] { (panel->*click)(); });
    x += kStep;
  }
  // These children are found by the names in the table above, and the result is used without a
  // check, so renaming a row means changing the name here too.
  panel->heartObj = menu->transform().Find("btnHeart")->gameObject();
  panel->benBtnObj = menu->transform().Find("btnBen")->gameObject();
  manager->profileMenuPanel = panel;
}

}  // namespace brisora

namespace brisora {

void WorldSceneBuilder::BuildSocial(GameObject* root, ChatPanel* chatPanel, WorldInfoManager* info, PlayerManager* player) {
  platform::App& app = platform::App::Current();
  // The windows of the three managers are built on the managers themselves. One that isn't in the
  // scene is skipped.
  if (auto* m = app.FindObjectOfType<CharacterInfoManager>(true)) SocialBuilder::BuildCharacterInfo(*m);
  if (auto* m = app.FindObjectOfType<HeartAdManager>(true)) SocialBuilder::BuildHeartAd(*m);
  if (auto* m = app.FindObjectOfType<InventoryManager>(true)) SocialBuilder::BuildInventory(*m);
  auto* chatUsers = Manager<ChatUserProfileManager>(root, "ChatUserProfileManager");
  SocialBuilder::BuildChatUserProfile(*chatUsers);
  // A tap in the world closes the small chat profile. The weak reference makes the call harmless
  // once the profile manager is gone.
  player->closeTapPopups = [users = platform::Weak<ChatUserProfileManager>(chatUsers)] {
    if (users) users->ActiveChatUserProfilePanel(false, nullptr, {});
  };
  // The pointer position is read at the moment of the press, so the profile can open where the
  // name was pressed. The chat line goes along by pointer and describes the player.
  chatPanel->onNickPressed = [users = platform::Weak<ChatUserProfileManager>(chatUsers)](const ChatLinePanel& line) {
    if (users) users->ActiveChatUserProfilePanel(true, &line, platform::input::Input::Current().mousePosition());
  };
  // Completes the path of a slot tap: the list window calls the info manager, which calls this,
  // and the social side opens the card.
  info->openCharacterInfo = [](world::Character& c) { SocialActions::OpenProfile(c); };
  // The effect pool may be absent, and then no heart effect is registered.
  if (EffectManager* pool = EffectManager::Instance()) SocialCharacterPrefab::AddHeartEffect(*pool);
  SocialHooks& hooks = SocialHooks::Of(app);
  // The world manager is looked up when a heart is given. It can't be captured here, because
  // BuildRoot adds the root component after this step.
  hooks.addRoomHeart = [] {
    if (WorldManager* w = WorldManager::Instance()) w->AddHeart();
  };
  // The hooks let the card act on other parts of the world without holding them: this one makes
  // the player walk to the chosen avatar, and the next one closes the list window.
  hooks.walkTo = [walker = platform::Weak<PlayerManager>(player)](world::Character& c) {
    if (walker) walker->MoveToCharacter(c);
  };
  hooks.closeRoomInfo = [rooms = platform::Weak<WorldInfoManager>(info)] {
    if (rooms) rooms->OnClickedCloseWorldInfoPanel();
  };
  // Either the interface manager or its coin display can be missing, and then the count-up is
  // skipped. The hook changes just the display, passing on the amount and the step.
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
    // False means there is no finished portrait yet, either because the player is unknown or
    // because the entry still waits to be rendered. The output stays untouched in that case.
    if (!entry || !entry->IsRendered()) return false;
    // The cast gives null when the sprite's picture is of another kind. The name is filled in even
    // then, but the result is false, so callers should go by the return value.
    out.body = std::dynamic_pointer_cast<platform::render::Texture>(entry->wholeBodySprite->texture());
    out.charNick = entry->name;
    return out.body != nullptr;
  };
  // Asks the renderer to look for outstanding portraits, for use when portraitOf has returned
  // false. Its finish event then refreshes the list window.
  hooks.queuePortraits = [] {
    if (DisplayCharacterManager* portraits = DisplayCharacterManager::Instance()) portraits->CheckDisplayCharacter();
  };
  // Answers at once with the photo already held and starts no loading. Null covers an unknown
  // player, an avatar without the photo part, and a photo that hasn't arrived.
  hooks.heldPhoto = [](const std::string& uid) -> std::shared_ptr<platform::render::Texture> {
    const world::Character* c = CharacterManager::Instance() ? CharacterManager::Instance()->GetCharacter(uid) : nullptr;
    const CharProfileManager* photos = c ? CharProfileManager::Of(*c) : nullptr;
    return photos ? photos->curProfileTexture256 : nullptr;
  };
  hooks.loadPhoto = [](const std::string& uid, SocialHooks::PhotoAnswer answer) {
    const world::Character* c = CharacterManager::Instance() ? CharacterManager::Instance()->GetCharacter(uid) : nullptr;
    CharProfileManager* photos = c ? CharProfileManager::Of(*c) : nullptr;
    // An avatar that is gone still gets an answer, so the card isn't left waiting for a photo.
    if (!photos) {
      answer(nullptr);
      return;
    }
    // The answer is moved into the callback because the load can finish after this function has
    // returned. Any result other than SUCCESS reaches the card as null, so it has one case to
    // handle for failure.
    photos->TryToLoadProfile([answer = std::move(answer)](CallbackResult result, CharProfileManager::TexturePtr t) {
      answer(result == CallbackResult::SUCCESS ? std::move(t) : nullptr);
    });
  };
}

// The quiz boards raise the balloons of their askers; the giveaway buttons open the item picker.
void WorldSceneBuilder::InstallQuizHooks(platform::App& app) {
  // The chat asks for the height of an avatar's quiz board to place the balloon above it. An
  // avatar without the activity part counts as 0, which leaves its balloon at the normal height.
  WorldChatAvatars::InstallQuizPanelHeight(app, [](world::Character& c) {
    const CharFunctionManager* functions = CharFunctionManager::Of(c);
    return functions ? functions->GetQuizPanelHeight() : 0.0f;
  });
  // The giveaway button knows nothing of the inventory; this hook opens it as a picker. Without an
  // inventory manager the call ends quietly and picked is never called.
  GiveawayPicker::Of(app).open = [](GiveawayPicker::Picked picked) {
    InventoryManager* picker = InventoryManager::Instance();
    if (!picker) return;
    picker->OpenInventoryItem(
        [picked = std::move(picked)](CallbackResult result, std::optional<ItemInventory::InventoryInfo> choice) {
          // Cancelling calls nothing back, so the giveaway keeps its earlier choice. On success
          // the choice is passed on as it is, and being optional it may be empty.
          if (result == CallbackResult::SUCCESS) picked(choice);
        });
  };
}

// The info card's friend state and its add-friend button, from the world's friend manager.
void WorldSceneBuilder::InstallFriendHooks(SocialHooks& hooks) {
  // Friendship is asked of the world's friend manager, while the pending state below comes from
  // the account's friend store. Each gives false when its manager is absent.
  hooks.isFriend = [](const std::string& uid) {
    const WorldFriendManager* friends = WorldFriendManager::Instance();
    return friends && friends->IsFriend(uid);
  };
  hooks.isFriendPending = [](const std::string& uid) {
    const FriendManager* friends = FriendManager::Instance();
    // A linear search through the ids of the player's request list; a missing id means no request
    // is pending.
    return friends && std::ranges::find(friends->myFriendRequestList, uid) != friends->myFriendRequestList.end();
  };
  // The request goes through the world's friend manager, and without one the button has no effect.
  hooks.requestFriend = [](const std::string& uid) {
    if (WorldFriendManager* friends = WorldFriendManager::Instance()) friends->RequestFriend(uid);
  };
}

// Fills a record of three callbacks for the exit from the world and installs it as a whole. The
// code that handles leaving then needs no link to ads or analytics, and each callback looks up its
// manager when called, so an absent one is skipped.
void WorldSceneBuilder::InstallLeaveReports() {
  WorldLeaveReports reports;
  reports.sceneToLobby = [] {
    if (AnalyticsManager* a = AnalyticsManager::Instance()) a->SceneChange(Scene::LOBBY);
  };
  reports.playLeaveAd = [] {
    if (AdManager* ads = AdManager::Instance()) ads->PlayAutoAd(AutoAdType::world_leave);
  };
  // The name and code arrive as views, which are valid just for the call, so they are copied into
  // strings for the event's parameters.
  reports.worldEnd = [](std::string_view hashtagName, std::string_view hashtagCode) {
    AnalyticsManager* a = AnalyticsManager::Instance();
    if (!a) return;
    const std::array<AnalyticsParameter, 2> params = {AnalyticsParameter::Text("hashtag_name", std::string(hashtagName)),
                                                      AnalyticsParameter::Text("hashtag_code", std::string(hashtagCode))};
    a->EventLog("world_end", params);
  };
  // The record is moved in, so it has to be complete by this point; the local one isn't usable
  // afterwards.
  WorldLeaveReports::Install(std::move(reports));
}

}  // namespace brisora
