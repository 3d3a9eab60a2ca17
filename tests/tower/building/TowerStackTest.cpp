/*
 * Exercises the tower's turning, building and editing, the pieces inside a room, the camera's drag
 * and height rules, and the check of stored records. The fixture's tower and lone room move only
 * when ticked, so a test starts an action, calls Until to let it play out, and then reads the
 * result. Edits are compared in the live tower, in the TowerData record handed to the completing
 * call, and in the events or callbacks they cause. The camera and record tests build their own
 * objects and need no event manager.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BuildingFixture.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/core/Harness.h"
#include "platform/scene3d/Vec3.h"
#include "tower/building/camera/TowerCamera.h"
#include "tower/building/structure/TowerStack.h"
#include "tower/core/events/M_EventManager.h"

using namespace brisora;
using platform::Vector3;
using platform::scene3d::Near;

namespace {

// The tower's turn and its rooms, with the bus live for the events they post.
class TowerStackTest : public ::testing::Test {
 protected:
  // The event manager is created in the body, after tower and room already exist as members, and
  // one harness step runs with it before a test body begins.
  TowerStackTest() : app(h.AddApp()), scope(app) {
    bus = platform::GameObject::Create("EventManager")->AddComponent<M_EventManager>();
    h.Step();
  }
  // The condition is tested before each tick, so one that already holds costs no time. The guard
  // stops after 10000 ticks, about 167 seconds at the default step, without failing by itself; the
  // expectations that follow must catch a state never reached.
  void Until(const std::function<bool()>& done, float dt = 1.0f / 60) {
    for (int guard = 0; !done() && guard < 10000; ++guard) tower.Tick(dt), room.Tick(dt);
  }
  // Clearing first keeps the list at exactly three floors, with index equal to floor number. The
  // only room is side 2 of floor 1, holding piece 2 at cell (3, 1, 3) with direction 0.
  TowerData ThreeFloors() {
    TowerData data;
    data.floorInfo.clear();
    for (int f = 0; f < 3; ++f) data.floorInfo.push_back(FloorData(f));
    data.floorInfo[1].roomInfo.push_back(RoomData(2, 1, {{2, {3, 1, 3, 0}}}, WallType::AllPossible));
    return data;
  }

  // Declaration order matters here: app comes from h, scope needs app, and tower and room are
  // built from catalog. Destruction runs the other way, so tower and room go while the scope and
  // harness still exist.
  platform::Harness h;
  platform::App& app;
  platform::App::Scope scope;
  EventManager* bus = nullptr;
  FurnitureCatalog catalog = buildingtest::SmallCatalog();
  TowerStack tower{catalog};
  TowerRoom room{nullptr, catalog, true};
};

TEST_F(TowerStackTest, FloorsStandFifteenApartAndASideTwoRoomTurnsHalfway) {
  tower.Init(ThreeFloors());
  ASSERT_EQ(tower.floors().size(), 3u);
  for (int f = 0; f < 3; ++f) EXPECT_TRUE(Near(tower.floors().at(f)->node().WorldPosition(), {0, 15.0f * f, 0})) << f;
  TowerRoom* r = tower.GetGridController(2, 1);
  ASSERT_NE(r, nullptr);
  EXPECT_FALSE(r->visible());
  // The room stays hidden while it is being laid, so its visibility and its final angle can only
  // be checked after this wait.
  Until([&] { return !r->isLaying(); });
  EXPECT_TRUE(r->visible());
  EXPECT_LT(Angle(r->node().localRotation(), platform::scene3d::Quaternion::Euler(0, -180, 0)), 0.01f);
  EXPECT_EQ(r->items().size(), 1u);
  // Floor 0 has no room and its projector is off, while floor 1 with its one room has it on.
  EXPECT_FALSE(tower.floors().at(0)->projectorActive());
  EXPECT_TRUE(tower.floors().at(1)->projectorActive());
}

TEST_F(TowerStackTest, TurnsWrapAndASwipeDuringATurnIsIgnored) {
  struct Step {
    bool clockwise;
    int side;
  };
  // Each row gives the direction and the side expected after it, starting from side 0: one step
  // back wraps to 3, and the step forward from 3 wraps to 0.
  const Step steps[] = {{false, 3}, {true, 0}, {true, 1}, {true, 2}, {true, 3}, {true, 0}};
  for (const Step& s : steps) {
    tower.Rotate(s.clockwise);
    EXPECT_TRUE(tower.IsRotating());
    tower.Rotate(!s.clockwise);  // during the turn: ignored
    // The shown side changes as soon as the turn starts, not when it ends. The opposite swipe just
    // above would have put it back to the old side had it counted.
    EXPECT_EQ(tower.nowShowGridX(), s.side);
    Until([&] { return !tower.IsRotating(); });
  }
  // The net result is four quarter turns, or 360 degrees, which must come back as 0; a value left
  // just under 360 would fail here.
  EXPECT_NEAR(tower.yaw(), 0, 1e-3f);  // one turn back and five forward, kept in [0, 360)
}

// The listener exists before Init, so the single 4 also shows that loading three floors announces
// nothing. The room on floor 3 adds the fourth floor, while the one for floor 9 leaves neither an
// event nor a room.
TEST_F(TowerStackTest, ANewFloorIsAnnouncedWithTheFloorCount) {
  buildingtest::IntEvents countsEvents(EVENT_TYPE::CREATE_NEW_FLOOR);
  std::vector<int>& counts = countsEvents.values;
  tower.Init(ThreeFloors());
  tower.CreateRoom(RoomData(0, 3, WallType::AllPossible), true);
  tower.CreateRoom(RoomData(1, 9, WallType::AllPossible), false);  // no such floor: nothing
  EXPECT_EQ(counts, std::vector<int>{4});
  EXPECT_NE(tower.GetGridController(0, 3), nullptr);
  EXPECT_EQ(tower.GetGridController(1, 9), nullptr);
}

TEST_F(TowerStackTest, WallEditOfTheAddCellStoresANewFloorAndCancelShowsTheRoomAgain) {
  buildingtest::IntEvents countsEvents(EVENT_TYPE::CREATE_NEW_FLOOR);
  std::vector<int>& counts = countsEvents.values;
  TowerData record = ThreeFloors();  // one room: side 2 of floor 1
  tower.Init(record);
  // The add cell is the first free one above a side's rooms: side 2 has a room on floor 1, so it
  // gets 2, and the empty side 0 gets 0.
  ASSERT_EQ(tower.AddCellFloor(2), 2);
  ASSERT_EQ(tower.AddCellFloor(0), 0);

  // over an existing room: hidden while the preview stands, shown again on cancel
  tower.EditWall(2, 1);
  TowerRoom* existing = tower.GetGridController(2, 1);
  // Both the existing room and the preview have to finish laying; otherwise the room could be
  // hidden merely because it was not laid yet.
  Until([&] { return !existing->isLaying() && !tower.preview()->isLaying(); });
  EXPECT_FALSE(existing->visible());
  EXPECT_EQ(tower.NowWallType(), WallType::AllPossible);
  tower.CancelEditWall();
  EXPECT_TRUE(existing->visible());
  EXPECT_FALSE(tower.isEditingWall());

  // the add cell above the top: a new floor, announced with the new count, in the record too
  tower.EditWall(2, 2);
  // Floor 2 rests at 2 * 15 = 30, and the preview starts kDrop above that before it lands.
  EXPECT_NEAR(tower.previewNode().localPosition().y, 30 + TowerStack::kDrop, 1e-4f) << "dropped from above";
  Until([&] { return !tower.isPreviewLanding(); });
  EXPECT_NEAR(tower.previewNode().localPosition().y, 30, 1e-4f);
  EXPECT_TRUE(Near(tower.previewNode().localScale(), {1, 1, 1}));
  // The wall type must be changed before completion, because the type chosen at that moment goes
  // into both the record and the live room.
  tower.ChangeWall(WallType::LeftBottom);
  bool done = false;
  // No tick separates this call from the check of done, so the callback has to run before the call
  // returns.
  tower.CompleteEditWall(record, [&] { done = true; });
  EXPECT_TRUE(done);
  EXPECT_FALSE(tower.isEditingWall());
  // The tower was loaded with floors 0 to 2, so a room placed on floor 2 is announced with a count
  // of 3.
  EXPECT_EQ(counts, std::vector<int>{3});
  ASSERT_NE(record.GetRoomData(2, 2), nullptr);
  EXPECT_EQ(record.GetRoomData(2, 2)->wallType, WallType::LeftBottom);
  ASSERT_NE(tower.GetGridController(2, 2), nullptr);
  EXPECT_EQ(tower.GetGridController(2, 2)->settingRoomData().wallType, WallType::LeftBottom);
}

TEST_F(TowerStackTest, TowerClearLeavesOneEmptyFloor) {
  TowerData record = ThreeFloors();
  tower.Init(record);
  bool done = false;
  // Clearing empties the record and the live tower together and calls back before returning. Floor
  // 0 remains, so the tower is never left without a floor.
  tower.TowerClear(record, [&] { done = true; });
  EXPECT_TRUE(done);
  EXPECT_EQ(record.GetTotalRoomCount(), 0);
  ASSERT_EQ(tower.floors().size(), 1u);
  EXPECT_TRUE(tower.floors().at(0)->rooms().empty());
}

TEST_F(TowerStackTest, AModelRoomOverARoomTakesDownEachOfItsPieces) {
  TowerData record = ThreeFloors();
  // The second piece is added before Init so that the record and the live room both start with
  // pieces 2 and 1.
  record.floorInfo[1].roomInfo[0].itemList.push_back({1, {6, 1, 6, 0}});  // two pieces at (2, 1)
  tower.Init(record);
  std::vector<int> takenDown;
  tower.takenDown = [&](int id) { takenDown.push_back(id); };
  // The model is described at side 0, floor 0; editing moves it to the target cell, so its own
  // position does not matter.
  RoomData model(0, 0, {{4, {7, 1, 7, 0}}}, WallType::Bottom);
  tower.EditModelRoom(2, 1, model);
  EXPECT_EQ(tower.previewRoom().Side(), 2) << "moved to the cell";
  EXPECT_EQ(tower.previewRoom().Floor(), 1);
  tower.CompleteEditModelRoom(record);
  // The ids follow the old room's item order, and the model's own piece 4 is not reported.
  // Afterwards the record holds the model's single piece in place of the two old ones.
  EXPECT_EQ(takenDown, (std::vector<int>{2, 1}));
  ASSERT_NE(record.GetRoomData(2, 1), nullptr);
  EXPECT_EQ(record.GetRoomData(2, 1)->wallType, WallType::Bottom);
  ASSERT_EQ(record.GetRoomData(2, 1)->itemList.size(), 1u);
  TowerRoom* r = tower.GetGridController(2, 1);
  Until([&] { return !r->isLaying(); });
  EXPECT_TRUE(r->visible());
  EXPECT_EQ(r->items().size(), 1u);
}

// Piece 3 needs a wall and piece 1 needs a floor. The cell and direction columns are read only for
// rows where a piece is made.
TEST_F(TowerStackTest, NewPiecesStartOnTheirWallOrFloorOrAreNotMade) {
  struct Case {
    WallType walls;
    int id;
    bool made;
    Vector3 cell;
    int direction;
  };
  const Case cases[] = {
      {WallType::LeftBottom, 3, true, {7, 7, 1}, 3},   // the left wall: (7, 7, 0) snapped onto it
      {WallType::RightBottom, 3, true, {1, 7, 7}, 0},  // the right wall
      {WallType::Bottom, 3, false, {}, 0},             // no wall: nothing
      {WallType::LeftBottom, 1, true, {7, 1, 7}, 0},   // a floor piece on the floor
      {WallType::LeftRight, 1, false, {}, 0},          // no floor: nothing
  };
  for (const Case& c : cases) {
    TowerRoom edit(nullptr, catalog, true);
    edit.Init(RoomData(0, 0, c.walls));
    buildingtest::Lay(edit);
    const FurniturePiece* piece = edit.CreateNew(*catalog.Find(c.id));
    // A mismatch ends the whole test, not just this row, which keeps the lines below from using a
    // null piece.
    ASSERT_EQ(piece != nullptr, c.made) << static_cast<int>(c.walls) << " " << c.id;
    EXPECT_EQ(edit.items().size(), c.made ? 1u : 0u);
    if (!piece) continue;
    EXPECT_TRUE(Near(piece->NowGrid(), c.cell)) << static_cast<int>(c.walls) << " " << c.id;
    EXPECT_EQ(piece->nowDirection(), c.direction);
  }
}

TEST_F(TowerStackTest, ClearRoomReportsEveryPieceOnceItHasGone) {
  buildingtest::IntEvents removedEvents(EVENT_TYPE::REMOVE_ITEM_IN_ROOM);
  std::vector<int>& removed = removedEvents.values;
  RoomData data(0, 0, WallType::AllPossible);
  // The five pieces stand two cells apart, at x = 2, 4, 6, 8 and 10, so that none blocks another.
  for (int i = 0; i < 5; ++i) data.itemList.push_back({2, {2.0f + 2 * i, 1, 3, 0}});
  room.Init(data);
  Until([&] { return !room.isLaying(); });
  ASSERT_EQ(room.items().size(), 5u);
  room.ClearRoom();
  EXPECT_TRUE(room.items().empty());
  float waited = 0;
  // ClearRoom empties the item list at once, but the events come only after kRemoveSeconds. Time
  // advances in steps of 0.05, so the measured wait may overshoot by one step, which the tolerance
  // of 0.051 allows for.
  for (int i = 0; i < 100 && removed.empty(); ++i) room.Tick(0.05f), waited += 0.05f;
  EXPECT_EQ(removed, std::vector<int>(5, 2));  // all five together
  EXPECT_NEAR(waited, TowerRoom::kRemoveSeconds, 0.051f);
  EXPECT_EQ(room.removing(), 0);
}

TEST_F(TowerStackTest, StoredRoomListsPiecesInOrderWithFourCoordinates) {
  room.Init(RoomData(1, 2, WallType::AllPossible));
  Until([&] { return !room.isLaying(); });
  EXPECT_TRUE(room.TryAdd(FurniturePiece(*catalog.Find(1), {5, 1, 5}, 1)));
  EXPECT_FALSE(room.TryAdd(FurniturePiece(*catalog.Find(2), {5, 1, 5})));  // inside the first
  EXPECT_TRUE(room.TryAdd(FurniturePiece(*catalog.Find(2), {10, 1, 10})));
  EXPECT_TRUE(room.TryAdd(FurniturePiece(*catalog.Find(3), {8, 6, 1})));
  // The refused piece leaves no trace: three entries remain, in the order they were added. The
  // four numbers are x, y, z and direction, so the first piece gives 5, 1, 5, 1.
  const RoomData stored = room.GetNowRoomData();
  ASSERT_EQ(stored.itemList.size(), 3u);
  const int ids[] = {1, 2, 3};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(stored.itemList[i].item_id, ids[i]);
    EXPECT_EQ(stored.itemList[i].coordinates.size(), 4u);
  }
  EXPECT_EQ(stored.itemList[0].coordinates, (std::vector<float>{5, 1, 5, 1}));
  EXPECT_EQ(stored.Side(), 1);
  EXPECT_EQ(stored.Floor(), 2);
}

TEST(TowerCameraTest, SmallDragsDoNothingThenTheDragFollows) {
  TowerCamera cam;
  cam.camera().set_viewport(540, 960);
  cam.SetMaxCameraPosY(10);
  cam.set_y(100);
  cam.FingerDown({270, 500});
  cam.FingerMove({270, 540});  // 40 px: under 5 % of 960
  EXPECT_FALSE(cam.isPossibleDrag());
  EXPECT_FLOAT_EQ(cam.y(), 100);
  // The finger is now 60 px from where it went down, over the 48 px threshold, though only 20 px
  // from the last move. The distance is therefore measured from the touch, not between moves.
  cam.FingerMove({270, 560});
  EXPECT_TRUE(cam.isPossibleDrag());
  EXPECT_GT(cam.y(), 100);
  const float y = cam.y();
  cam.FingerMove({270, 561});  // small moves follow once dragging
  EXPECT_GT(cam.y(), y);
  cam.FingerUp();
}

TEST(TowerCameraTest, HeightLimitMoveAndEditSize) {
  TowerCamera cam;
  cam.SetMaxCameraPosYAndMove(4);
  // The limits checked here, 135 for four floors and 90 for one, differ by 15 per floor, the same
  // spacing as the floors themselves.
  EXPECT_FLOAT_EQ(cam.maxCameraPosY(), 135);
  // The move takes about 0.7 seconds and stops at 120, one floor height below the limit. With a
  // single floor no move starts and the height stays as it was.
  float t = 0;
  while (cam.isMoving()) cam.Tick(0.05f), t += 0.05f;
  EXPECT_NEAR(t, 0.7f, 0.051f);
  EXPECT_FLOAT_EQ(cam.y(), 120);
  TowerCamera one;
  const float y = one.y();
  one.SetMaxCameraPosYAndMove(1);
  EXPECT_FLOAT_EQ(one.maxCameraPosY(), 90);
  EXPECT_FALSE(one.isMoving());
  EXPECT_FLOAT_EQ(one.y(), y);
  one.ChangeInputState(InputState::EDIT_TOWER);
  EXPECT_FLOAT_EQ(one.camera().size(), 48);
}

}  // namespace

#include "tower/building/structure/TowerRecordCheck.h"

namespace {

TEST(TowerRecordCheckTest, OutsideRecordsWithBadRoomsAreRefusedWithAReason) {
  using J = platform::data::OrderedJson;
  const auto room = [](int x, int y, int wall) { return J{{"gridX", x}, {"gridY", y}, {"wallType", wall}, {"itemInfo", J::array()}}; };
  const auto tower = [](J rooms0) { return J{{"f0", {{"floorNumber", 0}, {"roomInfo", rooms0}}}}; };
  struct Case {
    const char* what;
    J doc;
    bool refused;
  };
  // Each bad row breaks one rule, and sides 0 and 3 in the good row are the outermost ones
  // allowed. An empty refusal text means the record is accepted.
  const Case cases[] = {
      {"good", tower({{"r0", room(0, 0, 7)}, {"r1", room(3, 0, 5)}}), false},
      {"unknown wall type", tower({{"r0", room(0, 0, 42)}}), true},
      {"side 4", tower({{"r0", room(4, 0, 7)}}), true},
      {"room of another floor", tower({{"r0", room(1, 5, 7)}}), true},
      {"side twice", tower({{"r0", room(1, 0, 7)}, {"r1", room(1, 0, 3)}}), true},
  };
  for (const Case& c : cases) EXPECT_EQ(!TowerRecordCheck::Refusal(TowerData(c.doc)).empty(), c.refused) << c.what;
  // floor numbers outside the array or with gaps come back as a fresh tower, which passes
  const J gap{{"f0", {{"floorNumber", 0}, {"roomInfo", J::object()}}}, {"f1", {{"floorNumber", 5}, {"roomInfo", J::object()}}}};
  // The replacement happens while the record is read, so the check only ever sees the single fresh
  // floor.
  const TowerData read(gap);
  EXPECT_EQ(read.floorInfo.size(), 1u);
  EXPECT_TRUE(TowerRecordCheck::Refusal(read).empty());
}

}  // namespace
