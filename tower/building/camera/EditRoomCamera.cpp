#include "tower/building/camera/EditRoomCamera.h"

namespace brisora {

EditRoomCamera::EditRoomCamera(platform::Vector3 pivotAt) : camera_(&pivot_) {
  pivot_.set_localPosition(pivotAt);
  // from the pivot, tilted down 30 degrees and turned to face the room's open corner
  const auto look = platform::scene3d::Quaternion::Euler(30, -90, 0);
  camera_.node().set_localRotation(look);
  camera_.node().set_localPosition(look * platform::Vector3{0, 0, -kDistance});
  camera_.set_size(kSize);
  SetRotation(kStartRotY, 0);
}

void EditRoomCamera::SetRotation(float y, float z) {
  rotationY_ = y, rotationZ_ = z;
  pivot_.set_localEuler({0, rotationY_, rotationZ_});
}

void EditRoomCamera::Drag(platform::Vector2 last, platform::Vector2 current) {
  // screen y grows downwards here, so an upward drag (current.y < last.y) lowers rotationZ
  SetRotation(rotationY_ - (last.x - current.x) * kSensitivity, rotationZ_ - (last.y - current.y) * kSensitivity);
}

}  // namespace brisora
