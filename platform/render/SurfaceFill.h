#pragma once
// Blended rectangle fills written straight into a software renderer's ARGB8888 surface, with the
// same integer arithmetic as SDL's own blended fill (so the pixels match bit for bit), eight pixels
// at a time where the processor has AVX2, else four.

#include <SDL.h>

#include "platform/render/Color32.h"

namespace platform::render {

class SurfaceFill {
 public:
  // Blends `color` over `rect` of `surface` (an opaque colour replaces the pixels, as SDL's fill
  // without blending does), cut to `clip` (null: none) and to the surface. False, with nothing
  // drawn, when the surface is not ARGB8888.
  static bool Blend(SDL_Surface& surface, const SDL_Rect& rect, const SDL_Rect* clip, Color32 color);
  // Sets every pixel of `surface` to `color` (its alpha too), as SDL's clear does, but through the
  // caches, which the drawing that follows reads. False, with nothing drawn, when the surface is
  // not ARGB8888.
  static bool Clear(SDL_Surface& surface, Color32 color);
};

}  // namespace platform::render
