/*
 * Edits one sticker with finger, wheel and keys and checks its place, angle, scale, layer and
 * deletion. Setup opens the studio and places a square sticker, which the tests then reach through
 * the sticker pointer, even after a delete, since deleting takes the object out of the picture
 * without destroying it. Most gestures go through Drag() and Handle(); where frame timing or a
 * held pointer matters, the tests inject raw input and step the app themselves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "studio/editing/StudioObjectScaler.h"
#include "studio/editing/StudioObjectTrashImage.h"
#include "studio/objects/Sticker.h"
#include "tests/studio/StudioKit.h"

namespace brisora::test {
namespace {

constexpr float kRadians = 3.14159265f / 180.0f;

class Editing : public StudioKit {
 protected:
  void SetUp() override {
    StudioKit::SetUp();
    Open();
    Place("stickerButton", 3);  // a square sticker: its corner is 45 degrees below its x axis
    sticker = Find("Sticker0")->GetComponent<Sticker>();
  }
  // Drags the handle to where the sticker's corner points at `degrees` with the corner `reach`
  // times the unscaled half-diagonal away from its centre.
  void Handle(float degrees, float reach) {
    const platform::Vector2 size = sticker->RectSize();
    // An unturned square has its lower right corner at -45 degrees, so the finger goes 45 degrees
    // behind the wanted angle. Handle(90, 1.5) aims at 45 degrees, one and a half half-diagonals
    // out, and should leave angle 90 and scale 1.5.
    const float towards = (degrees - 45.0f) * kRadians;
    const float half = std::sqrt(size.x * size.x + size.y * size.y) / 2;
    const platform::Vector2 at = Screen(sticker->gameObject()) +
                                 platform::Vector2{std::cos(towards), std::sin(towards)} * (half * reach);
    Drag(Find("handle"), at);
  }
  platform::Vector3 Scale() { return sticker->transform().localScale(); }
  bool Deleted() { return !sticker->InPicture(); }

  Sticker* sticker = nullptr;
};

TEST_F(Editing, HandleTurnsWithASnapBackWithinFiveDegreesPastARightAngle) {
  // The snap works on one side: 93 is 3 past 90 and falls back, 96 is 6 past and stays, while 88
  // and 358 lie just short of a right angle and aren't pulled forward.
  struct Case {
    float dragged, shown;
  } cases[] = {{93, 90}, {96, 96}, {88, 88}, {2, 0}, {184, 180}, {358, 358}};
  for (const Case& c : cases) {
    Handle(45, 1.5f);  // from afar each time: a short move is no drag
    Handle(c.dragged, 1.5f);
    EXPECT_NEAR(sticker->ZAngle(), c.shown, 0.05) << "dragged to " << c.dragged;
    EXPECT_NEAR(Scale().y, 1.5f, 0.01) << "the corner stays under the finger";
  }
}

TEST_F(Editing, HandleScalesWithinTheLimitsAndKeepsTheMirror) {
  // A reach of 0.02 asks for scale 0.02 and stops at 0.75; the reach of 20 further down stops at
  // 5.
  Handle(45, 0.02f);  // next to the centre
  EXPECT_NEAR(Scale().y, 0.75f, 1e-4);
  EXPECT_NEAR(Scale().x, 0.75f, 1e-4);
  Tap("flipButton");
  Handle(45, 20);
  EXPECT_NEAR(Scale().y, 5.0f, 1e-4);
  EXPECT_NEAR(Scale().x, -5.0f, 1e-4) << "the mirrored sticker stays mirrored";
  // The frame follows: its handle is back on the visual bottom-right corner.
  const platform::Vector2 size = sticker->RectSize() * 5.0f;
  // Turns the corner (w/2, -h/2) by the sticker's angle. At 45 degrees a square's corner lies
  // straight to the right, with y = 0. The size stays positive although the sticker is mirrored,
  // because the handle keeps to the corner as seen.
  const float a = sticker->ZAngle() * kRadians;
  const platform::Vector2 corner{size.x / 2 * std::cos(a) + size.y / 2 * std::sin(a),
                                 size.x / 2 * std::sin(a) - size.y / 2 * std::cos(a)};
  const platform::Vector2 expected = Screen(sticker->gameObject()) + corner;
  EXPECT_NEAR(Screen(Find("handle")).x, expected.x, 0.5);
  EXPECT_NEAR(Screen(Find("handle")).y, expected.y, 0.5);
}

TEST_F(Editing, DraggingMovesTheObjectKeepingTheGrabOffset) {
  const platform::Vector2 start = Screen(sticker->gameObject());
  // Grabbed 30 right of and 20 above the centre, so a release at (400, 1400) leaves the centre at
  // (370, 1380).
  finger->Drag(start + platform::Vector2{30, 20}, {400, 1400});
  EXPECT_NEAR(Screen(sticker->gameObject()).x, 370, 0.01);
  EXPECT_NEAR(Screen(sticker->gameObject()).y, 1380, 0.01);
  EXPECT_EQ(Scaler()->Target(), sticker) << "the release keeps the selection";
  EXPECT_NEAR(Screen(Find("studioObjectScaler")).x, 370, 0.01) << "the frame follows";
}

TEST_F(Editing, TrashDeletesOnlyAReleaseOverItOnceArmed) {
  const platform::Vector2 trash = Screen(Find("studioObjectTrashImage"));
  // Released 3 frames after the press: the arming (0.1 s) was still pending.
  Drag(sticker->gameObject(), trash, 3);
  EXPECT_FALSE(Deleted());
  EXPECT_FALSE(Find("trashBgImage")) << "disarmed";
  Drag(sticker->gameObject(), {540, 900});
  EXPECT_FALSE(Deleted()) << "released away from the trash";
  // Twelve frames outlast the arming delay, so this release counts.
  Drag(sticker->gameObject(), trash, 12);
  EXPECT_TRUE(Deleted());
  EXPECT_EQ(Scaler()->Target(), nullptr);
  EXPECT_FALSE(Find("studioObjectScaler")) << "the frame is hidden";
  EXPECT_FALSE(Find("trashBgImage"));
}

TEST_F(Editing, LeavingTheTrashAndComingBackWithinItsDelayDoesNotDelete) {
  const platform::Vector2 trash = Screen(Find("studioObjectTrashImage"));
  const platform::Vector2 away = trash + platform::Vector2{0, -300};
  auto& in = platform::input::Input::Of(*app);
  auto move = [&](platform::Vector2 to) {
    in.InjectFrameBreak();
    in.InjectPointerMove(0, to);
  };
  in.InjectPointerDown(0, Screen(sticker->gameObject()));
  // Nothing is stepped in this loop, so the sticker's place stays the fixed start of the ten equal
  // parts of the way.
  for (int i = 1; i <= 10; ++i) move(Screen(sticker->gameObject()) + (away - Screen(sticker->gameObject())) * (i / 10.0f));
  move(trash);
  // Plays the press, the ten moves and the move onto the trash, each in its own frame, with two
  // frames to spare.
  h.Step(14);
  ASSERT_TRUE(Find("trashBgImage")) << "armed";
  EXPECT_TRUE(Find("studioObjectTrashImage")->GetComponent<StudioObjectTrashImage>()->isEnter);
  move(away);
  move(trash);  // back within 0.1 s: the pending exit still ends the hover
  h.Step(12);
  EXPECT_FALSE(Find("studioObjectTrashImage")->GetComponent<StudioObjectTrashImage>()->isEnter);
  // The pointer is over the trash, yet the hover has ended, and the hover decides.
  in.InjectPointerUp(0, trash);
  h.Step(3);
  EXPECT_FALSE(Deleted());
}

TEST_F(Editing, LayerButtonsMoveOneStepAndStopAtTheEnds) {
  Drag(sticker->gameObject(), {300, 1300});
  Place("stickerButton", 4);
  Place("stickerButton", 5);
  Tap(sticker->gameObject());  // selected, so in front
  platform::Transform& t = sticker->transform();
  const int front = t.GetSiblingIndex();
  EXPECT_EQ(front, t.parent()->childCount() - 1);
  Tap("layerFrontButton");
  EXPECT_EQ(t.GetSiblingIndex(), front) << "the front-most stays";
  Tap("layerBackButton");
  EXPECT_EQ(t.GetSiblingIndex(), front - 1);
  // The sticker is one step below the front, so front - 1 presses reach the back and the other
  // three press against the end.
  for (int i = 0; i < front + 2; ++i) Tap("layerBackButton");
  EXPECT_EQ(t.GetSiblingIndex(), 0) << "the back-most stays";
  Tap("layerFrontButton");
  EXPECT_EQ(t.GetSiblingIndex(), 1);
}

TEST_F(Editing, DeleteReturnsTheObjectWithItsLookResetAndItsPositionKept) {
  // Turned and enlarged first, so that the reset to angle 0 and scale 1 shows.
  Handle(120, 2);
  const platform::Vector2 at = Screen(sticker->gameObject());
  Tap("deleteButton");
  EXPECT_TRUE(Deleted());
  EXPECT_EQ(Scaler()->Target(), nullptr);
  EXPECT_EQ(Scale().x, 1);
  EXPECT_EQ(Scale().y, 1);
  EXPECT_EQ(sticker->ZAngle(), 0);
  EXPECT_NEAR(Screen(sticker->gameObject()).x, at.x, 0.01);
  EXPECT_NEAR(Screen(sticker->gameObject()).y, at.y, 0.01);
}

TEST_F(Editing, DesktopWheelScalesAndQETurnTheHeldObject) {
  auto& in = platform::input::Input::Of(*app);
  const platform::Vector2 at = Screen(sticker->gameObject());
  in.InjectPointerDown(0, at);
  h.Step(2);
  in.InjectWheel(60, at);  // one frame's 60 wheel steps: +1 scale
  h.Step(2);
  EXPECT_NEAR(Scale().x, 2, 1e-3);
  EXPECT_NEAR(Scale().y, 2, 1e-3);
  in.InjectKeyDown(platform::input::Key::Q);
  h.Step(10);
  in.InjectKeyUp(platform::input::Key::Q);
  h.Step(1);
  const float turned = sticker->ZAngle();
  EXPECT_NEAR(std::fmod(turned, 1.5f), 0, 1e-3);
  // Ten frames at 1.5 degrees give 15; a further frame may count before the key is seen as up.
  EXPECT_GE(turned, 15);
  in.InjectKeyDown(platform::input::Key::E);
  h.Step(4);
  in.InjectKeyUp(platform::input::Key::E);
  h.Step(1);
  EXPECT_LT(sticker->ZAngle(), turned);
  in.InjectPointerUp(0, at);
  h.Step(2);
  in.InjectKeyDown(platform::input::Key::Q);
  h.Step(3);
  in.InjectKeyUp(platform::input::Key::Q);
  const float released = sticker->ZAngle();
  h.Step(2);
  EXPECT_EQ(sticker->ZAngle(), released) << "keys turn only a held object";
}

}  // namespace
}  // namespace brisora::test
