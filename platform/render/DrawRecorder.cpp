/*
 * Records drawing calls as commands that carry their own state, and issues them again on a
 * renderer. The recording methods build a Command and pass it to Push(), which settles the replays
 * it belongs to. Vertices and indices go into shared arrays that commands address by offset, so
 * the arrays may grow while recording. A bent mesh is reserved with BeginMesh(), filled through
 * SetMesh() and closed with EndMesh(); Replay() then picks either its copies or its triangles.
 */
#include "platform/render/DrawRecorder.h"

namespace platform::render {

// Geometry() is given no modulation by its caller, so it is read from the texture while recording,
// before a later call can alter it. The blend mode read here replaces the one passed to
// Geometry().
void DrawRecorder::TextureState(Command& c) {
  SDL_GetTextureBlendMode(c.texture, &c.blend);
  SDL_GetTextureColorMod(c.texture, &c.color.r, &c.color.g, &c.color.b);
  SDL_GetTextureAlphaMod(c.texture, &c.color.a);
}

void DrawRecorder::Push(Command c) {
  // A bent mesh's own calls belong to the copies replay; state changes to both.
  if (inMesh_ && c.op != Op::Target && c.op != Op::Clip && c.op != Op::NoClip) c.only = Replays::Copies;
  commands_.push_back(c);
}

void DrawRecorder::Target(SDL_Texture* target) { Push({.op = Op::Target, .texture = target}); }

void DrawRecorder::ClearTarget(SDL_Color color) { Push({.op = Op::Clear, .color = color}); }

void DrawRecorder::Clip(const SDL_Rect* clip) {
  // A command holds its rectangle by value and cannot express a null one, so lifting the clip has
  // an operation of its own.
  Push(clip ? Command{.op = Op::Clip, .src = *clip} : Command{.op = Op::NoClip});
}

void DrawRecorder::Fill(const SDL_FRect& rect, SDL_Color color, SDL_BlendMode blend) {
  Push({.op = Op::Fill, .blend = blend, .color = color, .dst = rect});
}

void DrawRecorder::Copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_BlendMode blend,
                        SDL_Color mod) {
  Push({.op = Op::Copy, .blend = blend, .color = mod, .texture = texture, .src = src, .dst = dst});
}

void DrawRecorder::CopyEx(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_BlendMode blend,
                          SDL_Color mod, double angle, SDL_RendererFlip flip) {
  Push({.op = Op::CopyEx, .blend = blend, .color = mod, .texture = texture, .src = src, .dst = dst, .angle = angle,
        .flip = flip});
}

void DrawRecorder::Append(Command& c, const float* xy, const SDL_Color* colors, const float* uv, const int* indices) {
  // Offsets are taken before the arrays grow, and first counts vertices, not floats: with 10
  // vertices stored it is 10, and the new xy values begin at float 20.
  c.first = static_cast<int>(colors_.size()), c.firstIndex = static_cast<int>(indices_.size());
  xy_.insert(xy_.end(), xy, xy + c.vertices * 2);
  // Without uv the positions are stored in their place, just to keep uv_ parallel to xy_; an
  // untextured replay passes no uv.
  uv_.insert(uv_.end(), uv ? uv : xy, (uv ? uv : xy) + c.vertices * 2);
  colors_.insert(colors_.end(), colors, colors + c.vertices);
  indices_.insert(indices_.end(), indices, indices + c.indices);
}

void DrawRecorder::Geometry(SDL_Texture* texture, const float* xy, const SDL_Color* colors, const float* uv,
                            int vertices, const int* indices, int count, SDL_BlendMode blend) {
  Command c{.op = Op::Geometry, .blend = blend, .texture = texture, .vertices = vertices, .indices = count};
  if (texture) TextureState(c), SDL_GetTextureScaleMode(texture, &c.scale);
  Append(c, xy, colors, uv, indices);
  Push(c);
}

size_t DrawRecorder::BeginMesh() {
  ++meshes_;
  // Push() would assign this command to the copies replay if inMesh_ were still set from an
  // earlier mesh.
  inMesh_ = false;
  Push({.op = Op::Geometry, .blend = SDL_BLENDMODE_BLEND, .color = {255, 255, 255, 255}, .only = Replays::Drawing});
  inMesh_ = true;
  // An index stays valid while the calls recorded next make commands_ reallocate; a pointer or
  // reference would not.
  return commands_.size() - 1;
}

void DrawRecorder::SetMesh(size_t command, SDL_Texture* texture, const float* xy, const SDL_Color* colors,
                           const float* uv, int vertices, const int* indices, int count, SDL_ScaleMode scale) {
  Command& c = commands_[command];
  c.texture = texture, c.vertices = vertices, c.indices = count, c.scale = scale;
  Append(c, xy, colors, uv, indices);
}

void DrawRecorder::Replay(SDL_Renderer* r, Replays replay) const {
  for (const Command& c : commands_) {
    // A Copies replay runs the commands marked Both or Copies and passes over the mesh triangles;
    // a Drawing replay does the reverse.
    if (c.only != Replays::Both && c.only != replay) continue;
    switch (c.op) {
      case Op::Target:
        SDL_SetRenderTarget(r, c.texture);
        break;
      case Op::Clear:
        SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, c.color.a);
        SDL_RenderClear(r);
        break;
      case Op::Clip:
        SDL_RenderSetClipRect(r, &c.src);
        break;
      case Op::NoClip:
        SDL_RenderSetClipRect(r, nullptr);
        break;
      case Op::Fill:
        SDL_SetRenderDrawBlendMode(r, c.blend);
        SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, c.color.a);
        SDL_RenderFillRectF(r, &c.dst);
        break;
      case Op::Copy:
      case Op::CopyEx:
        SDL_SetTextureBlendMode(c.texture, c.blend);
        SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
        SDL_SetTextureAlphaMod(c.texture, c.color.a);
        // The null centre makes SDL rotate the picture about the middle of dst.
        if (c.op == Op::Copy) SDL_RenderCopyF(r, c.texture, &c.src, &c.dst);
        else SDL_RenderCopyExF(r, c.texture, &c.src, &c.dst, c.angle, nullptr, c.flip);
        break;
      case Op::Geometry: {
        if (c.vertices == 0) break;  // a mesh whose picture could not be had
        SDL_ScaleMode was = SDL_ScaleModeNearest;
        if (c.texture) {
          SDL_SetTextureBlendMode(c.texture, c.blend);
          SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
          SDL_SetTextureAlphaMod(c.texture, c.color.a);
          // The scale mode is put back after the call because the copy commands do not set it, and
          // would otherwise sample the same texture with the mesh's mode.
          SDL_GetTextureScaleMode(c.texture, &was);
          SDL_SetTextureScaleMode(c.texture, c.scale);
        } else {
          SDL_SetRenderDrawBlendMode(r, c.blend);
        }
        // Indices count from the command's own first vertex, which works because the vertex
        // pointers are advanced to it. Strides are in bytes, two floats per point.
        SDL_RenderGeometryRaw(r, c.texture, xy_.data() + c.first * 2, 2 * sizeof(float), colors_.data() + c.first,
                              sizeof(SDL_Color), c.texture ? uv_.data() + c.first * 2 : nullptr, 2 * sizeof(float),
                              c.vertices, indices_.data() + c.firstIndex, c.indices, sizeof(int));
        if (c.texture) SDL_SetTextureScaleMode(c.texture, was);
        break;
      }
    }
  }
  // SDL may batch render calls; without the flush, a timed replay could end with work still
  // queued.
  SDL_RenderFlush(r);
}

}  // namespace platform::render
