#pragma once
// Blended one-to-one copies between ARGB8888 pixels, written straight into a software renderer's
// surface with the same integer arithmetic as SDL's own blit for them (so the pixels match bit
// for bit), eight pixels at a time where the processor has AVX2, else four. Built where that
// arithmetic is known (SSE2); elsewhere it declines and SDL copies.

#include <SDL.h>

#include <cstdint>

namespace platform::render {

class SurfaceBlit {
 public:
  struct Source {
    const uint32_t* pixels;
    int pitch;  // bytes
    int width, height;
  };
  // Blends `src` (a rectangle of `source`) onto `surface` at (x, y), cut to `clip` (null: none),
  // to the surface and to the source, as SDL_BlitSurface cuts. False, with nothing drawn, when
  // the surface is not ARGB8888 or the build has no fast blend.
  static bool Blend(const Source& source, const SDL_Rect& src, SDL_Surface& surface, int x, int y,
                    const SDL_Rect* clip);
};

}  // namespace platform::render
