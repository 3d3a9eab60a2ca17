#pragma once
// How a canvas's units relate to screen points: constant, or scaled with the screen against a
// reference resolution (1080 x 1920), matching width, height or a blend of both.

#include "platform/core/Behaviour.h"

namespace platform::ui {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler : public Behaviour<CanvasScaler> {
 public:
  ScaleMode uiScaleMode() const { return mode_; }
  void set_uiScaleMode(ScaleMode m) { mode_ = m; }
  Vector2 referenceResolution() const { return reference_; }
  void set_referenceResolution(Vector2 r) { reference_ = r; }
  // 0 = match width, 1 = match height.
  float matchWidthOrHeight() const { return match_; }
  void set_matchWidthOrHeight(float m) { match_ = m; }
  float scaleFactor() const { return scaleFactor_; }
  void set_scaleFactor(float s) { scaleFactor_ = s; }
  // Sprite pixels per canvas unit are sprite.pixelsPerUnit / referencePixelsPerUnit.
  float referencePixelsPerUnit() const { return referencePpu_; }
  void set_referencePixelsPerUnit(float p) { referencePpu_ = p; }

  // Canvas units per screen point for a screen of `screen` points.
  float ScaleFor(Vector2 screen) const;

 private:
  ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
  Vector2 reference_{1080, 1920};
  float match_ = 0;
  float scaleFactor_ = 1;
  float referencePpu_ = 100;
};

}  // namespace platform::ui
