#pragma once
// A texture that cameras and blits draw into, living on one App's renderer. Made on the renderer
// that first draws into or reads it; freed with the texture or the renderer.

#include <memory>

#include "platform/render/BaseTexture.h"

struct SDL_Texture;

namespace platform::render {

class Renderer;

class RenderTexture final : public BaseTexture {
 public:
  RenderTexture(int width, int height);
  ~RenderTexture() override;
  static std::shared_ptr<RenderTexture> Create(int width, int height);

  // A target from the current App's pool (reused after ReleaseTemporary); the contents are
  // undefined until drawn.
  static std::shared_ptr<RenderTexture> GetTemporary(int width, int height);
  static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& rt);
  // The current App's active target for ReadPixels (null = the screen).
  static RenderTexture* active();
  static void set_active(RenderTexture* rt);

  int width() const override { return width_; }
  int height() const override { return height_; }
  // Frees the GPU side; the next use makes it again (cleared).
  void Release();

  // The SDL texture on `renderer`; made on first use. Null when it lives on another renderer.
  SDL_Texture* sdlTexture(Renderer& renderer);
  Renderer* owner() const { return owner_; }
  // Called by the owning renderer when it goes away.
  void DetachFromRenderer();

 private:
  int width_, height_;
  Renderer* owner_ = nullptr;
  SDL_Texture* texture_ = nullptr;
};

}  // namespace platform::render
