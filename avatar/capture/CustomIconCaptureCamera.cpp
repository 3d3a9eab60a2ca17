/*
 * Maps a part type to a camera position and zoom, applies both to the shared capture camera and
 * hands the records to its batch capture. Framing holds the whole table; the two setters each use
 * one half of it.
 */
#include "avatar/capture/CustomIconCaptureCamera.h"

#include <utility>

#include "platform/core/Log.h"

namespace brisora {

// Returns false and leaves both outputs untouched for a type without framing. The size is half the
// view's height: shoes at y 0.33 with 0.73 show heights from -0.40 to 1.06.
bool CustomIconCaptureCamera::Framing(CharacterPartType type, platform::Vector3& position, float& size) const {
  using T = CharacterPartType;
  switch (type) {
    case T::HAIR_FRONT:
    case T::HAIR_BACK: position = HAIR_CAMERA_POS, size = hairSize; return true;
    case T::EYE:
    case T::EYEBROW:
    case T::MOUTH:
    case T::FACE:
    case T::ACCESSORY_EYE:
    case T::ACCESSORY_EAR:
    case T::ACCESSORY_MOUTH:
    case T::ACCESSORY_FACE: position = FACE_CAMERA_POS, size = faceSize; return true;
    case T::TOP_INNER:
    case T::TOP_OUTER: position = TOP_CAMERA_POS, size = topSize; return true;
    case T::BOTTOM_PANTS:
    case T::BOTTOM_SKIRT: position = BOTTOM_CAMERA_POS, size = bottomSize; return true;
    case T::ONEPIECE: position = ONEPIECE_CAMERA_POS, size = onepieceSize; return true;
    case T::SHOES:
    case T::SOCKS: position = SHOES_CAMERA_POS, size = shoesSize; return true;
    case T::ACCESSORY_HEAD:
    case T::ACCESSORY_BACKGROUND: position = HEAD_CAMERA_POS, size = kHeadSize; return true;
    case T::ACCESSORY_NECK: position = BODY_CAMERA_POS, size = neerSize; return true;
    // Shares the top's centre with a wider view: 1.53 with 2.4 spans -0.87 to 3.93, against 0.43
    // to 2.63 for a top.
    case T::ACCESSORY_HAND: position = TOP_CAMERA_POS, size = farSize; return true;
    case T::ACCESSORY_BODY: position = TOP_CAMERA_POS, size = hairSize; return true;
    default: return false;
  }
}

// Moves the capture object, not the camera, which follows as its child.
void CustomIconCaptureCamera::SetCameraPosition(CharacterPartType type) {
  platform::Vector3 position;
  float size = 0;
  if (CharacterCaptureCamera* capture = characterCaptureCamera.get(); capture && Framing(type, position, size))
    capture->transform().set_localPosition(position);
}

// A type without framing, or a missing camera, keeps the previous zoom.
void CustomIconCaptureCamera::SetCameraScale(CharacterPartType type) {
  platform::Vector3 position;
  float size = 0;
  if (platform::render::Camera* cam = captureCamera.get(); cam && Framing(type, position, size))
    cam->set_orthographicSize(size);
}

void CustomIconCaptureCamera::Capture(std::vector<CharacterData> cody, CharacterPartType characterPartType,
                                      CharacterCaptureCamera::TexturesCallback callback) {
  // Framing comes first because the batch renders with whatever position and zoom the camera has
  // by then.
  SetCameraPosition(characterPartType);
  SetCameraScale(characterPartType);
  CharacterCaptureCamera* capture = characterCaptureCamera.get();
  if (!capture || capture->IsRunning()) {
    // Nothing rendered: the caller still hears back, so an authoring pass does not wait forever.
    platform::Log::Warning("icon capture: capture camera missing or busy");
    if (callback) callback({});
    return;
  }
  capture->CaptureInstanceCharacter(std::move(cody), std::move(callback), ICON_SIZE, ICON_SIZE);
}

}  // namespace brisora
