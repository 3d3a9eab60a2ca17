#pragma once
// Draws textured and filled quads into the renderer's current target. Positions are given in an
// object's own units (y up) with its object-to-world map; the view maps world to target pixels.

#include <SDL.h>

#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Affine2D.h"
#include "platform/render/BlitHint.h"
#include "platform/render/Color32.h"
#include "platform/render/CopyMemo.h"
#include "platform/render/MeshMemo.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteQuad.h"

namespace platform::render {

class BaseTexture;
class BlitCache;
class DrawRecorder;
class Renderer;
class Texture;
class TextureCache;

class Painter {
 public:
  struct Vertex {
    Vector2 local;  // object units
    Vector2 uv;     // 0..1 over the texture, (0, 0) its top-left corner
  };

  // `blits` (software renderers only) supplies pre-transformed copies of CPU textures.
  Painter(Renderer& owner, SDL_Renderer* sdl, TextureCache& cache, BlitCache* blits);

  // Draws into `target` (null = the renderer's default target) of `width` x `height` from now on;
  // clears the clip stack.
  void SelectTarget(SDL_Texture* target, int width, int height);
  // The surface a software renderer draws its default target into, when it is one this painter
  // may write itself (null: none); fills and one-to-one blended copies on it skip SDL's slower loops.
  void set_screenSurface(SDL_Surface* surface) { screenSurface_ = surface; }
  // Sets every pixel of the target (the clip is ignored).
  void Clear(Color32 color);
  int targetWidth() const { return width_; }
  int targetHeight() const { return height_; }
  void set_view(const Affine2D& v) { view_ = v; }
  const Affine2D& view() const { return view_; }

  // `src` is a rectangle of texture pixels (top-left origin); `local` the quad in object units.
  // `hint` (kept by the drawing site) speeds up and steadies the software renderer's copies.
  void DrawTexture(const BaseTexture& tex, const Rect& src, const Rect& local, const Affine2D& world, Color tint,
                   bool flipX = false, bool flipY = false, BlitHint* hint = nullptr);
  void DrawTexture(const BaseTexture& tex, const Rect& local, const Affine2D& world, Color tint);
  // A draw list's sprite: DrawTexture, but while the inputs `memo` recorded hold, its call again.
  void DrawQuad(const SpriteQuad& quad, const Affine2D& world, CopyMemo& memo);
  // Starts loading what DrawQuad will read (a few draws ahead of it).
  void Prefetch(const SpriteQuad& quad, const CopyMemo& memo) const;
  void FillRect(const Rect& local, const Affine2D& world, Color color);
  // Nine-slice: the `border` (pixels of `src`) keeps its size at `unitsPerPixel`, the centre stretches.
  void DrawSliced(const BaseTexture& tex, const Rect& src, const SpriteBorder& border, float unitsPerPixel,
                  const Rect& local, const Affine2D& world, Color tint);
  // Triangles with per-vertex texture coordinates; `tex` may be null for a flat colour.
  void DrawTriangles(const BaseTexture* tex, std::span<const Vertex> vertices, std::span<const int> indices,
                     const Affine2D& world, Color tint);
  // Per-vertex coloured triangles already in target pixels (the view is not applied), blended;
  // opaque ones may be written unblended (`blend` false), which the software renderer fills far
  // faster.
  void DrawFlatGeometry(std::span<const Vector2> xy, std::span<const Color32> colors, std::span<const int> indices,
                        bool blend = true);

  // A bent picture on the software renderer: the mesh (object units, uv over `tex`) baked
  // straight into target pixels, filtered, and drawn as one copy; baked again only when it lands
  // more than half a pixel off the last bake in `memo`. False (nothing drawn) without a blit cache,
  // or, unless `mayBake`, when the last bake does not serve. `meshVersion` (0 = unknown), when
  // the caller changes it whenever the vertices change, lets a repeated draw skip the comparison.
  bool DrawMesh(const Texture& tex, std::span<const Vertex> vertices, std::span<const int> indices,
                const Affine2D& world, Color tint, MeshMemo& memo, bool mayBake = true, uint32_t meshVersion = 0);

  // While recording: the mesh as the textured triangles SDL would draw for it, standing in the
  // recording's drawing replay for the calls made until EndMeshRecord(). The triangles are
  // worked out by CompleteRecording(), so `tex`, `vertices` and `indices` must stay until then.
  void BeginMeshRecord(const Texture& tex, std::span<const Vertex> vertices, std::span<const int> indices,
                       const Affine2D& world, Color tint);
  void EndMeshRecord();
  // Gives the recorder the triangles of the meshes recorded so far; the renderer calls it at the
  // end of each frame, outside its own time.
  void CompleteRecording();

  // Restricts drawing to the target-space bounds of `local` (intersected with the current clip).
  void PushClip(const Rect& local, const Affine2D& world);
  void PopClip();
  // The current clip in target pixels (the whole target when none).
  Rect clipRect() const;

  int drawCalls() const { return drawCalls_; }
  void ResetStats() { drawCalls_ = 0; }
  SDL_Texture* Resolve(const BaseTexture& tex);
  // Records the SDL calls from now on into `recorder` (null stops), completing the last one's.
  void set_recorder(DrawRecorder* recorder);

 private:
  struct Quad {
    Vector2 origin, ux, uy;  // target pixels: corner of local (x, y) and the two edges
  };
  Quad Map(const Rect& local, const Affine2D& world) const;
  bool Offscreen(const Quad& q) const;
  void ApplyClip();
  // `vertices` mapped by `m` into xy_ and uv_, with colors_ all `c`.
  void MapVertices(std::span<const Vertex> vertices, const Affine2D& m, Color32 c);
  void BlitSoftware(const Texture& tex, const Rect& src, const Quad& q, Color32 tint, bool flipX, bool flipY,
                    BlitHint* hint);
  // The SDL calls; each one counts as a draw call and is recorded when a recorder is attached.
  void Copy(SDL_Texture* t, const SDL_Rect& src, const SDL_FRect& dst, SDL_BlendMode blend, Color32 mod);
  void CopyEx(SDL_Texture* t, const SDL_Rect& src, const SDL_FRect& dst, SDL_BlendMode blend, Color32 mod,
              double angle, SDL_RendererFlip flip);
  void Fill(const SDL_FRect& rect, Color32 color);
  // A fill written into the surface of the default target; false when it cannot be.
  bool FillDirect(const SDL_FRect& rect, Color32 color);
  // A blended one-to-one copy of a streaming texture written into that surface; false when it
  // cannot be.
  bool CopyDirect(SDL_Texture* t, const SDL_Rect& src, const SDL_FRect& dst);
  bool Repeats(const CopyMemo& memo, const Affine2D& map, const Texture& tex, Color tint) const;
  void Reissue(const CopyMemo& memo);
  // Whether `memo`'s bake was made by this painter from `tex` in `tint` for the current target.
  bool SameBake(const MeshMemo& memo, const Texture& tex, Color32 tint) const;
  // Whether `memo`'s bake serves the mesh in mesh_ moved by the whole pixels (dx, dy).
  bool Holds(const MeshMemo& memo, const Texture& tex, Color32 tint, int& dx, int& dy) const;
  void BakeMesh(const Texture& tex, std::span<const Vertex> vertices, std::span<const int> indices, Color32 tint,
                MeshMemo& memo);

  Renderer& owner_;
  SDL_Renderer* sdl_;
  TextureCache& cache_;
  BlitCache* blits_;
  DrawRecorder* recorder_ = nullptr;
  struct RecordedMesh {
    size_t command;
    const Texture* texture;
    std::span<const Vertex> vertices;
    std::span<const int> indices;
    Affine2D map;
    Color32 tint;
  };
  std::vector<RecordedMesh> recordedMeshes_;  // waiting for their triangles
  CopyMemo* capture_ = nullptr;  // the call DrawQuad is working out lands here
  uint64_t serial_;
  Affine2D view_;
  int width_ = 0, height_ = 0;
  SDL_Surface* screenSurface_ = nullptr;
  SDL_Surface* direct_ = nullptr;  // the surface of the current target, when it is screenSurface_
  std::vector<Rect> clips_;
  SDL_Rect sdlClip_{};  // as last given to SDL, when clips_ holds any
  std::vector<float> xy_, uv_;
  std::vector<Vector2> mesh_;  // DrawMesh's vertices in target pixels
  std::vector<SDL_Color> colors_;
  int drawCalls_ = 0;
};

}  // namespace platform::render
