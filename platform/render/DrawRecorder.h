#pragma once
// The SDL calls of drawn frames, kept in order with the state each one used (target, clip,
// blend mode, colour), so that they can be issued again on their own: benchmarks time SDL's
// renderer replaying a frame against the whole frame. A painter records while one is attached;
// textures must outlive the replay (replay right after the frame). A picture the painter bends
// itself is kept twice: as the copies it issued and as the textured triangles SDL would draw.

#include <SDL.h>

#include <vector>

namespace platform::render {

class DrawRecorder {
 public:
  enum class Op : uint8_t { Target, Clear, Clip, NoClip, Fill, Copy, CopyEx, Geometry };
  // Copies: the calls as issued. Drawing: a bent mesh as triangles in place of its copies.
  enum class Replays : uint8_t { Both, Copies, Drawing };
  struct Command {
    Op op;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_Color color{};  // fill colour, or the texture's colour and alpha modulation
    SDL_Texture* texture = nullptr;
    SDL_Rect src{};
    SDL_FRect dst{};
    double angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    int first = 0, vertices = 0, firstIndex = 0, indices = 0;
    SDL_ScaleMode scale = SDL_ScaleModeNearest;  // a mesh's sampling
    Replays only = Replays::Both;
  };

  void Clear() {
    commands_.clear();
    xy_.clear();
    uv_.clear();
    colors_.clear();
    indices_.clear();
    meshes_ = 0;
  }
  size_t size() const { return commands_.size(); }
  // Bent meshes recorded (where the two replays differ).
  int meshes() const { return meshes_; }
  const std::vector<Command>& commands() const { return commands_; }

  void Target(SDL_Texture* target);
  void ClearTarget(SDL_Color color);
  void Clip(const SDL_Rect* clip);
  void Fill(const SDL_FRect& rect, SDL_Color color, SDL_BlendMode blend);
  // `blend` and `mod` are the texture's blend mode and colour and alpha modulation.
  void Copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_BlendMode blend, SDL_Color mod);
  void CopyEx(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_BlendMode blend, SDL_Color mod,
              double angle, SDL_RendererFlip flip);
  void Geometry(SDL_Texture* texture, const float* xy, const SDL_Color* colors, const float* uv, int vertices,
                const int* indices, int count, SDL_BlendMode blend);
  // A bent mesh as SDL would draw it, standing in the drawing replay for the calls recorded
  // until EndMesh(); its triangles are given later by SetMesh (returns the command's index).
  size_t BeginMesh();
  // The mesh of BeginMesh's `command`: target pixels, uv over `texture`, blended, sampled by `scale`.
  void SetMesh(size_t command, SDL_Texture* texture, const float* xy, const SDL_Color* colors, const float* uv,
               int vertices, const int* indices, int count, SDL_ScaleMode scale);
  void EndMesh() { inMesh_ = false; }

  // Issues the recorded calls of `replay` (Copies or Drawing) on `renderer` and waits until
  // SDL has drawn them.
  void Replay(SDL_Renderer* renderer, Replays replay = Replays::Copies) const;

 private:
  void TextureState(Command& c);
  void Push(Command c);
  // Appends a geometry command's vertices and indices to the shared arrays.
  void Append(Command& c, const float* xy, const SDL_Color* colors, const float* uv, const int* indices);

  std::vector<Command> commands_;
  std::vector<float> xy_, uv_;
  std::vector<SDL_Color> colors_;
  std::vector<int> indices_;
  bool inMesh_ = false;
  int meshes_ = 0;
};

}  // namespace platform::render
