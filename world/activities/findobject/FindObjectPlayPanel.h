#pragma once
// The hunt screen: the hint picture of the object to find, at its native size scaled so that its
// shorter side is kHintSide units and its proportions stay.

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"

namespace platform::ui {
class Image;
class RectTransform;
}  // namespace platform::ui

namespace brisora {

class FindObject;

class FindObjectPlayPanel : public platform::Behaviour<FindObjectPlayPanel> {
 public:
  static constexpr float kHintSide = 20.0f;

  platform::Weak<platform::ui::Image> imgTargetFindObject;
  platform::Weak<platform::ui::RectTransform> imgRectTr;

  void InitPanel();
  void ActivePanel(bool active);
  void UpdateFindObject(const FindObject& target);
  // The shown size of a picture of `native` size.
  static platform::Vector2 HintSize(platform::Vector2 native);
};

}  // namespace brisora
