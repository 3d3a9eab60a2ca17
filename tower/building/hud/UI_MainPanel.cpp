/*
 * Runs the lobby's main buttons: builds them off screen, slides them in, then rearranges them as
 * the input state changes. Build makes sliding holders that start at their out position;
 * StartRoutine brings them in step by step and sets opened_. From then on a press that changes the
 * mode asks the lobby for another state, and the bus event comes back through OnEvent to Follow,
 * which picks what slides in or out. seen_ holds the last state followed, so Follow can tell a
 * change from a repeat. slide_ holds the sequence in progress, which is stopped before the next
 * one starts.
 */
#include "tower/building/hud/UI_MainPanel.h"

#include <functional>
#include <utility>

#include "app/widgets/UiKit.h"
#include "platform/anim/Tweens.h"
#include "platform/core/App.h"
#include "platform/core/Time.h"
#include "tower/building/scene/S_InputStateController.h"
#include "tower/building/scene/S_LobbyUIController.h"
#include "tower/core/managers/M_SoundManager.h"
#include "tower/core/popup/PopUpData.h"
#include "tower/core/scene/TowerLobbyStandInBuilder.h"
#include "tower/core/widgets/TowerPopUpKit.h"

namespace brisora {

namespace {

using K = UiKit;
using platform::GameObject;
using platform::Vector2;
namespace anim = platform::anim;

constexpr float kBottomY = -605;
constexpr float kOffBelow = -1100;
// Off positions lie outside the canvas: on one 1080 wide, a holder 200 wide at x = 720 spans 620
// to 820, past the edge at 540.
constexpr float kSideX = 430, kOffSide = 720;
constexpr float kChosen = 1, kNotChosen = 0.9f;
constexpr platform::Color kHighlight{1, 0.85f, 0.3f, 1};
constexpr platform::Color kMode{0.32f, 0.42f, 0.7f, 1};

void Sound() {
  if (M_SoundManager* sound = M_SoundManager::Instance()) sound->PlaySFX(SFX::ButtonClick);
}

// A sliding holder (no picture: it takes no taps) between an out and an in position.
UI_MoveUI* Slider(const char* name, GameObject* parent, Vector2 size, Vector2 in, Vector2 out) {
  // Created at its out position, so a new holder is hidden until something moves it in.
  return UI_MoveUI::Attach(K::Rect(name, parent, {size, out}), in, out);
}

void Scale(GameObject* go, float to, float seconds) {
  if (!go) return;
  // The running scale tween is ended first, since two on one transform would pull against each
  // other.
  anim::KillTweens(&go->transform());
  anim::TweenScale(go->transform(), to, seconds);
}

void Show(platform::ui::Image* image, bool shown) {
  if (image) image->gameObject()->SetActive(shown);
}

void Move(const platform::Weak<UI_MoveUI>& ui, bool in) {
  if (UI_MoveUI* m = ui.get()) m->Move(in);
}

}  // namespace

UI_MainPanel* UI_MainPanel::Instance() { return platform::App::Current().FindObjectOfType<UI_MainPanel>(); }

UI_MainPanel* UI_MainPanel::Build(GameObject* panels, TowerLobby* lobby) {
  GameObject* root = K::Rect(kName, panels, K::Box::Fill());
  auto* self = root->AddComponent<UI_MainPanel>();
  self->lobby_ = lobby;

  // the bottom bar, opened from the middle outwards
  UI_MoveUI* bottom = Slider("BottomPanel", root, {1080, 150}, {0, kBottomY}, {0, kOffBelow});
  self->bottomPanel = bottom;
  // Left to right. bottomButtons keeps this order, with store and furniture added after these
  // three, and StartRoutine's opening depends on the indexes.
  const K::Box boxes[] = {{{200, 130}, {-430, 0}}, {{200, 130}, {-215, 0}}, {{200, 130}, {0, 0}}};
  for (GameObject* b : TowerLobbyStandInBuilder::BuildMainButtons(bottom->gameObject(), boxes))
    self->bottomButtons.push_back(b);
  auto* store =
      TowerPopUpKit::ActionButton("btnTowerStore", bottom->gameObject(), {{200, 130}, {215, 0}}, "tower_store_title");
  store->onClick.Add([] {
    Sound();
    TowerPopUpKit::Open("Store", UI_PopUp::SendData(StoreFocusType::None));
  });
  auto* furniture =
      TowerPopUpKit::ActionButton("btnFurniture", bottom->gameObject(), {{200, 130}, {430, 0}}, "tower_hud_furniture");
  furniture->onClick.Add([] {
    Sound();
    TowerPopUpKit::Open("Furniture");
  });
  self->bottomButtons.push_back(store->gameObject());
  self->bottomButtons.push_back(furniture->gameObject());
  // Index 1 is the second button from the left; the list must hold at least two here. Its badge
  // starts hidden, and the lobby controller gets the pointer to switch it.
  if (GameObject* achievements = self->bottomButtons[1].get()) {
    platform::ui::Image* alarm = K::Badge(achievements);
    alarm->gameObject()->set_name("AchievementAlarm");
    alarm->gameObject()->SetActive(false);
    if (S_LobbyUIController* ui = platform::App::Current().FindObjectOfType<S_LobbyUIController>())
      ui->possibleAchievementRewardAlarm = alarm->gameObject();
  }

  // quest and weather on the left
  UI_MoveUI* quest = Slider("QuestIcon", root, {150, 110}, {-455, 250}, {-kOffSide, 250});
  self->questIcon = quest;
  TowerPopUpKit::ActionButton("btnTowerQuest", quest->gameObject(), {{150, 110}, {}}, "tower_quest_start_title")
      ->onClick.Add([] {
        Sound();
        if (S_LobbyUIController* ui = S_LobbyUIController::Instance()) ui->ClickQuestGameStart();
      });
  UI_MoveUI* weather = Slider("WeatherIconHolder", root, {110, 110}, {-455, 120}, {-kOffSide, 120});
  self->weatherIcon = weather;
  // shown once the weather's icon is known (S_LobbyUIController::SetWeatherIcon)
  platform::ui::Image* weatherImage = K::Picture("WeatherIcon", weather->gameObject(), {{100, 100}, {}}, {1, 1, 1, 1});
  weatherImage->gameObject()->SetActive(false);

  // settings above the edit icons, the tower's name on the left (the top belongs to the bar)
  platform::ui::Button* setting =
      TowerPopUpKit::ActionButton("btnTowerSetting", root, {{180, 100}, {430, 590}}, "tower_setting_title");
  setting->onClick.Add([] {
    Sound();
    TowerPopUpKit::Open("LobbySetting");
  });
  platform::ui::Button* name =
      TowerPopUpKit::ActionButton("btnTowerName", root, {{200, 100}, {-430, -290}}, "tower_set_name_title");
  name->onClick.Add([] {
    Sound();
    TowerPopUpKit::Open("SetName");
  });
  // Follow shows these two only while the tower itself is shown or edited.
  self->towerButtons_ = {setting->gameObject(), name->gameObject()};
  if (S_LobbyUIController* ui = platform::App::Current().FindObjectOfType<S_LobbyUIController>()) {
    ui->weatherIconImage = weatherImage;
    ui->topSettingButtonImage = setting->gameObject()->GetComponent<platform::ui::Image>();
  }

  // the edit-mode icons on the right, each with its highlight behind it
  struct Mode {
    const char* holder;
    const char* button;
    const char* text;
    float y;
    platform::Weak<UI_MoveUI>* icon;
    platform::Weak<GameObject>* trans;
    platform::Weak<platform::ui::Image>* active;
    void (UI_MainPanel::*click)();
  };
  // Each row names the members to fill and the method to call, so one loop builds all four.
  // Capture passes null for button and highlight: it is an action, not a mode, and is neither
  // scaled nor lit.
  Mode modes[] = {{"EditStructureIcon", "btnEditTower", "tower_edit_structure", 450, &self->editStructureIcon,
                   &self->editStructureTrans, &self->editStructureActiveImage, &UI_MainPanel::ClickEditStructureMode},
                  {"EditRoomIcon", "btnEditRoomMode", "tower_edit_room", 320, &self->editRoomIcon, &self->editRoomTrans,
                   &self->editRoomActiveImage, &UI_MainPanel::ClickEditRoomMode},
                  {"ModelRoomIcon", "btnModelRoomMode", "tower_model_room", 60, &self->modelRoomIcon,
                   &self->modelRoomTrans, &self->modelRoomActiveImage, &UI_MainPanel::ClickModelRoomMode},
                  {"CaptureIcon", "btnCapture", "tower_capture", 190, &self->captureIcon, nullptr, nullptr,
                   &UI_MainPanel::ClickCapture}};
  for (Mode& m : modes) {
    UI_MoveUI* icon = Slider(m.holder, root, {200, 120}, {kSideX, m.y}, {kOffSide, m.y});
    *m.icon = icon;
    // Made before the button, so it lies beneath; at 200 by 124 behind 180 by 106 it shows a rim
    // of 10 and 9.
    if (m.active)
      *m.active = K::Picture(std::string(m.button) + "Active", icon->gameObject(), {{200, 124}, {}}, kHighlight);
    auto* b = TowerPopUpKit::ActionButton(m.button, icon->gameObject(), {{180, 106}, {}}, m.text, kMode);
    if (m.trans) *m.trans = b->gameObject();
    // Copied out because m refers to the local table, which is gone when the press comes.
    const auto click = m.click;
    b->onClick.Add([self, click] {
      Sound();
      (self->*click)();
    });
  }

  // tower edit mode: leave it, or clear the tower (structure editing only)
  UI_MoveUI* done = Slider("EditTowerCompleteIcon", root, {300, 130}, {330, kBottomY}, {330, kOffBelow});
  self->editTowerCompleteIcon = done;
  TowerPopUpKit::ActionButton("btnEditDone", done->gameObject(), {{300, 130}, {}}, "tower_done")->onClick.Add([self] {
    Sound();
    self->ClickEditTowerComplete();
  });
  // Not on a sliding holder: ControlActiveButton shows and hides it by scale and active flag.
  auto* clear = TowerPopUpKit::ActionButton("btnTowerClear", root, {{300, 130}, {-330, kBottomY}}, "tower_hud_clear",
                                            {0.85f, 0.35f, 0.35f, 1});
  clear->onClick.Add([self] {
    Sound();
    self->ClickTowerClear();
  });
  self->towerClearTrans = clear->gameObject();
  clear->gameObject()->SetActive(false);
  return self;
}

void UI_MainPanel::Start() {
  if (EventManager* bus = EventManager::Instance()) {
    bus->AddListener(EVENT_TYPE::CHANGE_INPUT_STATE, OnEvent::Of(this));
    listening_ = true;
  }
  slide_ = StartCoroutine(StartRoutine());
}

void UI_MainPanel::OnDestroy() {
  if (!listening_) return;
  if (EventManager* bus = EventManager::Instance())
    bus->RemoveListener(EVENT_TYPE::CHANGE_INPUT_STATE, OnEvent::Of(this));
}

platform::Routine UI_MainPanel::StartRoutine() {
  // the model-room mode stays offered (else only the tutorial would reach model rooms)
  Show(modelRoomActiveImage.get(), false);
  if (GameObject* clear = towerClearTrans.get()) clear->SetActive(false);
  for (auto& b : bottomButtons)
    if (GameObject* go = b.get()) go->transform().set_localScale({0, 0, 0});
  // The middle button is flattened in x only, so it opens sideways while the others grow from a
  // point.
  if (bottomButtons.size() > 2)
    if (GameObject* middle = bottomButtons[2].get()) middle->transform().set_localScale({0, 1, 1});
  const auto pop = [this](size_t i) {
    if (i >= bottomButtons.size()) return;
    if (GameObject* go = bottomButtons[i].get()) {
      anim::KillTweens(&go->transform());
      anim::TweenScale(go->transform(), 1.0f, 0.3f).SetEase(anim::Ease::OutBack);
    }
  };
  // Sets the unchosen look at once, without a tween, before the icons come into view.
  const auto modes = [this] {
    for (auto* trans : {editStructureTrans.get(), editRoomTrans.get(), modelRoomTrans.get()})
      if (trans) trans->transform().set_localScale({kNotChosen, kNotChosen, 1});
    Show(editStructureActiveImage.get(), false);
    Show(editRoomActiveImage.get(), false);
    Show(modelRoomActiveImage.get(), false);
  };
  // The seconds are waits after the previous step, not times from the start: they add up to 1.6,
  // with the bar at 0.5 and the edit icons from 1.3 on.
  const std::pair<float, std::function<void()>> steps[] = {
      {0.5f, [&] { Move(bottomPanel, true), pop(2); }},
      {0.2f, [&] { pop(1), pop(3); }},
      {0.2f, [&] { pop(0), pop(4); }},
      {0.2f, [&] { Move(weatherIcon, true), Move(questIcon, true); }},
      {0.2f, [&] { modes(), Move(editStructureIcon, true); }},
      {0.1f, [&] { Move(editRoomIcon, true); }},
      {0.1f, [&] { Move(modelRoomIcon, true); }},
      {0.1f, [&] { Move(captureIcon, true); }},
  };
  // A state entered meanwhile (a room opened, the tutorial's editor) ends the opening at once:
  // nothing more slides in, the buttons stand at full size for later, and the state is followed.
  const auto entered = [this] {
    // Asks the controller directly, because OnEvent drops state events until opened_ is set.
    const S_InputStateController* input = S_InputStateController::Instance();
    return input && input->nowInputState != seen_;
  };
  bool cut = false;
  for (const auto& [seconds, step] : steps) {
    const float until = platform::Time::time() + seconds;
    co_await platform::WaitUntil([&] { return entered() || platform::Time::time() >= until; });
    // Checked again because the wait ends for either reason; a changed state wins even when the
    // time is up as well.
    if ((cut = entered())) break;
    step();
  }
  if (cut) {
    // No later sequence scales these buttons, only their panel moves, so a button left at 0 would
    // stay invisible.
    for (auto& b : bottomButtons)
      if (GameObject* go = b.get()) anim::KillTweens(&go->transform()), go->transform().set_localScale({1, 1, 1});
    modes();
  }
  opened_ = true;
  // Catches up with a state change whose event was dropped. Follow can stop slide_, which is this
  // very routine, so nothing may be placed after this call.
  if (entered()) Follow(S_InputStateController::Instance()->nowInputState);
}

// None matches no mode and so leaves all three small and unlit. With EditRoom chosen, that button
// goes to 1 and the other two to 0.9.
void UI_MainPanel::ScaleModes(TowerEditType chosen, float seconds) {
  const std::pair<GameObject*, TowerEditType> modes[] = {{editStructureTrans.get(), TowerEditType::EditStructure},
                                                         {editRoomTrans.get(), TowerEditType::EditRoom},
                                                         {modelRoomTrans.get(), TowerEditType::ModelRoom}};
  for (const auto& [trans, type] : modes) Scale(trans, type == chosen ? kChosen : kNotChosen, seconds);
  Show(editStructureActiveImage.get(), chosen == TowerEditType::EditStructure);
  Show(editRoomActiveImage.get(), chosen == TowerEditType::EditRoom);
  // A model-room button that is switched off gets no highlight.
  Show(modelRoomActiveImage.get(),
       chosen == TowerEditType::ModelRoom && modelRoomTrans && modelRoomTrans->activeSelf());
}

void UI_MainPanel::ClickEditTower() {
  if (!lobby_) return;
  // Set before the state change because ShowEditMode reads it when deciding on the clear button.
  lobby_->isStructureMode = true;
  lobby_->ChangeInputState(InputState::EDIT_TOWER);
  ScaleModes(TowerEditType::EditStructure, 0.1f);
}

void UI_MainPanel::ActiveEditMode(TowerEditType type) {
  if (!lobby_ || lobby_->towerEditType == type) return;
  if (S_LobbyUIController* ui = S_LobbyUIController::Instance()) ui->ControlActiveRotateArrow(true);
  ControlActiveButton(type == TowerEditType::EditStructure, towerClearTrans.get());
  // Must come before ChangeInputState: Follow turns a mode of None into EditStructure, which would
  // override the choice.
  lobby_->towerEditType = type;
  lobby_->isStructureMode = type == TowerEditType::EditStructure;
  lobby_->ChangeInputState(InputState::EDIT_TOWER);
  // Repeated here because Follow returns early when the state was already EDIT_TOWER, as in going
  // from structure to room editing.
  Move(questIcon, false);
  Move(bottomPanel, false);
  Move(weatherIcon, false);
  Move(editTowerCompleteIcon, true);
  ScaleModes(type, 0.1f);
}

// Changes only isStructureMode and the look of two buttons; towerEditType, the input state and the
// clear button stay as they are.
void UI_MainPanel::ClickEditMode(bool isEditStructure) {
  if (!lobby_) return;
  lobby_->isStructureMode = isEditStructure;
  Scale(editStructureTrans.get(), isEditStructure ? kChosen : kNotChosen, 0.1f);
  Scale(editRoomTrans.get(), isEditStructure ? kNotChosen : kChosen, 0.1f);
  Show(editStructureActiveImage.get(), isEditStructure);
  Show(editRoomActiveImage.get(), !isEditStructure);
}

void UI_MainPanel::ClickEditTowerComplete() {
  if (lobby_) lobby_->ChangeInputState(InputState::SHOW_TOWER);
}

void UI_MainPanel::ClickTowerClear() { TowerPopUpKit::Open("TowerClear"); }

void UI_MainPanel::ControlActiveButton(bool isActive, GameObject* button) {
  if (!button) return;
  // Ends a hide in progress, so it cannot work against a new show.
  anim::KillTweens(&button->transform());
  if (isActive) {
    button->SetActive(true);
    anim::TweenScale(button->transform(), 1.0f, 0.2f).SetEase(anim::Ease::OutBack);
    return;
  }
  if (!button->activeSelf()) return;
  // Switched off only after the shrink is done, and through a weak pointer, as the button may be
  // gone 0.1 s later.
  anim::TweenScale(button->transform(), 0.0f, 0.1f)
      .SetEase(anim::Ease::OutCubic)
      .OnComplete([weak = platform::Weak<GameObject>(button)] {
        if (GameObject* b = weak.get()) b->SetActive(false);
      });
}

// Takes the done button and all four right-hand icons out together; the bottom bar and the left
// icons are left to the caller.
void UI_MainPanel::HideEditIcons(bool hideClear) {
  if (S_LobbyUIController* ui = S_LobbyUIController::Instance()) ui->ControlActiveRotateArrow(false);
  Move(editTowerCompleteIcon, false);
  Move(editStructureIcon, false);
  Move(editRoomIcon, false);
  Move(modelRoomIcon, false);
  Move(captureIcon, false);
  if (hideClear) ControlActiveButton(false, towerClearTrans.get());
}

// Each wait is a point where slide_.Stop() can cut the sequence, so icons not yet reached stay
// where they are.
platform::Routine UI_MainPanel::ShowEditMode() {
  if (S_LobbyUIController* ui = S_LobbyUIController::Instance()) ui->ControlActiveRotateArrow(true);
  Move(questIcon, false);
  Move(bottomPanel, false);
  Move(weatherIcon, false);
  Move(editTowerCompleteIcon, true);
  Move(editStructureIcon, true);
  co_await platform::WaitForSeconds{0.1f};
  Move(editRoomIcon, true);
  co_await platform::WaitForSeconds{0.1f};
  Move(modelRoomIcon, true);
  co_await platform::WaitForSeconds{0.1f};
  Move(captureIcon, true);
  // Read at the end, 0.3 s in, so a mode switched during the slide decides whether the clear
  // button appears.
  if (lobby_ && lobby_->isStructureMode && lobby_->towerEditType == TowerEditType::EditStructure)
    ControlActiveButton(true, towerClearTrans.get());
}

platform::Routine UI_MainPanel::ShowTower() {
  Move(editTowerCompleteIcon, false);
  Move(bottomPanel, true);
  // the edit icons come back too when a room was opened straight from the tower
  Move(editStructureIcon, true);
  Move(editRoomIcon, true);
  Move(modelRoomIcon, true);
  Move(captureIcon, true);
  co_await platform::WaitForSeconds{0.1f};
  Move(weatherIcon, true);
  co_await platform::WaitForSeconds{0.1f};
  Move(questIcon, true);
}

void UI_MainPanel::OnEvent(EVENT_TYPE type, OnEvent::Sender, const EventParam& param) {
  if (type != EVENT_TYPE::CHANGE_INPUT_STATE) return;
  if (const auto* state = std::get_if<InputState>(&param)) {
    // Events before this are not queued; StartRoutine compares the current state when it finishes.
    if (opened_) Follow(*state);
  }
}

void UI_MainPanel::Follow(InputState state) {
  // Stored before the early returns, so the next change is compared with the true last state.
  const InputState was = seen_;
  seen_ = state;
  // the tower's own buttons give the editors their room
  for (auto& b : towerButtons_)
    if (GameObject* go = b.get()) go->SetActive(state == InputState::SHOW_TOWER || state == InputState::EDIT_TOWER);
  switch (state) {
    case InputState::SHOW_TOWER:
      if (was == InputState::SHOW_TOWER) return;
      if (S_LobbyUIController* ui = S_LobbyUIController::Instance()) ui->ControlActiveRotateArrow(false);
      ScaleModes(TowerEditType::None, 0.1f);
      // Back to None, or ActiveEditMode would ignore the same mode next time and an entry without
      // a mode would keep the old one.
      if (lobby_) lobby_->towerEditType = TowerEditType::None;
      ControlActiveButton(false, towerClearTrans.get());
      // A sequence still waiting would otherwise go on sliding icons in after this one.
      slide_.Stop();
      slide_ = StartCoroutine(ShowTower());
      return;
    case InputState::EDIT_TOWER:
      if (was == InputState::EDIT_TOWER) return;
      if (lobby_ && lobby_->towerEditType == TowerEditType::None) {
        // entered without a mode (the tutorial, a scene button): structure editing
        lobby_->towerEditType = TowerEditType::EditStructure;
        ScaleModes(TowerEditType::EditStructure, 0.1f);
      }
      slide_.Stop();
      slide_ = StartCoroutine(ShowEditMode());
      return;
    case InputState::EDIT_WAll:
      slide_.Stop();
      HideEditIcons(true);
      Move(questIcon, false);
      Move(bottomPanel, false);
      Move(weatherIcon, false);
      return;
    case InputState::EDIT_ROOM:
    case InputState::SELECTED_FURNITURE:
      // Moving between these two changes nothing on the panel, as both want it out of the way.
      if (was == InputState::EDIT_ROOM || was == InputState::SELECTED_FURNITURE) return;
      slide_.Stop();
      HideEditIcons(true);
      Move(questIcon, false);
      Move(bottomPanel, false);
      Move(weatherIcon, false);
      return;
  }
}

}  // namespace brisora
