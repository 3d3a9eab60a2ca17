#pragma once
// A drawing site's last copy: the SDL call it made and the inputs that led to it. While the
// inputs are the same (map to the target, target, tint, texture pixels, and the blit cache's copy
// still held) the painter issues the same call again without working it out.

#include <SDL.h>

#include <cstdint>

#include "platform/core/Math.h"
#include "platform/render/Affine2D.h"
#include "platform/render/BlitHint.h"
#include "platform/render/Color32.h"

namespace platform::render {

struct CopyMemo {
  bool valid = false;
  // inputs
  uint64_t painter = 0;  // the painter that made the copy (its textures)
  Affine2D map;          // object units to target pixels
  int targetW = 0, targetH = 0;
  uint32_t version = 0;  // the texture's pixels
  Color tint;
  // the call
  SDL_Texture* texture = nullptr;
  SDL_Rect src{};
  SDL_FRect dst{};
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  Color32 mod;
  double angle = 0;
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  bool ex = false;       // SDL_RenderCopyEx
  bool blitted = false;  // the texture is the blit cache's copy named by `hint`
  BlitHint hint;
};

}  // namespace platform::render
