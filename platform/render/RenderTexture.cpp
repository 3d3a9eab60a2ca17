/*
 * Binds a texture to the first renderer that asks for its SDL side and refuses others until it is
 * released. The SDL texture, owner_ and the entry in the renderer's adopted list are set up
 * together, and both ends can undo the bond: Release from here, DetachFromRenderer from the
 * renderer.
 */
#include "platform/render/RenderTexture.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/App.h"
#include "platform/render/Renderer.h"

namespace platform::render {

RenderTexture::RenderTexture(int width, int height)
    : BaseTexture(Kind::RenderTexture), width_(std::max(width, 1)), height_(std::max(height, 1)) {}

RenderTexture::~RenderTexture() { Release(); }

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height) {
  return std::make_shared<RenderTexture>(width, height);
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height) {
  return Renderer::Of(App::Current()).GetTemporary(width, height);
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& rt) {
  // Find does not create a renderer just to give a texture back.
  if (App* app = App::CurrentOrNull())
    if (Renderer* r = Renderer::Find(*app)) r->ReleaseTemporary(rt);
}

RenderTexture* RenderTexture::active() {
  App* app = App::CurrentOrNull();
  Renderer* r = app ? Renderer::Find(*app) : nullptr;
  return r ? r->activeTarget() : nullptr;
}

void RenderTexture::set_active(RenderTexture* rt) {
  if (App* app = App::CurrentOrNull()) Renderer::Of(*app).set_activeTarget(rt);
}

void RenderTexture::Release() {
  // Must come before the detach, which clears owner_.
  if (owner_) owner_->Forget(this);
  DetachFromRenderer();
}

void RenderTexture::DetachFromRenderer() {
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  owner_ = nullptr;
}

SDL_Texture* RenderTexture::sdlTexture(Renderer& renderer) {
  if (owner_ && owner_ != &renderer) return nullptr;
  if (texture_) return texture_;
  if (!renderer.ok()) return nullptr;
  texture_ = SDL_CreateTexture(renderer.sdl(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
  if (!texture_) return nullptr;
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  owner_ = &renderer;
  renderer.Adopt(this);
  // New target memory is undefined, so it is cleared to transparent. The previous target is
  // restored because this can run while another one is being drawn into.
  SDL_Texture* previous = SDL_GetRenderTarget(renderer.sdl());
  SDL_SetRenderTarget(renderer.sdl(), texture_);
  SDL_SetRenderDrawColor(renderer.sdl(), 0, 0, 0, 0);
  SDL_RenderClear(renderer.sdl());
  SDL_SetRenderTarget(renderer.sdl(), previous);
  return texture_;
}

}  // namespace platform::render
