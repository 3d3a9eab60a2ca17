/*
 * Shows a tower record as 3D boxes and turns touches into edits of it. Pointer handlers convert
 * positions to camera space; taps and drags cast rays from there that open rooms, select pieces or
 * move them, while swipes turn the tower. state_ picks the camera and the set of boxes, and it
 * changes in Apply, called directly or through the CHANGE_INPUT_STATE event. Changes to what is
 * drawn set dirty_, and Update then rebuilds the whole batch at most once per frame. Init has to
 * supply record_ before any edit is completed, and furniture edits stay in editRoom_ until
 * CloseRoom passes them to the record.
 */
#include "tower/building/scene/TowerLobby.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/PointerEventData.h"
#include "tower/building/scene/S_InputStateController.h"
#include "tower/building/structure/TowerRecordCheck.h"
#include "tower/core/data/M_DataManager.h"

namespace brisora {

namespace {

// Sides are numbered 0 to 3, each a quarter turn from the one before (see CellCenter).
constexpr int kSidesPerFloor = 4;
constexpr float kSelectPulseSeconds = 0.2f;  // the selected piece's scale pulse keeps its shadow due
constexpr float kSwipeShare = 0.15f;          // a swipe crosses this share of the screen's width

// Sets an achievement's progress at its current step (kept in memory, stored with the next write)
// and announces it.
const C_AchievementData* Achievement(M_DataManager* data, AchievementKind kind) {
  // A missing manager and a kind without an entry both give null, so callers need one test. The
  // result points into the manager's list and is meant for immediate use.
  if (!data) return nullptr;
  const auto it = data->achievementList().find(kind);
  return it == data->achievementList().end() ? nullptr : &it->second;
}

// `value` is the new total, not an increment: AdvanceDaily passes the old value plus one, while
// tower_.raised passes its floor number as it is.
void Advance(AchievementKind kind, int value) {
  M_DataManager* data = M_DataManager::Instance();
  const C_AchievementData* a = Achievement(data, kind);
  if (!a) return;
  // The callback captures only `kind` and looks the event bus up again when it runs, so it does
  // not depend on this call's locals.
  data->dbUser.UpdateAchievement(kind, a->nowProcessIndex, value, [kind] {
    if (EventManager* bus = EventManager::Instance()) bus->PostNotification(EVENT_TYPE::UPDATE_ACHIEVEMENT_PROCESS, nullptr, kind);
  }, false);
}

// Today's daily achievement `kind` grows by one, when it is among today's.
void AdvanceDaily(AchievementKind kind) {
  M_DataManager* data = M_DataManager::Instance();
  const C_AchievementData* a = Achievement(data, kind);
  if (!a) return;
  const auto& today = data->dbUser.dailyAchievementData.dailyAchievementList;
  if (std::find(today.begin(), today.end(), kind) != today.end()) Advance(kind, a->nowProcessValue + 1);
}

}  // namespace

void TowerLobby::Awake() {
  // Init can run before this and load the catalogue itself; the empty test avoids a second load.
  if (catalog_.entries().empty()) catalog_.Load();
}

void TowerLobby::Start() {
  // A read-only tower keeps the record InitReadOnly gave it. Without this return the player's own
  // tower would replace it.
  if (readOnly_) return;
  towerCamera_.PlayOpeningTurn();
  // the player's record: shown once loaded (it loads after the scene is built)
  if (M_DataManager* data = M_DataManager::Instance()) {
    // The record is passed by address, so once Init accepts it, edits work on the manager's own
    // towerData rather than on a copy.
    if (data->isLoaded) Show(&data->dbUser.towerData);
    else data->onLoaded.Add(this, [this, data] { Show(&data->dbUser.towerData); });
  }
  if (EventManager* bus = EventManager::Instance()) {
    bus->AddListener(EVENT_TYPE::CHANGE_INPUT_STATE, OnEvent::Of(this));
    bus->AddListener(EVENT_TYPE::CREATE_NEW_FLOOR, OnEvent::Of(this));
    bus->AddListener(EVENT_TYPE::CHANGE_SHADOW_COLOR, OnEvent::Of(this));
    // Two places depend on this flag: ChangeInputState goes through the controller only when it is
    // set, and OnDestroy removes the listeners only then.
    listening_ = true;
  }
}

void TowerLobby::OnDestroy() {
  if (!listening_) return;
  if (EventManager* bus = EventManager::Instance()) {
    bus->RemoveListener(EVENT_TYPE::CHANGE_INPUT_STATE, OnEvent::Of(this));
    bus->RemoveListener(EVENT_TYPE::CREATE_NEW_FLOOR, OnEvent::Of(this));
    bus->RemoveListener(EVENT_TYPE::CHANGE_SHADOW_COLOR, OnEvent::Of(this));
  }
}

TowerData TowerLobby::DemoTower(const FurnitureCatalog& catalog, int floors) {
  TowerData data;
  data.floorInfo.clear();
  const auto& rooms = catalog.modelRooms();
  for (int f = 0; f < floors; ++f) {
    FloorData floor(f);
    // Neighbouring cells get different model rooms by shifting the start with each floor. With 5
    // rooms, floor 0 uses 0, 1, 2, 3, floor 1 uses 1, 2, 3, 4 and floor 2 uses 2, 3, 4, 0. An
    // empty catalogue leaves the floors without rooms and avoids a modulo by zero.
    for (int side = 0; side < kSidesPerFloor && !rooms.empty(); ++side)
      floor.roomInfo.push_back(rooms[(f + side) % rooms.size()].ToRoomData(side, f));
    data.floorInfo.push_back(floor);
  }
  return data;
}

// Runs a second time through Show when the player's record arrives, so each step here has to bear
// being repeated.
void TowerLobby::Init(TowerData* tower, platform::scene3d::BoxView* view) {
  view_ = view;
  // a scene being built wakes its components only once it is done: the catalogue is needed now
  if (catalog_.entries().empty()) catalog_.Load();
  // A usable record is edited in place, null gives a three-floor demo, and a refused record gives
  // an empty tower. In the last two cases record_ points at demo_, so later edits do not touch the
  // refused data.
  const bool refused = tower && !TowerRecordCheck::Refusal(*tower).empty();
  if (tower && !refused) {
    record_ = tower;
  } else {
    demo_ = refused ? TowerData() : DemoTower(catalog_, 3);  // a refused record shows an empty tower
    record_ = &demo_;
  }
  tower_.Init(*record_);
  // furniture of a room replaced by a structure edit goes back to the free stock
  tower_.takenDown = [](int itemId) {
    if (M_DataManager* data = M_DataManager::Instance()) data->dbUser.inventory.UpdateAvailableItemCount(itemId, 1);
  };
  tower_.raised = [](int floors) { Advance(AchievementKind::RiseBuiding, floors); };
  towerCamera_.PlayOpening();
  towerCamera_.SetMaxCameraPosYAndMove(static_cast<int>(record_->floorInfo.size()));
  // The state is applied directly because it has not changed and needs no announcement; this binds
  // the view to the right camera and marks the boxes for rebuilding.
  Apply(state_);
}

void TowerLobby::Show(TowerData* tower) { Init(tower, view_); }

void TowerLobby::InitReadOnly(const TowerData& tower, platform::scene3d::BoxView* view) {
  // Has to be set before Start runs, which would otherwise put the player's record in place of
  // this tower. The tower is copied into demo_ and the copy's writer cleared, so record_ never
  // points at the caller's object.
  readOnly_ = true;
  demo_ = tower;
  demo_.writer = nullptr;
  Init(&demo_, view);
}

// Copies the material's six face colours into look_ and returns true only when one differs, so an
// unchanged material does not force a rebuild each frame. The caller must have checked that
// roomMaterial is set.
bool TowerLobby::FollowRoomMaterial() {
  using F = platform::scene3d::BoxFace;
  const platform::render::Material& m = *roomMaterial;
  const platform::Color front = m.GetColor("_Color1_F"), back = m.GetColor("_Color1_B"), left = m.GetColor("_Color1_L"),
                        right = m.GetColor("_Color1_R"), top = m.GetColor("_Color1_T"), down = m.GetColor("_Color1_D");
  platform::Color* t = look_.faceTint;
  if (t[int(F::Front)] == front && t[int(F::Back)] == back && t[int(F::Left)] == left && t[int(F::Right)] == right &&
      t[int(F::Top)] == top && t[int(F::Bottom)] == down)
    return false;
  t[int(F::Front)] = front, t[int(F::Back)] = back, t[int(F::Left)] = left, t[int(F::Right)] = right;
  t[int(F::Top)] = top, t[int(F::Bottom)] = down;
  return true;
}

S_InputStateController* TowerLobby::Controller() const { return S_InputStateController::Instance(); }

void TowerLobby::ChangeInputState(InputState state) {
  if (readOnly_) return;
  // With a controller and live listeners, the request goes to the shared controller and Apply is
  // left to the CHANGE_INPUT_STATE event. Without either, the state is applied here at once.
  if (S_InputStateController* c = Controller(); c && listening_) c->ChangeInputState(state);
  else Apply(state);
}

void TowerLobby::OnEvent(EVENT_TYPE type, OnEvent::Sender, const EventParam& param) {
  if (type == EVENT_TYPE::CHANGE_INPUT_STATE) {
    // get_if gives null when the event carries another type, so a mismatched payload is ignored
    // instead of throwing. The two branches below rely on the same rule.
    if (const auto* s = std::get_if<InputState>(&param)) Apply(*s);
  } else if (type == EVENT_TYPE::CREATE_NEW_FLOOR) {
    if (const int* n = std::get_if<int>(&param)) towerCamera_.SetMaxCameraPosY(*n);
  } else if (type == EVENT_TYPE::CHANGE_SHADOW_COLOR) {
    if (const auto* c = std::get_if<TowerColor>(&param)) shadows_.ChangeShadowColor({c->r, c->g, c->b, c->a});
  }
}

void TowerLobby::Apply(InputState state) {
  // Has to be read before state_ is overwritten, or leaving the room editor could not be noticed
  // below.
  const bool wasEditing = Editing();
  state_ = state;
  towerCamera_.ChangeInputState(state);
  if (wasEditing && !Editing()) editCamera_.SetFirstTrans();  // the next room opens on the first view
  if (view_) view_->Bind(&batch_, Editing() ? &editCamera_.camera() : &towerCamera_.camera());
  // Groups are applied in the order they were registered, so an object listed in two groups ends
  // up as the later group decides.
  for (const StateControls& c : controls_) {
    const bool shown = std::find(c.states.begin(), c.states.end(), state) != c.states.end();
    for (platform::GameObject* go : c.objects) go->SetActive(shown);
  }
  dirty_ = true;
}

void TowerLobby::SetControls(std::vector<InputState> states, std::vector<platform::GameObject*> objects) {
  // The objects are kept as raw pointers and touched at each state change, so they must outlive
  // their use here. Applying the current state again gives the new group its right visibility
  // straight away.
  controls_.push_back({std::move(states), std::move(objects)});
  Apply(state_);
}

const platform::scene3d::OrthoCamera3D& TowerLobby::ActiveCamera() const {
  return Editing() ? editCamera_.camera() : towerCamera_.camera();
}

void TowerLobby::RotateTower(bool clockwise) {
  if (state_ == InputState::EDIT_WAll) return;  // the swipes are off while walls are chosen
  tower_.Rotate(clockwise);
}

void TowerLobby::OpenRoom(int gridX, int gridY) {
  TowerRoom* room = tower_.GetGridController(gridX, gridY);
  if (!room) return;
  editFloor_ = gridY, editSide_ = gridX;
  // Remembered for CloseRoom, which returns here. A room opened from any state other than
  // EDIT_TOWER closes to SHOW_TOWER.
  openedFrom_ = state_ == InputState::EDIT_TOWER ? InputState::EDIT_TOWER : InputState::SHOW_TOWER;
  editRoom_.Init(room->GetNowRoomData(), false);
  shadows_.ComputeShadowFrame(&editRoom_);
  selected_ = -1;
  ChangeInputState(InputState::EDIT_ROOM);
}

void TowerLobby::CloseRoom() {
  // Nothing is saved when no room is open or while the room is still being laid; closing then only
  // resets the editor.
  if (editFloor_ >= 0 && !editRoom_.isLaying()) {
    AdvanceDaily(AchievementKind::EditRoom);
    const RoomData room = editRoom_.GetNowRoomData();
    // the tower lays the room again once the record holds it
    record_->UpdateTowerData(room, [this, life = gameObject()->life(), room] {
      // The callback may run after this component is gone, so it holds the game object's life
      // record and checks it before using `this`. The two Complete methods guard themselves the
      // same way.
      if (life->alive && !life->destroyed) tower_.UpdateRoom(room);
    });
  }
  editRoom_.grid().ControlActiveGridUnit(nullptr, false, true);
  editFloor_ = editSide_ = selected_ = -1;
  ChangeInputState(openedFrom_);
}

void TowerLobby::Select(int index) {
  // Selecting the same piece again refreshes it without a new pulse, and -1, which clears the
  // selection, never pulses.
  const bool pulse = index >= 0 && index != selected_;
  selected_ = index;
  if (pulse) {
    shadows_.ComputeShadowDuring(kSelectPulseSeconds, &editRoom_);
    pulseTime_ = 0;
  }
  Refresh();
  const InputState want = index < 0 ? InputState::EDIT_ROOM : InputState::SELECTED_FURNITURE;
  // Moving the selection from one piece to another keeps the same state, so nothing is announced
  // again.
  if (state_ != want) ChangeInputState(want);
}

void TowerLobby::Refresh() {
  if (selected_ >= 0) {
    // selected_ must be a valid index into items() here, so code that removes pieces has to reset
    // it before a refresh.
    const FurniturePiece& p = editRoom_.items()[selected_];
    selectedFits_ = editRoom_.Fits(p, selected_);
    editRoom_.grid().ControlActiveGridUnit(&p.box(), p.isWallPiece(), selectedFits_);
  } else {
    selectedFits_ = true;
    editRoom_.grid().ControlActiveGridUnit(nullptr, false, true);
  }
  shadows_.ComputeShadowFrame(&editRoom_);
  dirty_ = true;
}

float TowerLobby::SelectedScale() const {
  if (pulseTime_ >= kSelectPulseSeconds) return 1;
  const float t = pulseTime_ / kSelectPulseSeconds;
  // The sine gives the bump and (1 - t) damps it. At 0.05 s, t is 0.25 and the scale about 1.053;
  // at 0.1 s it is 1.05; at 0.2 s it is back to 1.
  return 1 + 0.1f * std::sin(3.14159265f * t) * (1 - t);  // one bump, settling back
}

void TowerLobby::TurnSelected() {
  if (selected_ < 0) return;
  editRoom_.items()[selected_].SetNowDirection(-1, editRoom_.grid());
  // The turn itself is not refused when the piece no longer fits; this recomputes selectedFits_,
  // which PlaceSelected then checks.
  Refresh();
}

void TowerLobby::PlaceSelected() {
  // The selected piece already stands in editRoom_, so placing it only means letting go of it. One
  // that does not fit stays selected.
  if (selected_ < 0 || !selectedFits_) return;
  Select(-1);
}

void TowerLobby::RemoveSelected() {
  if (selected_ < 0) return;
  editRoom_.Remove(selected_);
  Select(-1);
}

void TowerLobby::ClearRoom() {
  editRoom_.ClearRoom();
  Select(-1);
}

void TowerLobby::EditAddCell() {
  const int side = tower_.nowShowGridX();
  EditWallAt(side, tower_.AddCellFloor(side));
}

void TowerLobby::EditModelRoom() {
  const int side = tower_.nowShowGridX();
  EditModelRoomAt(side, tower_.AddCellFloor(side));
}

bool TowerLobby::EditWallAt(int gridX, int gridY) {
  if (state_ != InputState::EDIT_TOWER || tower_.IsRotating() || gridX < 0 || gridX >= kSidesPerFloor || gridY < 0)
    return false;
  modelEdit_ = false;
  tower_.EditWall(gridX, gridY);
  ChangeInputState(InputState::EDIT_WAll);
  return true;
}

bool TowerLobby::EditModelRoomAt(int gridX, int gridY) {
  const auto& rooms = catalog_.modelRooms();
  if (state_ != InputState::EDIT_TOWER || tower_.IsRotating() || rooms.empty() || gridX < 0 ||
      gridX >= kSidesPerFloor || gridY < 0)
    return false;
  modelRoom_ = 0;
  // Wall and model-room editing share the EDIT_WAll state; this flag is what tells them apart.
  modelEdit_ = true;
  tower_.EditModelRoom(gridX, gridY, rooms[0].ToRoomData(gridX, gridY));
  ChangeInputState(InputState::EDIT_WAll);
  return true;
}

platform::Vector3 TowerLobby::CellCenter(int gridX, int gridY) const {
  constexpr float kHalf = 7.5f;  // half a room's 15 cells
  // A temporary child of the tower's node does the placing, so the result follows the tower's
  // current turn. For side 2 on floor 0 the half turn takes (7.5, 7.5, 7.5) to (-7.5, 7.5, -7.5)
  // before the tower's own transform.
  platform::scene3d::Node3D cell(&tower_.node());
  cell.set_localPosition({0, TowerFloor::kFloorHeight * static_cast<float>(gridY), 0});
  cell.set_localEuler({0, -90.0f * static_cast<float>(gridX), 0});
  return cell.TransformPoint({kHalf, kHalf, kHalf});
}

void TowerLobby::OnOffCaptureMode(bool isOn) {
  if (isOn) editCamera_.SetFirstTrans();
  captureMode_ = isOn;
}

void TowerLobby::NextModelRoom() {
  const auto& rooms = catalog_.modelRooms();
  if (!tower_.isEditingWall() || rooms.empty()) return;
  // Wraps to the first room after the last: with 3 rooms the index runs 0, 1, 2, 0. The empty test
  // above keeps the modulo from dividing by zero.
  modelRoom_ = (modelRoom_ + 1) % static_cast<int>(rooms.size());
  tower_.ChangeModelRoom(rooms[modelRoom_].ToRoomData(tower_.editGridX(), tower_.editGridY()));
}

void TowerLobby::CompleteEditModelRoom() {
  if (!tower_.isEditingWall()) return;
  // The state returns to EDIT_TOWER in the callback, not here, so the edit mode lasts until the
  // tower reports that it is done.
  tower_.CompleteEditModelRoom(*record_, [this, life = gameObject()->life()] {
    if (life->alive && !life->destroyed) ChangeInputState(InputState::EDIT_TOWER);
  });
}

bool TowerLobby::ItemCreate(int itemId) {
  const FurnitureEntry* entry = catalog_.Find(itemId);
  if (!Editing() || !entry || editRoom_.isLaying()) return false;
  if (selected_ >= 0) {
    editRoom_.RemoveNow(selected_);
    // The new piece can get the index of the one just removed: with five pieces and index 4
    // selected, removing and adding gives 4 again. Without this reset Select would take it for the
    // same piece and skip the pulse.
    selected_ = -1;
  }
  if (!editRoom_.CreateNew(*entry)) {
    Select(-1);
    return false;
  }
  Select(static_cast<int>(editRoom_.items().size()) - 1);
  return true;
}

void TowerLobby::NextWall() {
  if (!tower_.isEditingWall()) return;
  // the shells a room can get, None excepted
  const int next = static_cast<int>(tower_.NowWallType()) % (kWallTypeCount - 1) + 1;
  // The remainder keeps the result between 1 and kWallTypeCount - 1. If the count were 5, the
  // types would run 1, 2, 3, 4, 1, and 0 would lead to 1.
  tower_.ChangeWall(static_cast<WallType>(next));
}

void TowerLobby::CompleteEditWall() {
  if (!tower_.isEditingWall()) return;
  tower_.CompleteEditWall(*record_, [this, life = gameObject()->life()] {
    if (life->alive && !life->destroyed) ChangeInputState(InputState::EDIT_TOWER);
  });
}

void TowerLobby::CancelEditWall() {
  tower_.CancelEditWall();
  ChangeInputState(InputState::EDIT_TOWER);
}

// Moves the selected piece to where the finger's ray meets a surface it may stand or hang on.
// Callers must make sure that selected_ is not negative. False means the ray missed those
// surfaces; true does not promise that the piece moved.
bool TowerLobby::DragSelected(platform::Vector2 screen) {
  FurniturePiece& piece = editRoom_.items()[selected_];
  const RoomGrid& grid = editRoom_.grid();
  const platform::scene3d::Ray3D ray = ActiveCamera().ScreenRay(screen);
  const float g = static_cast<float>(grid.gridCount());
  std::optional<float> best;
  // `n` and `at` give the plane, and `a` and `b` the two axes (0 x, 1 y, 2 z) that must lie within
  // the grid. On the floor, axes 0 and 2 are checked: with a grid count of 15, x 3 and z 9 pass,
  // while z 16 is dropped. Of several hits the nearest along the ray wins, which decides between
  // two walls.
  const auto consider = [&](platform::Vector3 n, float at, int a, int b) {
    const auto t = platform::scene3d::RayPlane(ray, n, at);
    if (!t) return;
    const platform::Vector3 p = ray.At(*t);
    const float c[3] = {p.x, p.y, p.z};
    if (c[a] < 0 || c[a] > g || c[b] < 0 || c[b] > g) return;
    if (!best || *t < *best) best = t;
  };
  const WallFlags& w = grid.walls();
  if (piece.isGround()) {
    consider({0, 1, 0}, static_cast<float>(grid.GetAxisMinGrid(Axis::Y)), 0, 2);
  } else {
    // the wall planes the piece may hang on (the far sides in a room without walls)
    consider({1, 0, 0}, w.impossible ? g : static_cast<float>(grid.GetAxisMinGrid(Axis::X)), 1, 2);
    consider({0, 0, 1}, w.impossible ? g : static_cast<float>(grid.GetAxisMinGrid(Axis::Z)), 0, 1);
  }
  if (!best) return false;
  const platform::Vector3 before = piece.NowGrid();
  const int dir = piece.nowDirection();
  piece.SetPos(ray.At(*best), grid);
  // A finger moving within one grid cell changes nothing, so the fit test, shadows and rebuild are
  // skipped. The direction is compared too, since it can differ after SetPos while the cell stays
  // the same.
  if (piece.NowGrid().x != before.x || piece.NowGrid().y != before.y || piece.NowGrid().z != before.z ||
      piece.nowDirection() != dir)
    Refresh();
  return true;
}

void TowerLobby::Tap(platform::Vector2 screen) {
  if (readOnly_) return;  // looked at only
  const platform::scene3d::Ray3D ray = ActiveCamera().ScreenRay(screen);
  const auto hit = batch_.Raycast(ray);
  if (state_ == InputState::SHOW_TOWER || state_ == InputState::EDIT_TOWER) {
    if (captureMode_) return;  // the tower is being framed for a picture: no room opens
    if (hit && hit->tag < static_cast<int>(refs_.size())) OpenRoom(refs_[hit->tag].side, refs_[hit->tag].floor);
    return;
  }
  if (!Editing()) return;
  if (hit) return Select(hit->tag);
  // a tap on the room's floor or wall moves the selected piece there; one beside the room puts
  // the camera back
  if (selected_ < 0 || !DragSelected(screen)) editCamera_.SetDoFirstTrans();
}

void TowerLobby::Pinch(float scale) {
  if (state_ == InputState::SHOW_TOWER) towerCamera_.Pinch(scale);
  else if (Editing()) editCamera_.Pinch(scale);
}

void TowerLobby::ReadPinch() {
  const auto& input = platform::input::Input::Current();
  if (input.touchCount() < 2) {
    lastSpread_ = 0;
    return;
  }
  const platform::Vector2 d = input.GetTouch(0).position - input.GetTouch(1).position;
  const float spread = std::sqrt(d.x * d.x + d.y * d.y);
  // Zoom is the ratio between frames: a spread going from 200 to 220 gives 1.1. The first frame
  // with two fingers has no earlier spread and only stores one. A nonzero lastSpread_ also tells
  // OnDrag that a pinch is under way.
  if (lastSpread_ > 0 && spread > 0) Pinch(spread / lastSpread_);
  lastSpread_ = spread;
}

void TowerLobby::RebuildBoxes() {
  look_.shadow = shadows_.shadowColor();
  batch_.Clear();
  // Tags in the tower view are indexes into refs_, so it has to be emptied and refilled together
  // with the batch.
  refs_.clear();
  ++rebuilds_;
  // While a room is edited the tower is left out and refs_ stays empty; the base of 0 makes a
  // piece's tag its index in items(), which Tap hands to Select.
  if (Editing()) {
    RoomBoxes::Add(editRoom_, batch_, 0, look_, {selected_, selectedFits_, false, SelectedScale()},
                   &shadows_.ShadowsOf(editRoom_));
    markers_.Add(editRoom_, batch_, RoomBoxes::kMarker, {});
    return;
  }
  AddGroundAndPuffs();
  for (const auto& [number, floor] : tower_.floors())
    for (const auto& [side, room] : floor->rooms()) {
      // Each room's tags start where the previous room's ended. If the first room has 3 pieces,
      // the second starts at 3, and tag 4 means its piece 1.
      const int base = static_cast<int>(refs_.size());
      for (int i = 0; i < static_cast<int>(room->items().size()); ++i) refs_.push_back({number, side, i});
      RoomBoxes::Add(*room, batch_, base, look_, {-1, true}, &shadows_.ShadowsOf(*room));
    }
  if (const TowerRoom* preview = tower_.preview()) RoomBoxes::Add(*preview, batch_, -1000000, look_, {-1, true, true});
}

void TowerLobby::Update() {
  const float dt = platform::Time::deltaTime();
  ReadPinch();
  if (tower_.Tick(dt)) dirty_ = true;
  WatchLanding(dt);
  if (editRoom_.Tick(dt)) dirty_ = true;
  // Camera movement does not set dirty_: the view holds a pointer to the camera, and the boxes are
  // stored in world space.
  towerCamera_.Tick(dt);
  editCamera_.Tick(dt);
  if (shadows_.Tick(dt)) dirty_ = true;  // the shadow colour moved
  if (pulseTime_ < kSelectPulseSeconds) {
    pulseTime_ += dt;
    dirty_ = true;
  }
  if (Editing() && shadows_.IsDue(editRoom_)) dirty_ = true;
  if (roomMaterial && FollowRoomMaterial()) dirty_ = true;
  if (dirty_) RebuildBoxes();
  dirty_ = false;
}

void TowerLobby::WatchLanding(float dt) {
  for (Puff& p : puffs_) p.age += dt;
  // The count is kept so that the frame in which the last puffs expire still rebuilds. Otherwise
  // the list would be empty and their boxes would stay on screen.
  const size_t before = puffs_.size();
  std::erase_if(puffs_, [](const Puff& p) { return p.age >= kPuffSeconds; });
  if (!puffs_.empty() || before != puffs_.size()) dirty_ = true;
  const TowerRoom* preview = tower_.preview();
  // A different preview address restarts the landing timer, so each new preview gets its own
  // landing.
  if (preview != landingPreview_) {
    landingPreview_ = preview;
    landingTime_ = 0;
    if (!preview) return;
  }
  // Makes the puffs appear once per preview. If kDropSeconds were 0.3, the frame going from 0.28
  // to 0.31 would create them and later frames would return here. An EmptyWall preview lands
  // without dust.
  if (!preview || landingTime_ >= TowerStack::kDropSeconds) return;
  landingTime_ += dt;
  if (landingTime_ < TowerStack::kDropSeconds || tower_.NowWallType() == WallType::EmptyWall) return;
  // landed: a ring of dust puffs from the cell's floor, drifting out and up
  const platform::Vector3 c = CellCenter(tower_.editGridX(), tower_.editGridY());
  constexpr int kPuffs = 12;
  for (int i = 0; i < kPuffs; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / kPuffs;
    // The 12 directions are 30 degrees apart, and subtracting 7.5 goes from the cell's centre down
    // to its floor.
    puffs_.push_back({{c.x, c.y - 7.5f, c.z}, {std::cos(a), 0.35f, std::sin(a)}});
  }
  dirty_ = true;
}

void TowerLobby::AddGroundAndPuffs() {
  // the ground the tower stands on, so a tower without rooms still stands somewhere
  constexpr float kGround = 26;
  platform::scene3d::Box3D& g = batch_.Add();
  // Using the tower's matrix makes the ground turn with it; its top lies at height 0, where floor
  // 0 begins.
  g.world = tower_.node().WorldMatrix();
  g.local = {{-kGround, -3, -kGround}, {kGround, 0, kGround}};
  g.sortAnchor = tower_.node().TransformPoint({0, -3, 0});
  g.priority = RoomBoxes::kSlab - 1;
  RoomBoxes::Shade(g, {0.55f, 0.74f, 0.42f, 1});
  for (const Puff& p : puffs_) {
    // Runs from 0 towards 1 over the puff's life, shrinking it from 1.8 to 0.2 while its travel
    // slows down. At 0.5 the size is 1.0 and the distance factor 9 * 0.75 = 6.75.
    const float t = p.age / kPuffSeconds;
    const float size = 1.6f * (1 - t) + 0.2f;
    const platform::Vector3 at = p.from + p.dir * (9.0f * (1 - (1 - t) * (1 - t)));
    platform::scene3d::Box3D& b = batch_.Add();
    b.world = platform::Matrix4::Identity();
    b.local = {{at.x - size / 2, at.y, at.z - size / 2}, {at.x + size / 2, at.y + size, at.z + size / 2}};
    b.sortAnchor = at;
    b.priority = RoomBoxes::kPiece;
    RoomBoxes::Shade(b, {0.96f, 0.94f, 0.88f, 1});
  }
}

platform::Vector2 TowerLobby::ToScreen(platform::Vector2 p) const {
  const auto& cam = ActiveCamera();
  const float sw = static_cast<float>(platform::render::Screen::width());
  const float sh = static_cast<float>(platform::render::Screen::height());
  // Scales pixels to the camera's size and flips y. With a 1080 x 1920 screen and a 540 x 960
  // camera, (270, 480) becomes (135, 720).
  return {p.x * cam.width() / sw, (sh - p.y) * cam.height() / sh};
}

void TowerLobby::OnPointerDown(platform::ui::PointerEventData& e) {
  lastDrag_ = ToScreen(e.position);
  dragged_ = false;
  // Unscaled time keeps the length of a press independent of the game's time scale.
  downTime_ = platform::Time::unscaledTime();
  towerCamera_.FingerDown(lastDrag_);
  // a touch that starts on the selected piece drags it and keeps the camera still
  dragSelected_ = false;
  if (state_ == InputState::SELECTED_FURNITURE && selected_ >= 0)
    if (const auto hit = batch_.Raycast(ActiveCamera().ScreenRay(lastDrag_))) dragSelected_ = hit->tag == selected_;
}

void TowerLobby::OnDrag(platform::ui::PointerEventData& e) {
  const platform::Vector2 now = ToScreen(e.position);
  dragged_ = true;
  if (lastSpread_ > 0) {  // two fingers: the pinch has them
    // Kept up to date during a pinch so that the camera does not jump when one finger lifts and
    // dragging resumes.
    lastDrag_ = now;
    return;
  }
  if (dragSelected_) DragSelected(now);
  else if (Editing() && captureMode_) {
    // the view stays as it is while a picture is framed
  } else if (Editing()) {
    const S_InputStateController* c = Controller();
    if (c && c->nowCameraDragMode == CameraDragMode::Move) editCamera_.Pan(lastDrag_, now);
    else editCamera_.Drag(lastDrag_, now);
  } else {
    towerCamera_.FingerMove(now);
  }
  lastDrag_ = now;
}

void TowerLobby::OnPointerUp(platform::ui::PointerEventData& e) {
  // Comes before the state test so that the tower camera is released even when the state changed
  // during the touch.
  towerCamera_.FingerUp();
  dragSelected_ = false;
  // a sideways swipe over the tower turns it (a left swipe clockwise)
  if (state_ != InputState::SHOW_TOWER && state_ != InputState::EDIT_TOWER) return;
  const platform::Vector2 d = ToScreen(e.position) - ToScreen(e.pressPosition);
  // The swipe must be long enough and clearly sideways. On a width of 600 the limit is 90: a move
  // of (-120, 40) turns the tower clockwise, while (-120, 70) does not, as 120 is below twice 70.
  if (std::fabs(d.x) > kSwipeShare * ActiveCamera().width() && std::fabs(d.x) > 2 * std::fabs(d.y)) RotateTower(d.x < 0);
}

void TowerLobby::OnPointerClick(platform::ui::PointerEventData& e) {
  const S_InputStateController* c = Controller();
  const float threshold = c ? c->tapThreshold() : S_InputStateController::kTapSeconds;
  // OnDrag sets dragged_ however small the movement, so a press that produced a drag event is not
  // a tap. Without a controller the fixed kTapSeconds is the limit.
  if (dragged_ || platform::Time::unscaledTime() - downTime_ > threshold) return;  // held too long: no tap
  Tap(ToScreen(e.position));
}

}  // namespace brisora
