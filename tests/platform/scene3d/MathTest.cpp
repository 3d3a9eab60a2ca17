/*
 * Pins down the rotation conventions that the 3D code shares: quaternions must match the Euler
 * angles of Matrix4::TRS, positive yaw turns +z toward +x, and a node's world transform applies
 * its own turn and offset before those of its parents.
 */
#include <gtest/gtest.h>

#include "platform/scene3d/Node3D.h"
#include "platform/scene3d/Quaternion.h"
#include "platform/scene3d/Vec3.h"

using namespace platform;
using namespace platform::scene3d;

namespace {

TEST(QuaternionTest, EulerRoundTripsAndAgreesWithTheMatrixConvention) {
  const Vector3 cases[] = {{0, 0, 0}, {0, 90, 0}, {0, 270, 0}, {30, 45, 0}, {10, 200, 350}, {80, 10, 20}, {45, 315, 90}};
  for (Vector3 e : cases) {
    const Quaternion q = Quaternion::Euler(e);
    // Compares the rotations and not the angles, because different Euler triples can describe the
    // same turn.
    EXPECT_LT(Angle(Quaternion::Euler(q.EulerAngles()), q), 0.01f) << e.x << "," << e.y << "," << e.z;
    const Matrix4 a = q.ToMatrix({1, 2, 3});
    const Matrix4 b = Matrix4::TRS({1, 2, 3}, e, Vector3::One());
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(a.m[i], b.m[i], 1e-5f) << i;
  }
}

TEST(QuaternionTest, YawTurnsAboutTheVerticalAndNegativeAnglesWrap) {
  EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * Vector3{0, 0, 1}, {1, 0, 0}));
  EXPECT_TRUE(Near(Quaternion::Euler(0, -90, 0) * Vector3{1, 0, 0}, {0, 0, 1}));
  EXPECT_NEAR(Quaternion::Euler(0, -180, 0).EulerAngles().y, 180, 1e-3f);
  EXPECT_NEAR(Quaternion::Euler(0, -90, 0).EulerAngles().y, 270, 1e-3f);
  // From 350 to 10 is 20 degrees through 0, so halfway is 0; blending the plain numbers would give
  // 180.
  const Quaternion half = Quaternion::Slerp(Quaternion::Euler(0, 350, 0), Quaternion::Euler(0, 10, 0), 0.5f);
  EXPECT_LT(Angle(half, Quaternion::Identity()), 0.01f);  // the shorter arc, through 0
}

TEST(Node3DTest, WorldIsParentTimesLocalInThatOrder) {
  Node3D tower;
  tower.set_localEuler({0, 90, 0});
  Node3D floor(&tower);
  floor.set_localPosition({0, 15, 0});
  Node3D room(&floor);
  room.set_localPosition({2, 0, 0});
  room.set_localEuler({0, -90, 0});
  // the room's point (1, 0, 0): room turn, room offset, floor rise, then the tower's turn
  EXPECT_TRUE(Near(room.TransformPoint({1, 0, 0}), {1, 15, -2}));
  EXPECT_LT(Angle(room.WorldRotation(), Quaternion::Identity()), 0.01f);
  // Undoes the chain from the outside in: the tower's turn gives (2, 15, 1), the floor's rise (2,
  // 0, 1), the room's offset (0, 0, 1) and its turn (1, 0, 0).
  EXPECT_TRUE(Near(room.InverseTransformPoint({1, 15, -2}), {1, 0, 0}));
}

}  // namespace
