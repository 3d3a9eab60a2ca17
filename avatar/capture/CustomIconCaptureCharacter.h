#pragma once
// The icon tool's rig switches: each turns a group of the rig's layers on or off, and a capture
// mode per part type leaves visible only the body pieces that frame that kind of item.

#include <optional>

#include "records/avatar/CharacterPartType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace brisora {

namespace CharacterCody {
class Character;
}

class CustomIconCaptureCharacter : public platform::Behaviour<CustomIconCaptureCharacter> {
 public:
  platform::Weak<CharacterCody::Character> character;  // the rig the capture camera renders

  void SetCaptureMode(CharacterPartType type);

  void CaptureFrontHair();
  void CaptureBackHair();
  void CaptureEye();
  void CaptureEyebrow();
  void CaptureMouth();
  void CaptureFace();
  void CaptureTopInner();
  void CaptureTopOuter();
  void CaptureBottmPant();
  void CaptureBottomSkirt();
  void CaptureOnePiece();
  void CaptureBottomShoes();
  void CaptureBottomSocks();
  void CaptureACC();

  void SetActiveTop(bool active);
  void SetActiveInner(bool active);
  void SetActiveOuter(bool active);
  void SetActiveBottom(bool active);
  void SetActivePant(bool active);
  void SetActiveSocks(bool active);
  void SetActiveShoes(bool active);
  void SetActiveFrontHair(bool active);
  void SetActiveBackHair(bool active);
  void SetActiveSkinHead(bool active);
  void SetActiveEye(bool active);
  void SetActiveEyebrow(bool active);
  void SetActiveMouth(bool active);
  void SetActiveFace(bool active);
  void SetActiveSkirt(bool active);

 private:
  // What a mode leaves on; socks and shoes without a value stay as they were.
  struct Visibility {
    bool head, frontHair, backHair, top, skinBody, inner, outer, bottom, pant;
    std::optional<bool> socks, shoes;
    bool eye, eyebrow, mouth, face;
  };
  void Apply(const Visibility& v);
};

}  // namespace brisora
