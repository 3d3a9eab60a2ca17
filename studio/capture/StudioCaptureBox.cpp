/*
 * Holds the capture box as one centre-and-size rectangle, from which the frame, the bars and the
 * handles are placed. Dragging a handle runs the other way: UpdateHandle rebuilds the rectangle
 * from the two handle positions, then CheckScale clamps it and writes the result back to the
 * handles. Preset sizes and slide moves change the rectangle first and then redraw. The size
 * events tell listeners which kind of size is now in force.
 */
#include "studio/capture/StudioCaptureBox.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Screen.h"

namespace brisora {

using platform::render::Screen;

platform::Rect StudioCaptureBox::SquareRectOf(int screenWidth, int screenHeight) {
  // The integer halves drop half a pixel on odd sizes. A 1080 x 1920 screen gives centre (540,
  // 960) and side 1080, so the edges lie at y 420 and 1500.
  const float w = static_cast<float>(screenWidth);
  return {static_cast<float>(screenWidth / 2), static_cast<float>(screenHeight / 2), w, w};
}

platform::Rect StudioCaptureBox::CaptureRectOf(const platform::Rect& box, int screenHeight) {
  const float h = static_cast<float>(screenHeight);
  // This reduces to the lower edge, box.y - box.height / 2, plus the pixel lost by the integer
  // half. Centre 600 and height 400 on a 1000-pixel screen give 200 + 2 * 100 = 400; centre 500 on
  // a 1001-pixel screen gives 301.
  const float y = (h - (box.y + box.height / 2)) + 2 * (box.y - static_cast<float>(screenHeight / 2));
  return {0, y, box.width, box.height};
}

platform::Rect StudioCaptureBox::GetCaptureRect() const { return CaptureRectOf(boxRect_, Screen::height()); }

void StudioCaptureBox::Start() {
  for (auto* handle : {upHandle.get(), downHandle.get()}) {
    if (!handle) continue;
    handleDrags_ += handle->DragEvent.Subscribe(platform::Owner(this), [this](platform::Vector2) {
      // UpdateHandle takes the handles as they are, even out of range; CheckScale must follow to
      // bring the box and both handles back within limits.
      UpdateHandle();
      CheckScale();
    });
  }
  SetSquareRect();
  UpdateImage();
  SetHandleToRect();
}

void StudioCaptureBox::SetSquareRect() {
  boxRect_ = SquareRectOf(Screen::width(), Screen::height());
  OnSquareSizeEvent.Invoke();
}

void StudioCaptureBox::ResizeSquareRect() {
  boxRect_ = SquareRectOf(Screen::width(), Screen::height());
  Reshape();
  OnSquareSizeEvent.Invoke();
}

void StudioCaptureBox::ResizeFullRect() {
  boxRect_ = {static_cast<float>(Screen::width() / 2), static_cast<float>(Screen::height() / 2),
              static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  Reshape();
  OnFullSizeEvent.Invoke();
}

void StudioCaptureBox::Reshape() {
  UpdateImage();
  SetHandleToRect();
}

void StudioCaptureBox::UpdateHandle() {
  if (!upHandle || !downHandle) return;
  const float a = upHandle->transform().position().y;
  const float b = downHandle->transform().position().y;
  boxRect_.x = static_cast<float>(Screen::width() / 2);
  boxRect_.y = b + (a - b) / 2;
  // The absolute value keeps the height positive when the handles have crossed: edges 1200 and 800
  // give centre 1000 and height 400 either way round.
  boxRect_.height = std::fabs(a - b);
  boxRect_.width = static_cast<float>(Screen::width());
  UpdateImage();
  OnRectSizeChangedEvent.Invoke();
}

void StudioCaptureBox::CheckScale() {
  const float h = static_cast<float>(Screen::height());
  // The height is limited before the centre, since the centre's range depends on it. With a
  // minimum of 200, a box of height 150 centred at 50 becomes height 200 centred at 100.
  if (boxRect_.height < minHeight) boxRect_.height = minHeight;
  else if (boxRect_.height > h) boxRect_.height = h;
  if (boxRect_.y < boxRect_.height / 2) boxRect_.y = boxRect_.height / 2;
  if (boxRect_.y + boxRect_.height / 2 > h) boxRect_.y = h - boxRect_.height / 2;
  Reshape();
}

// A move keeps the size, so it raises no size event and the size buttons keep their look.
void StudioCaptureBox::MoveUp(float addValue) {
  boxRect_.y += platform::Time::deltaTime() * addValue;
  const float top = static_cast<float>(Screen::height()) - boxRect_.height / 2;
  if (boxRect_.y > top) boxRect_.y = top;
  SetHandleToRect();
  UpdateImage();
  CheckScale();
}

void StudioCaptureBox::MoveDown(float addValue) {
  boxRect_.y -= platform::Time::deltaTime() * addValue;
  if (boxRect_.y < boxRect_.height / 2) boxRect_.y = boxRect_.height / 2;
  SetHandleToRect();
  UpdateImage();
  CheckScale();
}

namespace {

void PlaceY(platform::Transform& t, float y) {
  const platform::Vector3 p = t.position();
  t.set_position({p.x, y, p.z});
}

}  // namespace

void StudioCaptureBox::UpdateImage() {
  const platform::Rect& r = boxRect_;
  if (captureSizeRect) {
    captureSizeRect->set_sizeDelta({r.width, r.height});
    captureSizeRect->transform().set_position({r.x, r.y, 0});
  }
  // Each bar sits half its own height beyond the box's edge. With the edge at 1500 and a bar 800
  // high, its centre goes to 1900.
  if (topBoxRect) PlaceY(topBoxRect->transform(), r.y + r.height / 2 + topBoxRect->sizeDelta().y / 2);
  if (bottomBoxRect) PlaceY(bottomBoxRect->transform(), r.y - r.height / 2 - bottomBoxRect->sizeDelta().y / 2);
  if (centerSqaure) centerSqaure->transform().set_position({static_cast<float>(Screen::width() / 2), r.y, 0});
}

void StudioCaptureBox::SetHandleToRect() {
  const auto place = [](StudioCaptureBoxHandle* handle, float y) {
    if (!handle) return;
    const platform::Vector3 p = handle->transform().position();
    handle->transform().set_position({p.x, y, 0});
  };
  place(upHandle.get(), boxRect_.y + boxRect_.height / 2);
  place(downHandle.get(), boxRect_.y - boxRect_.height / 2);
}

}  // namespace brisora
