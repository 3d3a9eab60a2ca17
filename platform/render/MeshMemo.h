#pragma once
// A bent picture's last bake in target pixels (see Painter::DrawMesh): the inputs it was made
// from and the blit cache's texture holding it. While the mesh lands within half a pixel of the
// baked one (give or take a whole-pixel move) the painter draws the same texture again; drawn
// again with the same mesh version and map, it is not even compared.

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Affine2D.h"
#include "platform/render/BlitHint.h"
#include "platform/render/Color32.h"

namespace platform::render {

struct MeshMemo {
  bool valid = false;
  uint64_t painter = 0;    // the painter that baked it
  uint64_t texture = 0;    // the source's id and version
  uint32_t version = 0;
  Color32 tint;
  int targetW = 0, targetH = 0;
  bool clipped = false;    // cut at the target's edges: only good where it was baked
  std::vector<Vector2> xy; // the baked mesh in target pixels
  int x = 0, y = 0;        // the baked texture's top-left corner in the target
  BlitHint hint;           // the texture in the blit cache (and its width and height)
  SDL_Texture* sdl = nullptr;
  // The last draw: the caller's version of the mesh (0 = none), its map and the bake's offset.
  uint32_t drawnMesh = 0;
  Affine2D drawnMap;
  int drawnDx = 0, drawnDy = 0;
};

}  // namespace platform::render
