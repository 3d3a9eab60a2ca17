/*
 * Assembles the lobby by code: two nested canvases, the avatar stage, the slot row, the profile
 * area, the bottom bar, the quest screen and the entry popups. Build creates the canvases and the
 * LobbyManager, then hands them to one builder per area; most of these store what they make in
 * LobbyManager's weak handles. The buttons the tutorial points at also go into the shared
 * TutorialTargets, and the stored tutorial step is raised at the end. The popup builder runs last
 * among the area builders because the black fade has to follow the other popups as a sibling.
 */
#include "lobby/scene/LobbySceneBuilder.h"

#include <string>

#include "app/ads/AdTopUI.h"
#include "app/base/LanguageManager.h"
#include "avatar/capture/CharacterCaptureCamera.h"
#include "avatar/items/AvatarPopupsBuilder.h"
#include "avatar/items/ChoicePopup.h"
#include "avatar/pose/PoseAnimManager.h"
#include "avatar/camera/AvatarCamera.h"
#include "avatar/rig/CharacterDirection.h"
#include "lobby/offers/BeginnerPackageManager.h"
#include "lobby/offers/NewVersionItemPopup.h"
#include "lobby/offers/RecommendPackageManager.h"
#include "lobby/profile/NickSettingPanel.h"
#include "lobby/quests/QuestNoticeUI.h"
#include "lobby/quests/QuestProgressUIContainer.h"
#include "lobby/quests/QuestRedDot.h"
#include "lobby/profile/ProfileEditManager.h"
#include "lobby/profile/ProfileEditPanel.h"
#include "lobby/profile/UserProfilePanel.h"
#include "lobby/rewards/BugRewardManager.h"
#include "lobby/rewards/DailyRewardManager.h"
#include "lobby/rewards/HeartPassManager.h"
#include "lobby/rewards/ReviewManager.h"
#include "lobby/scene/LobbyBottomBar.h"
#include "lobby/scene/LobbyManager.h"
#include "lobby/scene/LobbySettingManager.h"
#include "lobby/scene/SIdeMenuManager.h"
#include "lobby/slots/CharacterSlot.h"
#include "lobby/slots/CharacterSlotAddButton.h"
#include "lobby/slots/CharacterSlotList.h"
#include "lobby/slots/LobbyCharacterSlotArrow.h"
#include "lobby/slots/LobbyCharacterSwap.h"
#include "lobby/slots/LobbyCharacterTouch.h"
#include "lobby/slots/LobbyHeartPanel.h"
#include "lobby/tutorial/TutorialManager.h"
#include "lobby/tutorial/TutorialTargets.h"
#include "online/player/User.h"

namespace brisora {

using platform::GameObject;
using K = UiKit;

namespace {
// Slot squares are 92 wide on a 96 step, which leaves a gap of 4 between neighbours.
constexpr float kSlotSide = 92, kSlotStep = 96, kSlotRowY = -440;
// Carousel places on the x axis: the shown figure stands at the origin, the waiting places lie 5
// to either side.
constexpr platform::Vector3 kNowPlace{0, 0, 0}, kPreviousPlace{-5, 0, 0}, kNextPlace{5, 0, 0};
constexpr int kFigures = 2;

std::string Tr(const char* key) { return std::string(LanguageManager::TranslateLanguage(key)); }
}  // namespace

// The LobbyManager has to exist before the area builders run, since they write into its fields.
// The popup canvas is a child of the lobby canvas, so one returned object carries both and
// LobbyManager can find managers built under either.
GameObject* LobbySceneBuilder::Build(const SceneKit::MoveScene& moveScene) {
  GameObject* canvas = K::Canvas("LobbyCanvas", nullptr, 0);
  // Its own sorting order of 20, against 0 for the lobby canvas, puts the popups above the lobby's
  // controls.
  GameObject* popups = K::Canvas("LobbyPopupCanvas", canvas, kPopupSortingOrder);
  K::Place(popups, K::Box::Fill());
  auto* lobby = canvas->AddComponent<LobbyManager>();
  SceneKit::Title(canvas, "word_lobby")->gameObject()->AddComponent<AdTopUI>();
  BuildFigures(*lobby, canvas);
  BuildSlots(*lobby, canvas, popups);
  BuildProfile(*lobby, canvas, popups);
  BuildBottomBar(*lobby, canvas, moveScene);
  BuildSideMenu(*lobby, canvas, popups);
  BuildPopups(*lobby, canvas, popups, moveScene);
  StoreTutorialStep();
  return canvas;
}

// Two figures take turns in the carousel; a clear button over the middle one touches it.
void LobbySceneBuilder::BuildFigures(LobbyManager& lobby, GameObject* canvas) {
  AvatarCamera::Build(UiPalette::kBackgroundPlain);
  // The stage is created without a parent, so the figures stand in scene space and not under the
  // canvas.
  GameObject* stage = GameObject::Create("lobbyCharacterSwap");
  auto* swap = stage->AddComponent<LobbyCharacterSwap>();
  swap->previousTransform = kPreviousPlace;
  swap->nowTransform = kNowPlace;
  swap->nextTransform = kNextPlace;
  // The touch area is an invisible button, 560 by 900, and takes taps on behalf of the figure in
  // the middle.
  auto* touch = K::Button("lobbyCharacterTouch", canvas, {{560, 900}, {0, 40}}, UiPalette::kClear)
                    ->gameObject()->AddComponent<LobbyCharacterTouch>();
  for (int i = 0; i < kFigures; ++i) {
    CharacterDirection* figure = CharacterDirection::Build(stage, i == 0 ? "PlayerAvatar" : "PlayerAvatarNext");
    // Both lists are filled in the same pass, so index i means the same figure in the swap and in
    // the touch component. Keep them in step when changing the number of figures.
    swap->lobbyCharacters.emplace_back(figure);
    touch->poseAnimManager.emplace_back(figure->gameObject()->AddComponent<PoseAnimManager>());
  }
  lobby.lobbyHeartPanel = LobbyHeartPanel::Build(canvas);
  // Touch and LobbyManager share one heart panel.
  touch->heartPanel = lobby.lobbyHeartPanel;
}

// The slot pool is built at full size up front; CharacterSlotList later activates as many buttons
// as the player has characters.
void LobbySceneBuilder::BuildSlots(LobbyManager& lobby, GameObject* canvas, GameObject* popups) {
  GameObject* row = K::Rect("characterSlotList", canvas, {{1080, kSlotSide}, {0, kSlotRowY}});
  auto* list = row->AddComponent<CharacterSlotList>();
  // Slot i sits at left + 96 * i, so the positions run from left to one step short of its mirror
  // image.
  const float left = -kSlotStep * CharacterSlotList::kMaxSlots / 2;
  for (int i = 0; i < CharacterSlotList::kMaxSlots; ++i)
    list->lobbyCharacterSlotPool.emplace_back(CharacterSlot::Build(row, i, kSlotSide, {left + kSlotStep * i, 0}));
  list->characterCaptureCamera = CharacterCaptureCamera::Build();
  lobby.characterSlotList = list;

  // This works out to x = 96 * 5 + 2 = 482 and y = -440 + 110 = -330, above the right end of the
  // row.
  auto* add = K::Button("characterSlotAddButton", canvas, {{kSlotSide, kSlotSide}, {kSlotStep * 5 + 2, kSlotRowY + 110}},
                        UiPalette::kButton, {.text = "+", .look = {.size = 60}})
                  ->gameObject()->AddComponent<CharacterSlotAddButton>();
  add->choicePopup = AvatarPopupsBuilder::BuildChoicePopup(popups);

  auto* arrows = K::Rect("lobbyCharacterSlotArrow", canvas, K::Box::Fill())->AddComponent<LobbyCharacterSlotArrow>();
  arrows->previousButton =
      K::Button("previousButton", arrows->gameObject(), {{110, 140}, {-440, 40}}, UiPalette::kButtonQuiet, {.text = "<", .look = {.size = 60}})
          ->gameObject();
  arrows->nextButton =
      K::Button("nextButton", arrows->gameObject(), {{110, 140}, {440, 40}}, UiPalette::kButtonQuiet, {.text = ">", .look = {.size = 60}})
          ->gameObject();
}

// Nothing is stored in the lobby here: LobbyManager looks up the setting and profile edit managers
// among its children in Awake, so both must stay under its canvas.
void LobbySceneBuilder::BuildProfile(LobbyManager& lobby, GameObject* canvas, GameObject* popups) {
  auto* setting = K::Rect("lobbySettingMgr", canvas, K::Box::Fill())->AddComponent<LobbySettingManager>();
  setting->uProfilePanel = UserProfilePanel::Build(setting->gameObject());
  platform::ui::Button* name = K::Button("charNickButton", setting->gameObject(), {{420, 90}, {0, -330}}, UiPalette::kWindow,
                                         {.look = {.size = 40, .shrinkTo = 24}, .name = "charNickText"});
  // The button creates its own label, named charNickText above; this fetches it so the manager can
  // rewrite the name later.
  setting->charNickText = name->gameObject()->GetComponentInChildren<platform::ui::Label>();
  name->onClick.Add(setting, [setting] { setting->OnClickedCharNickSetting(); });
  setting->img_emblem = K::Text("img_emblem", setting->uProfilePanel->gameObject(), {{60, 60}, {160, 45}},
                                {.size = 40, .color = UiPalette::kBrand}, "*");
  setting->nickSettingPanel = NickSettingPanel::Build(popups);
  setting->profileEditPanel = ProfileEditPanel::Build(popups);
  // The profile editor and the setting manager share one name panel.
  setting->profileEditPanel->nickSettingPanel = setting->nickSettingPanel;
  // Moved behind the profile editor in sibling order, so the name panel is drawn over the editor
  // when both are open.
  setting->nickSettingPanel->transform().SetAsLastSibling();
  auto* edit = setting->gameObject()->AddComponent<ProfileEditManager>();
  edit->profileEditPanel = setting->profileEditPanel;
  (void)lobby;
}

// Builds the five scene buttons from a table. A new button needs a row here, a field in
// LobbyBottomBar and a larger loop bound.
void LobbySceneBuilder::BuildBottomBar(LobbyManager& lobby, GameObject* canvas, const SceneKit::MoveScene& moveScene) {
  auto* bar = K::Rect("lobbyBottomBar", canvas, K::Box::Fill())->AddComponent<LobbyBottomBar>();
  struct Entry {
    const char* name;
    const char* caption;
    const char* key;
    const char* scene;
    // Pointer to the LobbyBottomBar member that receives the finished button, which lets one loop
    // fill five different fields.
    platform::Weak<platform::ui::Button> LobbyBottomBar::*field;
  };
  static constexpr float kWidth = 200, kStep = 212;
  const Entry entries[] = {
      {"customButton", "txtCustom", "word_customize", "Custom", &LobbyBottomBar::customButton},
      {"studioButton", "txtStudio", "word_studio", "Studio", &LobbyBottomBar::studioButton},
      {"shopButton", "txtShop", "word_shop", "Shop", &LobbyBottomBar::shopButton},
      {"miniGameButton", "txtMiniGame", "word_minigame", "MiniGameList", &LobbyBottomBar::miniGameButton},
      {"worldButton", "txtWorld", "word_world", "World", &LobbyBottomBar::worldButton},
  };
  // Each button takes its taps on a clear area of full size while its face pops in.
  for (int i = 0; i < 5; ++i) {
    const Entry& e = entries[i];
    // Offsets are -424, -212, 0, 212 and 424, so index 2 is centred; step 212 less width 200
    // leaves a gap of 12.
    const UiKit::Box box{{kWidth, 150}, {kStep * static_cast<float>(i - 2), SceneKit::kBottomButtonY}};
    std::string area = e.name;
    area += "Area";
    platform::ui::Button* button = K::Button(area, bar->gameObject(), box, UiPalette::kClear);
    // The area takes over the plain name, such as "customButton", and the visible child becomes
    // "face", so a search by name finds the button that holds the click handler.
    button->gameObject()->set_name(e.name);
    platform::ui::Button* face = SceneKit::BigButton(e.name, e.caption, button->gameObject(), Tr(e.key), K::Box::Fill());
    face->gameObject()->set_name("face");
    // Without this the face would catch the tap in place of the area below it, which has the
    // handler.
    face->gameObject()->GetComponent<platform::ui::Image>()->set_raycastTarget(false);
    // The callback and the scene name are captured by copy, because the click comes long after the
    // reference and the table are gone.
    button->onClick.Add([moveScene, scene = std::string(e.scene)] { moveScene(scene); });
    bar->*(e.field) = button;
  }
  lobby.lobbyBottomBar = bar;
  // Current() is shared state read by the tutorial; these handles have to be replaced whenever the
  // lobby is built anew.
  tutorial::TutorialTargets& targets = tutorial::TutorialTargets::Current();
  targets.shopButton = bar->shopButton;
  targets.customButton = bar->customButton;
  targets.worldButton = bar->worldButton;
}

// The quest screen: the quest lines' place and the heart pass.
void LobbySceneBuilder::BuildSideMenu(LobbyManager& lobby, GameObject* canvas, GameObject* popups) {
  auto* side = K::Rect("sideMenuMgr", canvas, K::Box::Fill())->AddComponent<SIdeMenuManager>();
  // Must be set before SIdeMenuManager::Awake runs, since that is where the click gets bound.
  side->questButton = K::Button("questButton", side->gameObject(), K::Box::Pinned({1, 1}, {200, 120}, {-20, -390}),
                                UiPalette::kButtonLink, {.text = Tr("word_quest"), .look = {.size = 34}});
  QuestRedDot* dot = side->questButton->gameObject()->AddComponent<QuestRedDot>();
  // K::Badge may give null; the red dot then has no image to switch.
  if (platform::ui::Image* badge = K::Badge(side->questButton->gameObject())) dot->dot = badge->gameObject();
  QuestNoticeUI::Build(popups);
  GameObject* quests = K::Panel("qusetCanvas", popups, UiPalette::kDim)->gameObject();
  GameObject* window = K::Image("questWindow", quests, {{1000, 1640}, {0, 0}}, UiPalette::kWindow)->gameObject();
  K::Text("title", window, {{900, 90}, {0, 750}}, {.size = 50, .color = UiPalette::kInkTitle}, Tr("word_quest"));
  QuestProgressUIContainer::Build(window, 690, 840);
  K::Text("heartPassTitle", window, {{900, 70}, {0, -200}}, {.size = 40, .color = UiPalette::kInkTitle}, Tr("word_heart_pass"));
  HeartPassManager* pass = HeartPassManager::Build(window);
  pass->transform().set_localPosition({0, -430, 0});
  K::Button("btnCloseQuest", window, {{90, 90}, {450, 770}}, UiPalette::kButtonClose)->onClick.Add(side, [side] {
    side->CloseQuest();
  });
  // Built active and hidden once complete; from here on SIdeMenuManager switches it.
  quests->SetActive(false);
  side->qusetCanvas = quests;
  tutorial::TutorialTargets::Current().questButton = side->questButton;
  tutorial::TutorialTargets::Current().questCanvas = quests;
  // The side menu needs the heart pass to refresh it on opening, the lobby to start it with its
  // other managers.
  side->heartPassMgr = pass;
  lobby.heartPassMgr = pass;
}

// Hangs the entry popups on the popup canvas. The daily, bug reward and review managers are not
// stored, as LobbyManager finds them among its children in Awake.
void LobbySceneBuilder::BuildPopups(LobbyManager& lobby, GameObject* canvas, GameObject* popups,
                                    const SceneKit::MoveScene& moveScene) {
  BeginnerPackageManager* welcome = BeginnerPackageManager::Build(canvas);
  welcome->moveScene = moveScene;
  // Only the panel moves to the popup canvas, so it opens above the lobby while the rest stays
  // where Build put it.
  welcome->bPackageCanvas->panel->transform().SetParent(&popups->transform(), false);
  RecommendPackageManager* recommend = RecommendPackageManager::Build(canvas);
  recommend->moveScene = moveScene;
  recommend->rPackageCanvas->panel->transform().SetParent(&popups->transform(), false);
  lobby.newItemPopup = NewVersionItemPopup::Build(popups);
  lobby.newItemPopup->version = std::string(kNewItemVersion);
  DailyRewardManager::Build(popups);
  BugRewardManager::Build(popups);
  ReviewManager::Build(popups);
  // Created after the other popups, so as the last sibling it covers them too. It starts inactive.
  auto* fade = K::Picture("fadeImage", popups, K::Box::Fill(), platform::Color::Black());
  fade->gameObject()->SetActive(false);
  lobby.fadeImage = fade;
}

// Raises the stored tutorial step to 2 and never lowers it: 0 or 1 becomes 2, while 3 is left
// alone. Without a user, or with hasTutorial false, nothing is written.
void LobbySceneBuilder::StoreTutorialStep() {
  const User* user = User::Instance();
  if (user && user->userData.hasTutorial && TutorialManager::GetTutorialStep() <= kLobbyTutorialStep)
    TutorialManager::SetTutorialStep(kLobbyTutorialStep);
}

}  // namespace brisora
