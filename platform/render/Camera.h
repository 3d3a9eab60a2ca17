#pragma once
// An orthographic camera: draws the registered drawables whose layer is in its culling mask,
// sorted, into the screen or its target texture. Cameras draw in depth order; a disabled camera
// draws only when Render() is called.

#include <cstdint>
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/render/Affine2D.h"
#include "platform/render/RenderTexture.h"

namespace platform::render {

enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera : public Behaviour<Camera> {
 public:
  // The first enabled camera tagged "MainCamera" of the current App, else the first enabled one.
  static Camera* main();
  static Camera* Main(App& app);

  bool orthographic() const { return true; }
  // Half the view height in world units.
  float orthographicSize() const { return orthographicSize_; }
  void set_orthographicSize(float s) { orthographicSize_ = s; }
  float depth() const { return depth_; }
  void set_depth(float d) { depth_ = d; }
  uint32_t cullingMask() const { return cullingMask_; }
  void set_cullingMask(uint32_t m) { cullingMask_ = m; }
  Color backgroundColor() const { return background_; }
  void set_backgroundColor(Color c) { background_ = c; }
  CameraClearFlags clearFlags() const { return clearFlags_; }
  void set_clearFlags(CameraClearFlags f) { clearFlags_ = f; }
  const std::shared_ptr<RenderTexture>& targetTexture() const { return target_; }
  void set_targetTexture(std::shared_ptr<RenderTexture> t) { target_ = std::move(t); }

  // Size of what the camera draws into: the target texture, else the screen (reference pixels).
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  // Screen points are in the camera's pixels, (0, 0) bottom-left; z is the distance from the camera.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  // World to the pixels of a target of `width` x `height` (y down).
  Affine2D WorldToTarget(int width, int height) const;
  bool Culls(int layer) const { return (cullingMask_ >> (layer & 31) & 1u) != 0; }

  // Draws now, into the target texture or the screen.
  void Render();

  void OnEnable() override;
  void OnDisable() override;

 private:
  float orthographicSize_ = 5;
  float depth_ = 0;
  uint32_t cullingMask_ = 0xFFFFFFFFu;
  Color background_{0.19f, 0.30f, 0.47f, 1};
  CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
  std::shared_ptr<RenderTexture> target_;
  bool registered_ = false;
};

}  // namespace platform::render
