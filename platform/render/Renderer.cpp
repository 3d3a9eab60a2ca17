/*
 * Owns the SDL objects and turns the registry's lists into a picture once per frame. RenderFrame
 * sorts the cameras, lets overlays prepare, draws cameras and then overlays through the painter,
 * writes waiting screenshots and finally shows the frame. Drawing goes to frame_ when there is
 * one, otherwise straight to the surface. Code that selects another target for a camera, copy or
 * read selects the screen again afterwards. If opening fails, error_ stays set and painter_ stays
 * null, so drawing and reading entry points check ok() first.
 */
#include "platform/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

#include "platform/core/App.h"
#include "platform/core/InsertionSort.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/OverlayPass.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/SdlContext.h"
#include "platform/render/Texture.h"
#include "platform/render/WorldDrawable.h"

namespace platform::render {

namespace {

constexpr size_t kMaxFreeTemporaries = 16;
constexpr uint64_t kSweepEveryFrames = 120;

}  // namespace

Renderer::Renderer(App& app, RendererOptions options) : app_(app), registry_(RenderRegistry::Of(app)) {
  // Returning here leaves no painter and no frame hook. The destructor copes with this half-built
  // state by testing each handle.
  if (!Open(options)) {
    Log::Error("renderer: " + error_);
    return;
  }
  cache_ = std::make_unique<TextureCache>(sdl_);
  SDL_RendererInfo info;
  // The blit cache is made from what SDL reports, so a window that fell back to software rendering
  // gets one too.
  if (SDL_GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) blits_ = std::make_unique<BlitCache>(sdl_);
  painter_ = std::make_unique<Painter>(*this, sdl_, *cache_, blits_.get(), surface_);
  UpdateOutputSize();
  SelectScreen();
  SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
  SDL_RenderClear(sdl_);
  hook_ = app_.AddFrameHook(FramePhase::Render, [this] { RenderFrame(); });
}

Renderer::~Renderer() {
  // Teardown runs from users to resources. The hook goes first so no frame can start, then
  // textures that outlive the renderer are detached so their own Release will not call back into
  // it. The painter goes before the caches it refers to, and the SDL renderer before the surface
  // or window it draws on.
  if (hook_) app_.RemoveFrameHook(hook_);
  freeTemporaries_.clear();
  for (RenderTexture* rt : std::vector<RenderTexture*>(adopted_)) rt->DetachFromRenderer();
  painter_.reset();
  blits_.reset();
  cache_.reset();
  if (frame_) SDL_DestroyTexture(frame_);
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
}

Renderer& Renderer::Of(App& app) {
  // The factory runs only when no renderer exists yet, so options given earlier through Create
  // stay in force.
  return app.services().GetOrCreate<Renderer>([&] {
    RendererOptions o;
    o.windowed = !app.config().headless;
    return std::make_unique<Renderer>(app, o);
  });
}

Renderer* Renderer::Find(App& app) { return app.services().Get<Renderer>(); }

Renderer& Renderer::Create(App& app, RendererOptions options) {
  return app.services().Set<Renderer>(std::make_unique<Renderer>(app, std::move(options)));
}

bool Renderer::Open(const RendererOptions& options) {
  if (options.width <= 0 || options.height <= 0) {
    error_ = "bad output size " + std::to_string(options.width) + "x" + std::to_string(options.height);
    return false;
  }
  return options.windowed ? OpenWindow(options) : OpenHeadless(options);
}

bool Renderer::OpenHeadless(const RendererOptions& options) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) {
    error_ = std::string("off-screen surface: ") + SDL_GetError();
    return false;
  }
  sdl_ = SDL_CreateSoftwareRenderer(surface_);
  if (!sdl_) error_ = std::string("software renderer: ") + SDL_GetError();
  fitReference_ = options.fitReference;
  return sdl_ != nullptr;
}

bool Renderer::OpenWindow(const RendererOptions& options) {
  if (auto s = SdlContext::EnsureVideo(); !s.ok()) {
    error_ = s.error();
    return false;
  }
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                             options.height, SDL_WINDOW_RESIZABLE);
  if (!window_) {
    error_ = std::string("window: ") + SDL_GetError();
    return false;
  }
  sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  // Without an accelerated driver the window still works, drawn in software.
  if (!sdl_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!sdl_) {
    error_ = std::string("window renderer: ") + SDL_GetError();
    return false;
  }
  return true;
}

bool Renderer::accelerated() const {
  SDL_RendererInfo info;
  return sdl_ && SDL_GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) != 0;
}

void Renderer::UpdateOutputSize() {
  if (surface_ && !fitReference_) {
    outW_ = surface_->w, outH_ = surface_->h;
  } else {
    // A window (or fitted surface) of another shape shows the reference layout whole: the frame
    // keeps the reference aspect, fitted and centred, with bars beside or above it.
    int winW = 0, winH = 0;
    if (surface_) winW = surface_->w, winH = surface_->h;
    else SDL_GetRendererOutputSize(sdl_, &winW, &winH);
    // The smaller ratio makes the whole reference fit. A 960 x 960 window gives min(0.89, 0.5) =
    // 0.5, so the frame is 540 x 960 with frameX_ = 210 and frameY_ = 0.
    const float fit = std::min(winW / RenderRegistry::kReferenceWidth, winH / RenderRegistry::kReferenceHeight);
    // A window squeezed to almost nothing still gets a frame of at least one pixel, which keeps
    // later divisions by the size valid.
    outW_ = std::max(1, static_cast<int>(std::lround(RenderRegistry::kReferenceWidth * fit)));
    outH_ = std::max(1, static_cast<int>(std::lround(RenderRegistry::kReferenceHeight * fit)));
    frameX_ = (winW - outW_) / 2;
    frameY_ = (winH - outH_) / 2;
    // The old frame texture has the old size, so it is replaced on every size update.
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = nullptr;
    if (!surface_ || outW_ != winW || outH_ != winH)  // a surface of the reference shape is the frame
      frame_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, std::max(outW_, 1),
                                 std::max(outH_, 1));
  }
  screen_ = RenderRegistry::ScreenSizeFor(outW_, outH_);
  // Layout and input read the size from the registry, so it must follow each change.
  registry_.set_screenSize(screen_);
}

void Renderer::HandleResize() {
  if (!ok() || !window_) return;
  UpdateOutputSize();
}

Vector2 Renderer::WindowToScreen(Vector2 p) const {
  if (!window_) {
    if (outW_ <= 0 || outH_ <= 0) return {};
    const float x = p.x - frameX_, y = p.y - frameY_;
    // The frame offset is removed first, then y is flipped. With a 540 x 960 frame and a 1080 x
    // 1920 screen, pixel (270, 0) becomes point (540, 1920), the middle of the top edge. Points in
    // the bars land outside the screen range.
    return {x * screen_.x / outW_, screen_.y - y * screen_.y / outH_};
  }
  // Window points to output pixels (they differ on high-density displays), then into the frame.
  int ww = 0, wh = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(sdl_, &pw, &ph);
  if (ww <= 0 || wh <= 0 || outW_ <= 0 || outH_ <= 0) return {};
  const float x = p.x * pw / ww - frameX_, y = p.y * ph / wh - frameY_;
  return {x * screen_.x / outW_, screen_.y - y * screen_.y / outH_};
}

void Renderer::SelectScreen() { painter_->SelectTarget(frame_, outW_, outH_); }

bool Renderer::SelectTarget(const RenderTexture* rt, int& width, int& height) {
  if (!rt) {
    SelectScreen();
    width = outW_, height = outH_;
    return true;
  }
  // The texture may have to be created here, which is why the const is cast away. Null means it
  // belongs to another renderer or could not be made, and the current target is then left alone.
  SDL_Texture* t = const_cast<RenderTexture*>(rt)->sdlTexture(*this);
  if (!t) return false;
  width = rt->width(), height = rt->height();
  painter_->SelectTarget(t, width, height);
  return true;
}

// Only the first enabled camera without a target texture decides. If it does not clear to a
// colour, RenderFrame clears the screen before any camera draws. It relies on cameraOrder_ being
// sorted already.
bool Renderer::FirstScreenCameraClears() const {
  for (const Camera* c : cameraOrder_)
    if (c->isActiveAndEnabled() && !c->targetTexture()) return c->clearFlags() == CameraClearFlags::SolidColor;
  return false;
}

void Renderer::SortCameras() {
  // By depth, equal depths in registration order, into the kept buffer.
  cameraOrder_.assign(registry_.cameras().begin(), registry_.cameras().end());
  InsertionSort(cameraOrder_.begin(), cameraOrder_.end(), [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
}

void Renderer::RenderFrame() {
  if (!ok()) return;
  const auto start = std::chrono::steady_clock::now();
  ++frames_;
  painter_->ResetStats();
  // Written again every frame, so a size set by anyone else lasts only until the next one.
  registry_.set_screenSize(screen_);
  SelectScreen();
  SortCameras();
  bool covered = false;
  // PrepareOverlay stands left of the || so that it runs for every pass, even once an earlier one
  // has reported that it covers the screen.
  registry_.ForEachOverlay([&](OverlayPass& pass) { covered = pass.PrepareOverlay(outputScale()) || covered; });
  // The screen is cleared once: by the first camera drawing into it, else here; not at all when
  // the overlays hide it.
  if (!covered && !FirstScreenCameraClears()) painter_->Clear(Color32(0, 0, 0, 255));
  // A covered screen makes screen cameras pointless, but cameras with a target texture still draw,
  // since their result can be used elsewhere.
  for (Camera* c : cameraOrder_)
    if (c->isActiveAndEnabled() && (!covered || c->targetTexture())) DrawCamera(*c);
  DrawOverlays();
  lastDrawCalls_ = painter_->drawCalls();
  // Shots are taken after the overlays and before the frame is copied out, so they show the UI but
  // not the bars.
  WritePendingShots();

  if (frame_) {
    // A null target means the window or surface itself. The frame is placed there inside the bars,
    // and only a window needs presenting.
    SDL_SetRenderTarget(sdl_, nullptr);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);  // the bars
    const SDL_Rect shown{frameX_, frameY_, outW_, outH_};
    SDL_RenderCopy(sdl_, frame_, nullptr, &shown);
    if (window_) SDL_RenderPresent(sdl_);
  }
  if (blits_) blits_->EndFrame();
  if (frames_ % kSweepEveryFrames == 0) cache_->Sweep();
  lastRenderSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  painter_->CompleteRecording();  // a benchmark's, not the frame's: after the stamp
}

void Renderer::RenderCamera(Camera& camera) {
  if (!ok()) return;
  DrawCamera(camera);
  SelectScreen();
}

void Renderer::DrawCamera(Camera& camera) {
  int w = 0, h = 0;
  // A camera whose target cannot be used is skipped whole, so it never spills onto the screen.
  if (!SelectTarget(camera.targetTexture().get(), w, h)) return;
  if (camera.clearFlags() == CameraClearFlags::SolidColor) painter_->Clear(Color32::From(camera.backgroundColor()));
  painter_->set_view(camera.WorldToTarget(w, h));
  DrawList& list = registry_.drawList();
  list.Refresh();
  const bool cullsNone = camera.cullingMask() == 0xFFFFFFFFu;
  // By index: a drawable's Draw() may add or remove drawables (memory stays safe; the list is
  // sorted again next time).
  constexpr size_t kAhead = 4;
  for (size_t k = 0; k < list.order().size(); ++k) {
    // Looks four entries ahead to warm the data of upcoming quads. Both bounds are tested because
    // a Draw call may have removed drawables and left indices in the order that no longer exist.
    if (k + kAhead < list.order().size() && list.order()[k + kAhead] < list.size()) {
      const DrawList::Entry& ahead = list.at(list.order()[k + kAhead]);
      painter_->Prefetch(ahead.quad, ahead.memo);
    }
    const uint32_t i = list.order()[k];
    // An index past the end is left over from a drawable removed during this loop.
    if (i >= list.size()) continue;
    DrawList::Entry& e = list.at(i);
    if (e.isQuad() && !e.quad.texture) continue;  // nothing to draw
    // Culls returns true for layers this camera draws, so false skips the entry. A full mask
    // avoids the call altogether.
    if (!cullsNone && !camera.Culls(e.drawLayer())) continue;
    if (e.isQuad()) painter_->DrawQuad(e.quad, e.world, e.memo);
    else e.drawable->Draw(*painter_);
  }
}

void Renderer::DrawOverlays() {
  SelectScreen();
  const float s = outputScale();
  // Scales screen points to pixels and flips y, because points count up from the bottom and pixels
  // down from the top. At scale 0.5 and height 960, y = 1920 maps to 960 - 960 = 0, the top row.
  painter_->set_view(Affine2D{s, 0, 0, -s, 0, static_cast<float>(outH_)});
  registry_.ForEachOverlay([&](OverlayPass& pass) { pass.DrawOverlay(*painter_); });
  SelectScreen();
}

void Renderer::Blit(const BaseTexture& source, RenderTexture& dest) {
  if (!ok()) return;
  SDL_Texture* dst = dest.sdlTexture(*this);
  SDL_Texture* src = painter_->Resolve(source);
  if (!dst || !src) return;
  SDL_SetRenderTarget(sdl_, dst);
  SDL_BlendMode mode;
  SDL_GetTextureBlendMode(src, &mode);
  // Without blending, the source's alpha replaces what dest held. Colour and alpha mods are reset
  // because values left by earlier draws would tint the copy. The blend mode is restored
  // afterwards, as the texture is shared with normal drawing.
  SDL_SetTextureBlendMode(src, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(src, 255, 255, 255);
  SDL_SetTextureAlphaMod(src, 255);
  SDL_RenderCopy(sdl_, src, nullptr, nullptr);
  SDL_SetTextureBlendMode(src, mode);
  SelectScreen();
}

bool Renderer::ReadRegion(const RenderTexture* rt, int x, int y, int w, int h, std::vector<uint32_t>& out) {
  int tw = 0, th = 0;
  if (!SelectTarget(rt, tw, th)) return false;
  // Filled with zeros first, so pixels that SDL does not write stay transparent. A zero or
  // negative size gives an empty buffer and counts as success.
  out.assign(static_cast<size_t>(std::max(w, 0)) * std::max(h, 0), 0);
  bool ok = true;
  if (w > 0 && h > 0) {
    const SDL_Rect r{x, y, w, h};
    ok = SDL_RenderReadPixels(sdl_, &r, SDL_PIXELFORMAT_RGBA32, out.data(), w * 4) == 0;
  }
  SelectScreen();
  return ok;
}

bool Renderer::ReadPixels(const RenderTexture* from, Rect source, Texture& dest, int destX, int destY) {
  if (!ok()) return false;
  if (!from) from = active_;
  const int sw = static_cast<int>(std::lround(source.width)), sh = static_cast<int>(std::lround(source.height));
  if (sw <= 0 || sh <= 0) return false;
  // Target pixels of the rectangle; the screen's are scaled from screen points.
  const float k = from ? 1.0f : outputScale();
  const int th = from ? from->height() : outH_;
  const int ox = static_cast<int>(std::lround(source.x * k)), ow = std::max(1, static_cast<int>(std::lround(sw * k)));
  const int oh = std::max(1, static_cast<int>(std::lround(sh * k)));
  // SDL counts rows from the top while source counts from the bottom. On a 960 pixel high screen
  // at scale 0.5, y = 0 with height 100 gives oh = 50 and oy = 960 - 0 - 50 = 910.
  const int oy = th - static_cast<int>(std::lround(source.y * k)) - oh;
  if (!ReadRegion(from, ox, oy, ow, oh, readBuffer_)) return false;
  Texture region(ow, oh);
  std::memcpy(static_cast<void*>(region.mutableTopDownData()), readBuffer_.data(), readBuffer_.size() * 4);
  // Screen reads come back at output resolution and are resized to the size the caller asked for.
  if (ow != sw || oh != sh) region.Resize(sw, sh);
  for (int y = 0; y < sh; ++y)
    for (int x = 0; x < sw; ++x) dest.SetPixel(destX + x, destY + y, region.GetPixel(x, y));
  return true;
}

std::shared_ptr<Texture> Renderer::ReadScreenPixels(Rect screenRect) {
  auto t = Texture::Create(std::max(0, static_cast<int>(std::lround(screenRect.width))),
                           std::max(0, static_cast<int>(std::lround(screenRect.height))));
  // A null source would make ReadPixels fall back to the active target, so that is put aside to
  // read the real screen.
  RenderTexture* saved = active_;
  active_ = nullptr;
  const bool read = ReadPixels(nullptr, screenRect, *t, 0, 0);
  active_ = saved;
  return read ? t : nullptr;
}

std::shared_ptr<Texture> Renderer::ReadOutputPixels() {
  if (!ok() || !ReadRegion(nullptr, 0, 0, outW_, outH_, readBuffer_)) return nullptr;
  auto t = Texture::Create(outW_, outH_);
  std::memcpy(static_cast<void*>(t->mutableTopDownData()), readBuffer_.data(), readBuffer_.size() * 4);
  return t;
}

data::Status Renderer::Screenshot(const std::filesystem::path& file) {
  if (!ok()) return data::Status::Fail("no renderer: " + error_);
  auto pixels = ReadOutputPixels();
  if (!pixels) return data::Status::Fail(std::string("reading the frame failed: ") + SDL_GetError());
  return pixels->SavePNG(file);
}

void Renderer::ScreenshotAfterFrame(std::filesystem::path file, std::function<void(const data::Status&)> done) {
  pendingShots_.push_back({std::move(file), std::move(done)});
}

void Renderer::WritePendingShots() {
  if (pendingShots_.empty()) return;
  std::vector<PendingShot> shots;
  // The list is swapped out before the loop, so a callback that asks for another shot queues it
  // for the next frame instead of changing the list being walked.
  shots.swap(pendingShots_);
  for (auto& shot : shots) {
    const data::Status s = Screenshot(shot.file);
    if (!s.ok()) Log::Error("screenshot " + shot.file.string() + ": " + s.error());
    if (shot.done) shot.done(s);
  }
}

std::shared_ptr<RenderTexture> Renderer::GetTemporary(int width, int height) {
  // Only an exact size match is reused. It leaves the free list at once, so no second caller can
  // get it, and it keeps its old contents.
  for (auto it = freeTemporaries_.begin(); it != freeTemporaries_.end(); ++it)
    if ((*it)->width() == width && (*it)->height() == height) {
      auto rt = *it;
      freeTemporaries_.erase(it);
      return rt;
    }
  return RenderTexture::Create(width, height);
}

void Renderer::ReleaseTemporary(const std::shared_ptr<RenderTexture>& rt) {
  // A texture already in the list is ignored, since listing it twice would hand it to two callers.
  if (!rt || std::find(freeTemporaries_.begin(), freeTemporaries_.end(), rt) != freeTemporaries_.end()) return;
  if (active_ == rt.get()) active_ = nullptr;
  freeTemporaries_.push_back(rt);
  // Past 16 free textures the oldest entry is dropped, which frees it if nobody else holds it.
  if (freeTemporaries_.size() > kMaxFreeTemporaries) freeTemporaries_.erase(freeTemporaries_.begin());
}

void Renderer::Adopt(RenderTexture* rt) { adopted_.push_back(rt); }

// Called from RenderTexture::Release. Both adopted_ and active_ hold raw pointers, so both must
// let go of it.
void Renderer::Forget(RenderTexture* rt) {
  std::erase(adopted_, rt);
  if (active_ == rt) active_ = nullptr;
}

}  // namespace platform::render
