/*
 * Maps quads, fills and triangle meshes from object units to target pixels and issues them as SDL
 * renderer calls, or writes pixels straight into the screen surface when that is possible. A
 * textured quad goes through Map and Offscreen, then either to a ready-made copy from the blit
 * cache or to SDL's own scaling and rotation, and both end in Copy or CopyEx. Those two also tell
 * the recorder, count the draw and fill in the memo that lets DrawQuad repeat a call without
 * working it out again. SelectTarget has to come before drawing, because it sets the size, the
 * direct surface and the clip that the other methods read. The vertex buffers are shared scratch
 * space, so their contents last only until the next mesh is mapped.
 */
#include "platform/render/Painter.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/render/BlitCache.h"
#include "platform/render/DrawRecorder.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBaker.h"
#include "platform/render/RectOps.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/render/SurfaceBlit.h"
#include "platform/render/SurfaceFill.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureCache.h"

namespace platform::render {

namespace {

// In target pixels: an edge that strays less than this across the other axis counts as
// axis-aligned and takes the cheaper path without rotation.
constexpr float kEps = 1e-4f;
// Gives each painter its own number, starting at 1. Memos store that number rather than a pointer,
// so a new painter at a reused address does not match memos of an old one.
std::atomic<uint64_t> gPainters{0};

// Pictures with no transparent pixel, drawn untinted in alpha, replace what is below them.
SDL_BlendMode BlendFor(const BaseTexture& tex, uint8_t alpha) {
  // The kind is tested before the cast because a render texture is not a Texture; it falls through
  // to blending.
  const bool opaque = alpha == 255 && tex.kind() == BaseTexture::Kind::Texture && static_cast<const Texture&>(tex).opaque();
  return opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

// Half away from zero, as std::lround, without the library call.
int RoundInt(float v) { return static_cast<int>(v + (v < 0 ? -0.5f : 0.5f)); }

SDL_Rect Round(const Rect& r) { return {RoundInt(r.x), RoundInt(r.y), RoundInt(r.width), RoundInt(r.height)}; }

}  // namespace

Painter::Painter(Renderer& owner, SDL_Renderer* sdl, TextureCache& cache, BlitCache* blits)
    : owner_(owner), sdl_(sdl), cache_(cache), blits_(blits), serial_(++gPainters) {}

// Sets direct_ afresh, so a surface given to set_screenSurface takes effect at the next call with
// a null target. The clips are dropped because they are in the old target's pixels, and ApplyClip
// then removes the rectangle SDL and the recorder still hold.
void Painter::SelectTarget(SDL_Texture* target, int width, int height) {
  SDL_SetRenderTarget(sdl_, target);
  direct_ = target ? nullptr : screenSurface_;
  if (recorder_) recorder_->Target(target);
  width_ = width;
  height_ = height;
  clips_.clear();
  ApplyClip();
}

void Painter::Clear(Color32 c) {
  // SDL may queue its calls. Without the flush, draws issued before this clear would be carried
  // out after the direct write and show on top of it.
  if (direct_) SDL_RenderFlush(sdl_);  // what SDL still holds is drawn first
  if (!direct_ || !SurfaceFill::Clear(*direct_, c)) {
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(sdl_);
  }
  if (recorder_) recorder_->ClearTarget({c.r, c.g, c.b, c.a});
}

void Painter::Copy(SDL_Texture* t, const SDL_Rect& src, const SDL_FRect& dst, SDL_BlendMode blend, Color32 mod) {
  // The direct write takes no tint and always blends, so it is tried only for an untinted blended
  // copy. When CopyDirect refuses, nothing has been drawn and SDL does the same copy. The
  // recorder, the counter and the memo below see the copy whichever way it was drawn.
  if (blend != SDL_BLENDMODE_BLEND || mod != Color32(255, 255, 255, 255) || !CopyDirect(t, src, dst)) {
    SDL_SetTextureBlendMode(t, blend);
    SDL_SetTextureColorMod(t, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(t, mod.a);
    SDL_RenderCopyF(sdl_, t, &src, &dst);
  }
  if (recorder_) recorder_->Copy(t, src, dst, blend, {mod.r, mod.g, mod.b, mod.a});
  ++drawCalls_;
  // Set only while DrawQuad works out a quad. The final arguments are kept, so Reissue can make
  // the same call without mapping, culling or a cache lookup.
  if (capture_) {
    capture_->valid = true, capture_->ex = false;
    capture_->texture = t, capture_->src = src, capture_->dst = dst, capture_->blend = blend, capture_->mod = mod;
  }
}

// Same bookkeeping as Copy, with no direct path: flips and rotation are left to SDL. The null
// centre makes SDL turn the picture about the middle of dst, which is what DrawTexture's rotated
// case counts on.
void Painter::CopyEx(SDL_Texture* t, const SDL_Rect& src, const SDL_FRect& dst, SDL_BlendMode blend, Color32 mod,
                     double angle, SDL_RendererFlip flip) {
  SDL_SetTextureBlendMode(t, blend);
  SDL_SetTextureColorMod(t, mod.r, mod.g, mod.b);
  SDL_SetTextureAlphaMod(t, mod.a);
  SDL_RenderCopyExF(sdl_, t, &src, &dst, angle, nullptr, flip);
  if (recorder_) recorder_->CopyEx(t, src, dst, blend, {mod.r, mod.g, mod.b, mod.a}, angle, flip);
  ++drawCalls_;
  if (capture_) {
    capture_->valid = true, capture_->ex = true;
    capture_->texture = t, capture_->src = src, capture_->dst = dst, capture_->blend = blend, capture_->mod = mod;
    capture_->angle = angle, capture_->flip = flip;
  }
}

void Painter::Fill(const SDL_FRect& rect, Color32 c) {
  const SDL_BlendMode blend = c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  if (!FillDirect(rect, c)) {
    SDL_SetRenderDrawBlendMode(sdl_, blend);
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(sdl_, &rect);
  }
  if (recorder_) recorder_->Fill(rect, {c.r, c.g, c.b, c.a}, blend);
  ++drawCalls_;
}

bool Painter::FillDirect(const SDL_FRect& rect, Color32 c) {
  if (!direct_) return false;
  SDL_RenderFlush(sdl_);  // what SDL still holds is drawn first
  // Whole pixels as SDL takes them.
  const SDL_Rect r{static_cast<int>(rect.x), static_cast<int>(rect.y), std::max(static_cast<int>(rect.w), 1),
                   std::max(static_cast<int>(rect.h), 1)};
  // sdlClip_ keeps its old value once the last clip is popped, so it may be read only while clips_
  // holds something.
  return SurfaceFill::Blend(*direct_, r, clips_.empty() ? nullptr : &sdlClip_, c);
}

bool Painter::CopyDirect(SDL_Texture* t, const SDL_Rect& src, const SDL_FRect& dst) {
  if (!direct_) return false;
  const int x = static_cast<int>(dst.x), y = static_cast<int>(dst.y);
  // Only whole-pixel positions at the source's own size qualify. A dst.x of 12.5 truncates to 12,
  // differs, and sends the copy back to SDL.
  if (x != dst.x || y != dst.y || dst.w != src.w || dst.h != src.h) return false;  // SDL would scale
  Uint32 format = 0;
  int access = 0, w = 0, h = 0;
  if (SDL_QueryTexture(t, &format, &access, &w, &h) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
      access != SDL_TEXTUREACCESS_STREAMING)
    return false;
  // The blend reads the locked pixels by src, so a rectangle reaching outside the texture is
  // refused here rather than read past its memory.
  if (src.x < 0 || src.y < 0 || src.w <= 0 || src.h <= 0 || src.x + src.w > w || src.y + src.h > h) return false;
  SDL_RenderFlush(sdl_);
  void* pixels = nullptr;
  int pitch = 0;
  // The lock covers the whole texture because src is counted from its top-left corner. From here
  // on the texture must be unlocked before returning, even when the blend declines.
  if (SDL_LockTexture(t, nullptr, &pixels, &pitch) != 0) return false;
  const bool drawn = SurfaceBlit::Blend({static_cast<const uint32_t*>(pixels), pitch, w, h}, src, *direct_, x, y,
                                        clips_.empty() ? nullptr : &sdlClip_);
  SDL_UnlockTexture(t);
  return drawn;
}

SDL_Texture* Painter::Resolve(const BaseTexture& tex) {
  if (tex.kind() == BaseTexture::Kind::RenderTexture)
    return const_cast<RenderTexture&>(static_cast<const RenderTexture&>(tex)).sdlTexture(owner_);
  return cache_.Get(static_cast<const Texture&>(tex));
}

// Combines the view and the object's map once. The edges are mapped as vectors, without the
// translation, so the other corners are found by adding them to the origin. With y up in the
// object and down in the target, uy of an upright quad has a negative y.
Painter::Quad Painter::Map(const Rect& local, const Affine2D& world) const {
  const Affine2D m = view_ * world;
  const Vector2 p0 = m.Apply({local.x, local.y});
  return {p0, m.ApplyVector({local.width, 0}), m.ApplyVector({0, local.height})};
}

// Tests the quad's bounding box, so a rotated quad may pass although none of its pixels fall
// inside the clip. A quad that only touches the clip's edge counts as outside.
bool Painter::Offscreen(const Quad& q) const {
  const Vector2 p[4] = {q.origin, q.origin + q.ux, q.origin + q.uy, q.origin + q.ux + q.uy};
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const auto& v : p) {
    x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
    y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
  }
  const Rect clip = clipRect();
  return x1 <= clip.x || y1 <= clip.y || x0 >= clip.x + clip.width || y0 >= clip.y + clip.height;
}

void Painter::DrawTexture(const BaseTexture& tex, const Rect& local, const Affine2D& world, Color tint) {
  DrawTexture(tex, Rect{0, 0, static_cast<float>(tex.width()), static_cast<float>(tex.height())}, local, world, tint);
}

void Painter::DrawTexture(const BaseTexture& tex, const Rect& src, const Rect& local, const Affine2D& world,
                          Color tint, bool flipX, bool flipY, BlitHint* hint) {
  if (tint.a <= 0 || src.width <= 0 || src.height <= 0) return;
  const Quad q = Map(local, world);
  if (Offscreen(q)) return;
  const Color32 tint32 = Color32::From(tint);
  // With a blit cache, CPU textures are drawn from copies prepared at the final size, angle and
  // tint. Render textures still take the SDL path below.
  if (blits_ && tex.kind() == BaseTexture::Kind::Texture) {
    BlitSoftware(static_cast<const Texture&>(tex), src, q, tint32, flipX, flipY, hint);
    return;
  }
  SDL_Texture* t = Resolve(tex);
  if (!t) return;
  const SDL_Rect s{static_cast<int>(std::lround(src.x)), static_cast<int>(std::lround(src.y)),
                   std::max(1, static_cast<int>(std::lround(src.width))),
                   std::max(1, static_cast<int>(std::lround(src.height)))};
  const SDL_BlendMode blend = BlendFor(tex, tint32.a);
  if (std::fabs(q.ux.y) < kEps && std::fabs(q.uy.x) < kEps) {
    // Axis-aligned: the local +y edge normally points up the screen (negative target y).
    bool fx = flipX != (q.ux.x < 0), fy = flipY != (q.uy.y > 0);
    // An edge may run left or up, so the rectangle starts at the smaller end and takes absolute
    // lengths; the reversed direction is already accounted for in fx and fy.
    const SDL_FRect d{std::min(q.origin.x, q.origin.x + q.ux.x), std::min(q.origin.y, q.origin.y + q.uy.y),
                      std::fabs(q.ux.x), std::fabs(q.uy.y)};
    if (!fx && !fy) {
      Copy(t, s, d, blend, tint32);
      return;
    }
    const int flags = (fx ? SDL_FLIP_HORIZONTAL : 0) | (fy ? SDL_FLIP_VERTICAL : 0);
    CopyEx(t, s, d, blend, tint32, 0.0, static_cast<SDL_RendererFlip>(flags));
    return;
  }
  // SDL wants an unrotated rectangle and a clockwise angle, so the quad is rebuilt around its
  // centre from the lengths of its edges. With ux (0, 10) and uy (10, 0) the angle is 90 degrees.
  const float w = q.ux.Magnitude(), h = q.uy.Magnitude();
  const Vector2 centre = q.origin + (q.ux + q.uy) * 0.5f;
  const double angle = std::atan2(q.ux.y, q.ux.x) * kRad2Deg;
  // An upright quad has ux to the right and uy up the screen, which makes this cross product
  // negative; rotation keeps the sign and mirroring turns it. For ux (0, 10) and uy (10, 0) it is
  // -100, so not mirrored. A mirrored quad is drawn by toggling the vertical flip, since the angle
  // already follows ux.
  const bool mirrored = q.ux.x * q.uy.y - q.ux.y * q.uy.x > 0;
  const bool fy = flipY != mirrored;
  const int flags = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (fy ? SDL_FLIP_VERTICAL : 0);
  const SDL_FRect d{centre.x - w / 2, centre.y - h / 2, w, h};
  CopyEx(t, s, d, SDL_BLENDMODE_BLEND, tint32, angle, static_cast<SDL_RendererFlip>(flags));
}

void Painter::BlitSoftware(const Texture& tex, const Rect& src, const Quad& q, Color32 tint, bool flipX, bool flipY,
                           BlitHint* hint) {
  if (std::fabs(q.ux.y) < kEps && std::fabs(q.uy.x) < kEps) {
    const bool fx = flipX != (q.ux.x < 0), fy = flipY != (q.uy.y > 0);
    const float left = std::min(q.origin.x, q.origin.x + q.ux.x), top = std::min(q.origin.y, q.origin.y + q.uy.y);
    const int x = RoundInt(left), y = RoundInt(top);
    // The size is the distance between the rounded edges, not the rounded width: from 10.4 with
    // width 5.3 the edges are 10 and 16, so 6 pixels rather than 5. A neighbour starting at 15.7
    // then begins exactly at 16.
    const int w = RoundInt((left + std::fabs(q.ux.x))) - x;
    const int h = RoundInt((top + std::fabs(q.uy.y))) - y;
    if (w <= 0 || h <= 0) return;
    const SDL_FRect d{static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)};
    const SDL_Rect s = Round(src);
    if (w == s.w && h == s.h && !fx && !fy && tint == Color32(255, 255, 255, 255)) {
      // Already the right size and colour: copy straight from the uploaded texture.
      if (SDL_Texture* t = cache_.Get(tex)) Copy(t, s, d, BlendFor(tex, 255), tint);
      return;
    }
    // Flips and tint are handed to the cache, which is why the copy is later drawn unflipped and
    // in plain white. Setting blitted tells DrawQuad that the remembered texture belongs to the
    // blit cache and needs Keep before it is used again.
    const BlitCache::Variant v = blits_->Get(tex, src, w, h, 0, fx, fy, tint, hint);
    if (!v.texture) return;
    if (capture_) capture_->blitted = true;
    // A moving site's copy may be a pixel off the asked size: centred, never scaled.
    const SDL_FRect dv{d.x + static_cast<float>((w - v.width) / 2), d.y + static_cast<float>((h - v.height) / 2),
                       static_cast<float>(v.width), static_cast<float>(v.height)};
    Copy(v.texture, {0, 0, v.width, v.height}, dv, v.blend, Color32(255, 255, 255, 255));
    return;
  }
  // The angle is rounded to whole degrees, so a sprite turning from 12.1 to 12.3 degrees asks for
  // the same copy. The returned copy has its own width and height, so it is placed by the quad's
  // centre, on whole pixels as CopyDirect requires.
  const int w = RoundInt((q.ux.Magnitude())), h = RoundInt((q.uy.Magnitude()));
  const Vector2 centre = q.origin + (q.ux + q.uy) * 0.5f;
  const int angle = RoundInt((std::atan2(q.ux.y, q.ux.x) * kRad2Deg));
  const bool mirrored = q.ux.x * q.uy.y - q.ux.y * q.uy.x > 0;
  const BlitCache::Variant v = blits_->Get(tex, src, w, h, angle, flipX, flipY != mirrored, tint, hint);
  if (!v.texture) return;
  if (capture_) capture_->blitted = true;
  const SDL_FRect d{static_cast<float>(RoundInt(centre.x - v.width / 2.0f)),
                    static_cast<float>(RoundInt(centre.y - v.height / 2.0f)), static_cast<float>(v.width),
                    static_cast<float>(v.height)};
  Copy(v.texture, {0, 0, v.width, v.height}, d, v.blend, Color32(255, 255, 255, 255));
}

// Compares what can change between frames while the quad itself stays the same; its source, local
// rectangle and flips are not compared, so a memo serves one unchanged quad. Any active clip rules
// out a repeat, because culling depends on the clip and Reissue skips culling.
bool Painter::Repeats(const CopyMemo& memo, const Affine2D& map, const Texture& tex, Color tint) const {
  return memo.valid && memo.painter == serial_ && memo.map == map && memo.tint == tint &&
         memo.version == tex.version() && memo.targetW == width_ && memo.targetH == height_ && clips_.empty();
}

void Painter::Reissue(const CopyMemo& m) {
  if (m.ex) CopyEx(m.texture, m.src, m.dst, m.blend, m.mod, m.angle, m.flip);
  else Copy(m.texture, m.src, m.dst, m.blend, m.mod);
}

void Painter::Prefetch(const SpriteQuad& quad, const CopyMemo& memo) const {
  if (const auto* t = reinterpret_cast<const char*>(quad.texture)) {
    __builtin_prefetch(t);
    __builtin_prefetch(t + 64);
  }
  if (blits_) blits_->Prefetch(memo.hint);
}

void Painter::DrawQuad(const SpriteQuad& quad, const Affine2D& world, CopyMemo& memo) {
  const Color tint = quad.material ? quad.tint * quad.material->color() : quad.tint;
  const Affine2D map = view_ * world;
  // blitted is set only where blits_ exists, and Repeats has matched the painter, so blits_ cannot
  // be null when Keep is called. If Keep refuses, the remembered texture is not used and the quad
  // is worked out again.
  if (Repeats(memo, map, *quad.texture, tint) && (!memo.blitted || blits_->Keep(memo.hint))) {
    Reissue(memo);
    return;
  }
  // Cleared first because DrawTexture may return without drawing, for example when the quad is off
  // the target. The memo then stays invalid and the next draw starts afresh.
  memo.valid = memo.blitted = false;
  capture_ = &memo;
  DrawTexture(*quad.texture, quad.src, quad.local, world, tint, quad.flipX, quad.flipY, &memo.hint);
  // Must be reset before any other draw, or that draw's call would overwrite this quad's memo.
  capture_ = nullptr;
  // A copy drawn for another pose is not this pose's call.
  if (memo.blitted && memo.hint.deferred > 0) memo.valid = false;
  if (!memo.valid) return;
  memo.painter = serial_, memo.map = map, memo.tint = tint, memo.version = quad.texture->version();
  memo.targetW = width_, memo.targetH = height_;
}

namespace {

float Cross(Vector2 a, Vector2 b, Vector2 c) { return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)); }

// The source level to sample: at most twice as fine as the mesh is shown (as a blit copy's).
int MeshLevel(const Texture& tex, std::span<const Vector2> xy, std::span<const Painter::Vertex> vertices,
              std::span<const int> indices) {
  // Both sums hold twice the triangles' areas, so the factor cancels in their ratio. A 512x512
  // texture shown whole at 100x100 gives sqrt(2 * 262144 / 20000), about 5.1; halving to 2.6 and
  // then 1.3 gives level 2, if kMaxLevel allows it. A mesh with no area on the target uses level
  // 0.
  float texels = 0, pixels = 0;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
    texels += Cross(vertices[a].uv, vertices[b].uv, vertices[c].uv);
    pixels += Cross(xy[a], xy[b], xy[c]);
  }
  if (pixels <= 0) return 0;
  int level = 0;
  for (float ratio = std::sqrt(texels * tex.width() * tex.height() / pixels); ratio >= 2 && level < BlitCache::kMaxLevel;
       ratio /= 2)
    ++level;
  return level;
}

uint32_t Packed(Color32 c) {
  return static_cast<uint32_t>(c.r) << 24 | static_cast<uint32_t>(c.g) << 16 | static_cast<uint32_t>(c.b) << 8 | c.a;
}

}  // namespace

// False means the caller has to draw the mesh another way; true also covers a mesh with nothing to
// show. There are three routes: the same mesh under the same map reuses the last offset, a mesh
// moved by about whole pixels reuses the bake at a new offset, and anything else is baked again.
bool Painter::DrawMesh(const Texture& tex, std::span<const Vertex> vertices, std::span<const int> indices,
                       const Affine2D& world, Color tint, MeshMemo& memo, bool mayBake, uint32_t meshVersion) {
  if (!blits_ || (!mayBake && !memo.valid)) return false;
  if (tint.a <= 0 || vertices.empty() || indices.empty()) return true;
  const Affine2D m = view_ * world;
  const Color32 tint32 = Color32::From(tint);
  int dx = 0, dy = 0;
  const bool repeated = meshVersion != 0 && memo.valid && memo.drawnMesh == meshVersion && memo.drawnMap == m &&
                        SameBake(memo, tex, tint32) && blits_->Keep(memo.hint);
  if (repeated) {
    dx = memo.drawnDx, dy = memo.drawnDy;
  } else {
    mesh_.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) mesh_[i] = m.Apply(vertices[i].local);
    // Holds compares against mesh_, so the vertices must be mapped first; the repeated route above
    // skips both. Keep is asked last, once the bake is known to fit.
    if (!Holds(memo, tex, tint32, dx, dy) || !blits_->Keep(memo.hint)) {
      if (!mayBake) return false;
      BakeMesh(tex, vertices, indices, tint32, memo);
      if (!memo.valid) return true;
      dx = dy = 0;
    }
    // Stored after a moved draw as well as after a bake, so the next draw with this version and
    // map can go straight to the same offset.
    memo.drawnMesh = meshVersion, memo.drawnMap = m, memo.drawnDx = dx, memo.drawnDy = dy;
  }
  const SDL_FRect d{static_cast<float>(memo.x + dx), static_cast<float>(memo.y + dy),
                    static_cast<float>(memo.hint.width), static_cast<float>(memo.hint.height)};
  BeginMeshRecord(tex, vertices, indices, world, tint);
  Copy(memo.sdl, {0, 0, memo.hint.width, memo.hint.height}, d, SDL_BLENDMODE_BLEND, Color32(255, 255, 255, 255));
  EndMeshRecord();
  return true;
}

void Painter::BeginMeshRecord(const Texture& tex, std::span<const Vertex> vertices, std::span<const int> indices,
                              const Affine2D& world, Color tint) {
  if (!recorder_) return;
  // The map is combined now because the view may have changed by the time CompleteRecording works
  // out the triangles.
  recordedMeshes_.push_back({recorder_->BeginMesh(), &tex, vertices, indices, view_ * world, Color32::From(tint)});
}

void Painter::set_recorder(DrawRecorder* recorder) {
  // The waiting meshes hold command numbers given out by the current recorder, so they must be
  // completed before it is replaced or set to null.
  if (recorder_ != recorder) CompleteRecording();
  recorder_ = recorder;
}

void Painter::CompleteRecording() {
  for (const RecordedMesh& m : recordedMeshes_) {
    SDL_Texture* t = cache_.Get(*m.texture);
    if (!t) continue;
    // Refills the shared vertex buffers for each mesh, so SetMesh has to be done with them when it
    // returns.
    MapVertices(m.vertices, m.map, m.tint);
    // The bake samples bilinearly, whatever the picture's own filter.
    recorder_->SetMesh(m.command, t, xy_.data(), colors_.data(), uv_.data(), static_cast<int>(m.vertices.size()),
                       m.indices.data(), static_cast<int>(m.indices.size()), SDL_ScaleModeLinear);
  }
  recordedMeshes_.clear();
}

void Painter::EndMeshRecord() {
  if (recorder_) recorder_->EndMesh();
}

// Includes the target size because a bake is cut at the target's edges, and the painter because
// the baked texture lives in that painter's cache.
bool Painter::SameBake(const MeshMemo& memo, const Texture& tex, Color32 tint) const {
  return memo.valid && memo.painter == serial_ && memo.texture == tex.id() && memo.version == tex.version() &&
         memo.tint == tint && memo.targetW == width_ && memo.targetH == height_;
}

bool Painter::Holds(const MeshMemo& memo, const Texture& tex, Color32 tint, int& dx, int& dy) const {
  if (!SameBake(memo, tex, tint) || memo.xy.size() != mesh_.size()) return false;
  // The first vertex decides the whole-pixel move and the others must agree with it. Going from x
  // 10.2 to 13.4 gives dx 3 with 0.2 left over, which is under half a pixel and passes. A clipped
  // bake lacks the pixels beyond the edge, so it serves only where it was made.
  dx = RoundInt(mesh_[0].x - memo.xy[0].x), dy = RoundInt(mesh_[0].y - memo.xy[0].y);
  if (memo.clipped && (dx != 0 || dy != 0)) return false;
  for (size_t i = 0; i < mesh_.size(); ++i)
    if (std::abs(mesh_[i].x - dx - memo.xy[i].x) >= 0.5f || std::abs(mesh_[i].y - dy - memo.xy[i].y) >= 0.5f)
      return false;
  return true;
}

// Expects the mapped vertices in mesh_, at least one of them, and leaves them there relative to
// the canvas. The memo becomes valid only once a texture has been painted, so a mesh wholly off
// the target or a failed paint leaves it invalid.
void Painter::BakeMesh(const Texture& tex, std::span<const Vertex> vertices, std::span<const int> indices,
                       Color32 tint, MeshMemo& memo) {
  memo.valid = false;
  if (memo.painter != serial_) memo.hint = {};  // another painter's cache: not ours to paint over
  float x0 = mesh_[0].x, x1 = x0, y0 = mesh_[0].y, y1 = y0;
  for (const Vector2& p : mesh_) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  // The canvas is the mesh's pixel box, cut at the target's edges.
  const int bx0 = std::max(0, static_cast<int>(std::floor(x0))), by0 = std::max(0, static_cast<int>(std::floor(y0)));
  const int bx1 = std::min(width_, static_cast<int>(std::ceil(x1))), by1 = std::min(height_, static_cast<int>(std::ceil(y1)));
  const int w = bx1 - bx0, h = by1 - by0;
  if (w <= 0 || h <= 0) return;
  const int level = MeshLevel(tex, mesh_, vertices, indices);
  const float f = 1.0f / static_cast<float>(1 << level);
  // Only the part of the source level that the mesh's texture coordinates touch is requested. At
  // level 2 the factor is 0.25, so a 512 pixel wide texture is addressed as 128 wide.
  const pixel::Texels read = MeshBaker::TexelBounds(vertices, tex.width() * f, tex.height() * f);
  const BlitCache::Level& lv = blits_->SourceLevel(tex, level, {read.minX, read.minY, read.maxX, read.maxY});
  // Kept before the next line shifts mesh_ to the canvas corner, since Holds compares in target
  // pixels.
  memo.xy = mesh_;
  for (Vector2& p : mesh_) p = {p.x - bx0, p.y - by0};
  const BlitCache::Variant v = blits_->Paint(memo.hint, w, h, [&](uint32_t* pixels, int pitch) {
    MeshBaker::BakeScreen({lv.pixels.get(), lv.width}, tex.width() * f, tex.height() * f, mesh_, vertices, indices,
                          Packed(tint), {pixels, w, h, pitch});
  });
  if (!v.texture) return;
  memo.valid = true;
  memo.painter = serial_, memo.texture = tex.id(), memo.version = tex.version(), memo.tint = tint;
  memo.targetW = width_, memo.targetH = height_;
  memo.clipped = x0 < 0 || y0 < 0 || x1 > width_ || y1 > height_;
  memo.x = bx0, memo.y = by0;
  memo.sdl = v.texture;
}

void Painter::FillRect(const Rect& local, const Affine2D& world, Color color) {
  if (color.a <= 0) return;
  const Quad q = Map(local, world);
  if (Offscreen(q)) return;
  if (std::fabs(q.ux.y) < kEps && std::fabs(q.uy.x) < kEps) {
    // Edges snap to the nearest pixel boundary, so fills that meet leave no gap and one that
    // reaches the target's edge covers it.
    const float left = std::min(q.origin.x, q.origin.x + q.ux.x), top = std::min(q.origin.y, q.origin.y + q.uy.y);
    // A fill from 0 to 10.5 ends at 11, and one from 10.5 to 20 starts at 11 and is 9 wide, so the
    // two share an edge without overlapping.
    const int x = RoundInt(left), y = RoundInt(top);
    const int w = RoundInt(left + std::fabs(q.ux.x)) - x, h = RoundInt(top + std::fabs(q.uy.y)) - y;
    if (w <= 0 || h <= 0) return;
    Fill({static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)},
         Color32::From(color));
    return;
  }
  // A rotated or sheared fill cannot be a plain rectangle, so it becomes two triangles sharing the
  // diagonal. The texture coordinates go unused because no texture is passed.
  const Vertex v[4] = {{{local.x, local.y}, {0, 1}},
                       {{local.x + local.width, local.y}, {1, 1}},
                       {{local.x + local.width, local.y + local.height}, {1, 0}},
                       {{local.x, local.y + local.height}, {0, 0}}};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  DrawTriangles(nullptr, v, idx, world, color);
}

void Painter::DrawSliced(const BaseTexture& tex, const Rect& src, const SpriteBorder& border, float unitsPerPixel,
                         const Rect& local, const Affine2D& world, Color tint) {
  // Borders shrink evenly when the quad is smaller than both borders together.
  float l = border.left * unitsPerPixel, r = border.right * unitsPerPixel;
  float b = border.bottom * unitsPerPixel, t = border.top * unitsPerPixel;
  // With borders of 30 and 10 units in a quad 20 wide, k is 0.5 and they become 15 and 5, leaving
  // no centre. Only the drawn size shrinks; the source borders below keep their full pixels. The
  // second test avoids dividing by zero.
  if (l + r > local.width && l + r > 0) {
    const float k = local.width / (l + r);
    l *= k, r *= k;
  }
  if (b + t > local.height && b + t > 0) {
    const float k = local.height / (b + t);
    b *= k, t *= k;
  }
  const float xs[4] = {local.x, local.x + l, local.x + local.width - r, local.x + local.width};
  const float ys[4] = {local.y, local.y + b, local.y + local.height - t, local.y + local.height};
  // Source columns left to right and rows bottom to top (storage rows run top-down).
  const float sx[4] = {src.x, src.x + border.left, src.x + src.width - border.right, src.x + src.width};
  // For a 64 pixel high source at y 0 with a bottom border of 8, the first entries are 64 and 56,
  // so the lowest row of cells reads the 8 storage rows from 56.
  const float sy[4] = {src.y + src.height, src.y + src.height - border.bottom, src.y + border.top, src.y};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      const Rect q{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      const Rect s{sx[i], sy[j + 1], sx[i + 1] - sx[i], sy[j] - sy[j + 1]};
      // A missing border or a centre squeezed away gives an empty cell. Skipping it here matters
      // because DrawTexture would widen a tiny source to one pixel.
      if (q.width <= 0 || q.height <= 0 || s.width <= 0 || s.height <= 0) continue;
      DrawTexture(tex, s, q, world, tint);
    }
}

void Painter::DrawTriangles(const BaseTexture* tex, std::span<const Vertex> vertices, std::span<const int> indices,
                            const Affine2D& world, Color tint) {
  if (vertices.empty() || indices.empty() || tint.a <= 0) return;
  SDL_Texture* t = tex ? Resolve(*tex) : nullptr;
  if (tex && !t) return;
  const Color32 c = Color32::From(tint);
  MapVertices(vertices, view_ * world, c);
  const SDL_BlendMode blend = t ? BlendFor(*tex, c.a) : c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  if (t) {
    SDL_SetTextureBlendMode(t, blend);
    // The tint travels in the vertex colours, so modulation left on the texture by an earlier Copy
    // is reset to white to keep it from being applied as well.
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
  } else {
    SDL_SetRenderDrawBlendMode(sdl_, blend);
  }
  ++drawCalls_;
  SDL_RenderGeometryRaw(sdl_, t, xy_.data(), 2 * sizeof(float), colors_.data(), sizeof(SDL_Color),
                        t ? uv_.data() : nullptr, 2 * sizeof(float), static_cast<int>(vertices.size()), indices.data(),
                        static_cast<int>(indices.size()), sizeof(int));
  if (recorder_)
    recorder_->Geometry(t, xy_.data(), colors_.data(), t ? uv_.data() : nullptr, static_cast<int>(vertices.size()),
                        indices.data(), static_cast<int>(indices.size()), blend);
}

void Painter::DrawFlatGeometry(std::span<const Vector2> xy, std::span<const Color32> colors,
                               std::span<const int> indices, bool blend) {
  // SDL reads one colour for each vertex, so a shorter colour list is refused. The assertion below
  // guards the casts that pass both arrays to SDL without copying them.
  if (xy.empty() || indices.empty() || colors.size() < xy.size()) return;
  static_assert(sizeof(Vector2) == 2 * sizeof(float) && sizeof(Color32) == sizeof(SDL_Color));
  const SDL_BlendMode mode = blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
  SDL_SetRenderDrawBlendMode(sdl_, mode);
  ++drawCalls_;
  const auto* pos = reinterpret_cast<const float*>(xy.data());
  const auto* col = reinterpret_cast<const SDL_Color*>(colors.data());
  SDL_RenderGeometryRaw(sdl_, nullptr, pos, sizeof(Vector2), col, sizeof(SDL_Color), nullptr, 0,
                        static_cast<int>(xy.size()), indices.data(), static_cast<int>(indices.size()), sizeof(int));
  if (recorder_)
    recorder_->Geometry(nullptr, pos, col, nullptr, static_cast<int>(xy.size()), indices.data(),
                        static_cast<int>(indices.size()), mode);
}

// Writes x and y side by side, matching the stride of two floats that DrawTriangles passes. The
// pointers taken from these vectors may go stale at the next call, which can resize them.
void Painter::MapVertices(std::span<const Vertex> vertices, const Affine2D& m, Color32 c) {
  xy_.resize(vertices.size() * 2);
  uv_.resize(vertices.size() * 2);
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vector2 p = m.Apply(vertices[i].local);
    xy_[i * 2] = p.x, xy_[i * 2 + 1] = p.y;
    uv_[i * 2] = vertices[i].uv.x, uv_[i * 2 + 1] = vertices[i].uv.y;
  }
  colors_.assign(vertices.size(), SDL_Color{c.r, c.g, c.b, c.a});
}

Rect Painter::clipRect() const {
  if (!clips_.empty()) return clips_.back();
  return {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
}

void Painter::PushClip(const Rect& local, const Affine2D& world) {
  const Quad q = Map(local, world);
  const Vector2 p[4] = {q.origin, q.origin + q.ux, q.origin + q.uy, q.origin + q.ux + q.uy};
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const auto& v : p) {
    x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
    y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
  }
  // Each entry is already cut by the one below it, so the top alone is the clip in force. An empty
  // result is pushed too, which keeps pushes and pops paired.
  clips_.push_back(Intersect(clipRect(), Rect{x0, y0, x1 - x0, y1 - y0}));
  ApplyClip();
}

void Painter::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip();
}

void Painter::ApplyClip() {
  if (clips_.empty()) {
    SDL_RenderSetClipRect(sdl_, nullptr);
    if (recorder_) recorder_->Clip(nullptr);
    return;
  }
  const Rect& c = clips_.back();
  // Rounds outwards so partly covered pixels stay drawable: a clip from 10.3 to 20.6 becomes 10 to
  // 21, 11 pixels wide.
  const int x0 = static_cast<int>(std::floor(c.x)), y0 = static_cast<int>(std::floor(c.y));
  const int x1 = static_cast<int>(std::ceil(c.x + c.width)), y1 = static_cast<int>(std::ceil(c.y + c.height));
  // An empty SDL clip rectangle means "no clip", so an empty area gets a 1x1 rectangle outside.
  const SDL_Rect r = x1 > x0 && y1 > y0 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{-2, -2, 1, 1};
  // Direct fills and copies bypass SDL's clip and read this rectangle instead, so it must match
  // what SDL is given.
  sdlClip_ = r;
  SDL_RenderSetClipRect(sdl_, &r);
  if (recorder_) recorder_->Clip(&r);
}

}  // namespace platform::render
