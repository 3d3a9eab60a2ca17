#pragma once
// The icon tool's camera: points the capture camera at the body region of a part type with that
// type's zoom, then renders one square icon per record.

#include <functional>
#include <vector>

#include "avatar/capture/CharacterCaptureCamera.h"
#include "records/avatar/CharacterData.h"
#include "records/avatar/CharacterPartType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"
#include "platform/render/Camera.h"

namespace brisora {

class CustomIconCaptureCamera : public platform::Behaviour<CustomIconCaptureCamera> {
 public:
  static constexpr int ICON_SIZE = 384;

  platform::Weak<CharacterCaptureCamera> characterCaptureCamera;  // moved by the tool
  platform::Weak<platform::render::Camera> captureCamera;         // its camera; the tool zooms it

  // Orthographic half-heights.
  float neerSize = 1.45f;
  float farSize = 2.4f;
  float faceSize = 1.5f;
  float hairSize = 2.1f;
  float topSize = 1.1f;
  float bottomSize = 0.95f;
  float onepieceSize = 1.16f;
  float shoesSize = 0.73f;
  static constexpr float kHeadSize = 2;

  // Positions local to the capture camera's parent.
  platform::Vector3 HAIR_CAMERA_POS{0, 2.8f, -10};
  platform::Vector3 HEAD_CAMERA_POS{0, 3.8f, -10};
  platform::Vector3 FACE_CAMERA_POS{0, 3.4f, -10};
  platform::Vector3 BODY_CAMERA_POS{0, 1.2f, -10};
  platform::Vector3 ONEPIECE_CAMERA_POS{0, 1.31f, -10};
  platform::Vector3 TOP_CAMERA_POS{0, 1.53f, -10};
  platform::Vector3 BOTTOM_CAMERA_POS{0, 0.9f, -10};
  platform::Vector3 SHOES_CAMERA_POS{0, 0.33f, -10};

  // Frames `characterPartType`, then renders every record into an ICON_SIZE square, in order.
  void Capture(std::vector<CharacterData> cody, CharacterPartType characterPartType,
               CharacterCaptureCamera::TexturesCallback callback);
  // Types outside HAIR_FRONT..ACCESSORY_BACKGROUND change nothing.
  void SetCameraPosition(CharacterPartType type);
  void SetCameraScale(CharacterPartType type);

 private:
  // The framing of a type, or none.
  bool Framing(CharacterPartType type, platform::Vector3& position, float& size) const;
};

}  // namespace brisora
