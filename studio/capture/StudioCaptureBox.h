#pragma once
// The capture box of the screenshot view: a full-width band of the screen that the player frames
// with two handles (upper and lower edge) and moves with a slide area. Positions are screen pixels,
// origin at the lower left; the box keeps its centre and size.

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/ui/RectTransform.h"
#include "studio/capture/StudioCaptureBoxHandle.h"

namespace brisora {

enum class CaptureBoxSizeType { SQUARE = 0, FULL = 1, FREE = 2 };

class StudioCaptureBox : public platform::Behaviour<StudioCaptureBox> {
 public:
  StudioCaptureBox() = default;
  StudioCaptureBox(const StudioCaptureBox&) = delete;

  platform::Weak<platform::ui::RectTransform> topBoxRect, bottomBoxRect, captureSizeRect, centerSqaure;  // scene
  platform::Weak<StudioCaptureBoxHandle> upHandle, downHandle;                                          // scene
  float minHeight = 200;                                                                                // scene

  platform::Event<> OnRectSizeChangedEvent, OnSquareSizeEvent, OnFullSizeEvent;

  // The box: x, y its centre, width and height its size.
  const platform::Rect& BoxRect() const { return boxRect_; }
  // The screen rectangle to read (lower-left origin): the box's lower edge, one pixel higher on a
  // screen of odd height.
  platform::Rect GetCaptureRect() const;
  static platform::Rect CaptureRectOf(const platform::Rect& box, int screenHeight);
  // The square box of a screen: W x W at its centre.
  static platform::Rect SquareRectOf(int screenWidth, int screenHeight);

  void ResizeSquareRect();
  void ResizeFullRect();
  void MoveUp(float addValue);
  void MoveDown(float addValue);

  void Start() override;

 private:
  void SetSquareRect();
  void UpdateHandle();
  void CheckScale();
  void UpdateImage();
  void SetHandleToRect();
  void Reshape();

  platform::Rect boxRect_;
  platform::SubscriptionSet handleDrags_;
};

}  // namespace brisora
