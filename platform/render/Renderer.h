#pragma once
// The App's SDL renderer: a window (portrait, resizable, the 1080 x 1920 reference scaled to it)
// or, headless, a software renderer on an off-screen surface that needs no display. Each frame
// (FramePhase::Render) it draws the cameras in depth order, then the screen overlays (UI).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/ServiceRegistry.h"
#include "platform/data/Result.h"
#include "platform/render/BlitCache.h"
#include "platform/render/Painter.h"
#include "platform/render/TextureCache.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace platform {
class App;
}

namespace platform::render {

class BaseTexture;
class Camera;
class RenderRegistry;
class RenderTexture;
class Texture;
class WorldDrawable;

struct RendererOptions {
  bool windowed = false;
  int width = 540, height = 960;  // window or surface size in pixels
  std::string title = "Brisora";
  // Off-screen: a surface of another shape shows the reference layout whole, as a window does
  // (otherwise the layout takes the surface's shape).
  bool fitReference = false;
};

class Renderer : public Service {
 public:
  Renderer(App& app, RendererOptions options);
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer() override;

  // The App's renderer, made on first use: windowed unless the App is headless, default size.
  static Renderer& Of(App& app);
  static Renderer* Find(App& app);
  // Makes the App's renderer with `options` (replacing one made before).
  static Renderer& Create(App& app, RendererOptions options);

  // False when SDL could not make the window or surface; error() says why.
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  bool windowed() const { return window_ != nullptr; }
  // Drawing goes through SDL's hardware-accelerated renderer (windowed runs, where there is one).
  bool accelerated() const;
  int outputWidth() const { return outW_; }
  int outputHeight() const { return outH_; }
  // The screen in reference pixels and the output pixels per reference pixel.
  Vector2 screenSize() const { return screen_; }
  float outputScale() const { return screen_.y > 0 ? outH_ / screen_.y : 1.0f; }
  // A window pixel (top-left origin) as a screen point (reference pixels, bottom-left origin).
  Vector2 WindowToScreen(Vector2 windowPoint) const;

  // Draws the frame now; the Render hook calls this every frame.
  void RenderFrame();
  // Draws one camera now, into its target texture or the screen.
  void RenderCamera(Camera& camera);
  // Copies `source` over the whole of `dest`, scaling it.
  void Blit(const BaseTexture& source, RenderTexture& dest);
  // Copies `source` (bottom-left origin; screen points for the screen) of `from` (null = the
  // active target, else the screen) into `dest` at (destX, destY).
  bool ReadPixels(const RenderTexture* from, Rect source, Texture& dest, int destX, int destY);
  // A rectangle of the last frame in screen points, at reference resolution.
  std::shared_ptr<Texture> ReadScreenPixels(Rect screenRect);
  // The last frame at output resolution.
  std::shared_ptr<Texture> ReadOutputPixels();
  // Writes the last frame as PNG.
  data::Status Screenshot(const std::filesystem::path& file);
  // Writes the frame drawn next, then calls `done`.
  void ScreenshotAfterFrame(std::filesystem::path file, std::function<void(const data::Status&)> done = {});

  RenderTexture* activeTarget() const { return active_; }
  void set_activeTarget(RenderTexture* rt) { active_ = rt; }
  std::shared_ptr<RenderTexture> GetTemporary(int width, int height);
  void ReleaseTemporary(const std::shared_ptr<RenderTexture>& rt);

  // The window changed size.
  void HandleResize();
  SDL_Renderer* sdl() const { return sdl_; }
  SDL_Window* window() const { return window_; }
  Painter& painter() { return *painter_; }
  // The software renderers' copies of transformed pictures (null for accelerated ones).
  const BlitCache* blitCache() const { return blits_.get(); }
  int frameDrawCalls() const { return lastDrawCalls_; }
  // Wall time of the last RenderFrame.
  double lastRenderSeconds() const { return lastRenderSeconds_; }

  // Render textures made on this renderer, released when it goes away.
  void Adopt(RenderTexture* rt);
  void Forget(RenderTexture* rt);

 private:
  struct PendingShot {
    std::filesystem::path file;
    std::function<void(const data::Status&)> done;
  };

  bool Open(const RendererOptions& options);
  bool OpenWindow(const RendererOptions& options);
  bool OpenHeadless(const RendererOptions& options);
  void UpdateOutputSize();
  void SelectScreen();
  void SortCameras();
  bool SelectTarget(const RenderTexture* rt, int& width, int& height);
  bool FirstScreenCameraClears() const;
  void DrawCamera(Camera& camera);
  void DrawOverlays();
  void WritePendingShots();
  bool ReadRegion(const RenderTexture* rt, int x, int y, int w, int h, std::vector<uint32_t>& out);

  App& app_;
  RenderRegistry& registry_;
  std::string error_;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  SDL_Texture* frame_ = nullptr;  // windowed or fitted: the frame is drawn here, then presented
  bool fitReference_ = false;
  std::unique_ptr<TextureCache> cache_;
  std::unique_ptr<BlitCache> blits_;  // software renderers only
  std::unique_ptr<Painter> painter_;
  int outW_ = 0, outH_ = 0;    // the drawn frame
  int frameX_ = 0, frameY_ = 0;  // where the window or surface shows the frame (outW_ x outH_)
  Vector2 screen_{1080, 1920};
  uint64_t hook_ = 0;
  uint64_t frames_ = 0;
  int lastDrawCalls_ = 0;
  double lastRenderSeconds_ = 0;
  RenderTexture* active_ = nullptr;
  std::vector<Camera*> cameraOrder_;
  std::vector<PendingShot> pendingShots_;
  std::vector<std::shared_ptr<RenderTexture>> freeTemporaries_;
  std::vector<RenderTexture*> adopted_;
  std::vector<uint32_t> readBuffer_;
};

}  // namespace platform::render
