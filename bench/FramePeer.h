#pragma once
// Times an App's frames against SDL's own renderer doing the same drawing: each frame's SDL
// calls are recorded and issued again at once on the same software renderer, in two peers. The
// drawing peer (vs_sdl_replay) has SDL draw what we drew: a picture we bend ourselves goes to it
// as its source texture's triangles (SDL_RenderGeometry), the rest as our calls. The copies peer
// (vs_sdl_copies) issues our calls as they were, a bent picture as the copy of our finished bake.
// Both are one where nothing is bent; else the drawing peer replays every 8th frame (see Step).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/App.h"
#include "platform/core/Transform.h"
#include "platform/render/BlitCache.h"
#include "platform/render/DrawRecorder.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace bench {

class FramePeer {
 public:
  // Draws the scene once more, recording, so that the pictures the drawing peer reads are
  // uploaded before timing.
  explicit FramePeer(platform::App& app) : app_(app), renderer_(platform::render::Renderer::Of(app)) {
    renderer_.painter().set_recorder(&recorder_);
    renderer_.RenderFrame();
    renderer_.painter().set_recorder(nullptr);
    if (const auto* blits = renderer_.blitCache())
      copiesAtStart_ = blits->copiesMade(), paintsAtStart_ = blits->paintsMade(), lookupsAtStart_ = blits->lookups();
    changesAtStart_ = platform::Transform::changes(), texturesAtStart_ = platform::render::Texture::changes();
    // Our own records must not show among the frames' allocations.
    for (auto* v : {&frames_, &ours_, &copiesReplay_, &replay_, &copies_}) v->reserve(kFramesKept);
    work_.reserve(kFramesKept);
  }

  // One frame of the App, then SDL's replays of its drawing; returns the frame's whole time (s).
  // The copies peer replays every frame; the drawing peer, where it differs (bent pictures), every
  // kDrawingEvery-th, followed by an untimed copies replay so that our next frame and its copies
  // peer find the caches as they would without it (its triangles churn through far more memory).
  double Step() {
    recorder_.Clear();
    renderer_.painter().set_recorder(&recorder_);
    const auto t0 = std::chrono::steady_clock::now();
    app_.Step(1.0 / 60.0);
    const auto t1 = std::chrono::steady_clock::now();
    renderer_.painter().set_recorder(nullptr);
    const auto t2 = std::chrono::steady_clock::now();
    recorder_.Replay(renderer_.sdl(), Replays::Copies);
    const auto t3 = std::chrono::steady_clock::now();
    double drawing = recorder_.meshes() == 0 ? std::chrono::duration<double>(t3 - t2).count() : -1;
    if (recorder_.meshes() > 0 && frames_.size() % kDrawingEvery == 0) {
      recorder_.Replay(renderer_.sdl(), Replays::Drawing);
      drawing = std::chrono::duration<double>(std::chrono::steady_clock::now() - t3).count();
      recorder_.Replay(renderer_.sdl(), Replays::Copies);
    }
    const double frame = std::chrono::duration<double>(t1 - t0).count();
    ours_.push_back(renderer_.lastRenderSeconds());
    copiesReplay_.push_back(std::chrono::duration<double>(t3 - t2).count());
    replay_.push_back(drawing);
    frames_.push_back(frame);
    if (const auto* blits = renderer_.blitCache()) {
      copies_.push_back(static_cast<double>(blits->copiesMade()));
      work_.push_back({blits->copiesMade(), blits->paintsMade(), blits->drops(), blits->texturesMade(),
                       blits->texturesFreed(), blits->pixelsCopied(), blits->bytes()});
    }
    return frame;
  }

  // Counters in milliseconds a frame: the whole frame, our renderer, SDL's replays and our
  // ratios to them, and first/last quarter means with the slowest frame (steadiness over a
  // long run).
  void Report(benchmark::State& state) const {
    if (frames_.empty()) return;
    const double n = static_cast<double>(frames_.size());
    const double ours = Sum(ours_, 0), copies = Sum(copiesReplay_, 0);
    const Sampled drawn = Drawn(0);
    state.counters["frame_ms"] = Sum(frames_, 0) / n * 1e3;
    state.counters["renderer_ms"] = ours / n * 1e3;
    state.counters["sdl_replay_ms"] = drawn.frames ? drawn.replay / drawn.frames * 1e3 : 0;
    state.counters["vs_sdl_replay"] = drawn.replay > 0 ? drawn.ours / drawn.replay : 0;
    state.counters["sdl_copies_ms"] = copies / n * 1e3;
    state.counters["vs_sdl_copies"] = copies > 0 ? ours / copies : 0;
    state.counters["sdl_calls"] = static_cast<double>(recorder_.size());
    state.counters["transform_changes_per_frame"] = (platform::Transform::changes() - changesAtStart_) / n;
    state.counters["texture_changes_per_frame"] = (platform::render::Texture::changes() - texturesAtStart_) / n;
    if (const auto* blits = renderer_.blitCache()) {
      state.counters["copies_made_per_frame"] = (blits->copiesMade() - copiesAtStart_) / n;
      state.counters["paints_per_frame"] = (blits->paintsMade() - paintsAtStart_) / n;
      // Copies held and spare textures kept for later copies, together.
      state.counters["blit_cache_MiB"] = (blits->bytes() + blits->spareBytes()) / 1048576.0;
      const uint64_t lookups = blits->lookups() - lookupsAtStart_;
      state.counters["blit_hit_rate"] = lookups ? 1.0 - static_cast<double>(blits->copiesMade() - copiesAtStart_) / lookups : 0;
      state.counters["sdl_textures_freed"] = static_cast<double>(blits->texturesFreed());
    }
    if (frames_.size() >= 8) {
      const size_t q = frames_.size() / 4;
      auto mean = [&](size_t from) {
        double s = 0;
        for (size_t i = from; i < from + q; ++i) s += frames_[i];
        return s / q * 1e3;
      };
      // The ratios once the blit cache has settled.
      const Sampled lastDrawn = Drawn(frames_.size() - q);
      state.counters["last_quarter_vs_sdl_replay"] = lastDrawn.replay > 0 ? lastDrawn.ours / lastDrawn.replay : 0;
      const double lastCopies = Sum(copiesReplay_, frames_.size() - q);
      state.counters["last_quarter_vs_sdl_copies"] = lastCopies > 0 ? Sum(ours_, frames_.size() - q) / lastCopies : 0;
      if (copies_.size() == frames_.size())
        state.counters["last_quarter_copies_per_frame"] = (copies_.back() - copies_[frames_.size() - q - 1]) / q;
      state.counters["first_quarter_ms"] = mean(0);
      // The distribution once the first second (warming the caches) is over.
      if (frames_.size() > kWarmFrames) {
        std::vector<double> settled(frames_.begin() + kWarmFrames, frames_.end());
        std::sort(settled.begin(), settled.end());
        auto at = [&](double p) { return settled[static_cast<size_t>(p * (settled.size() - 1))] * 1e3; };
        state.counters["p50_ms"] = at(0.5);
        state.counters["p99_ms"] = at(0.99);
        state.counters["max_after_60_ms"] = settled.back() * 1e3;
        double most = 0;
        for (size_t i = kWarmFrames; i < copies_.size(); ++i) most = std::max(most, copies_[i] - copies_[i - 1]);
        state.counters["max_copies_a_frame"] = most;
      }
      state.counters["last_quarter_ms"] = mean(frames_.size() - q);
      state.counters["slowest_ms"] = *std::max_element(frames_.begin(), frames_.end()) * 1e3;
    }
  }

  // A line a frame: its time and our renderer's (ms), and what the blit cache did in it.
  void WriteFrames(const std::string& path) const {
    FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return;
    std::fprintf(f, "frame,frame_ms,renderer_ms,copies,paints,evictions,textures_made,textures_freed,pixels_copied,cache_bytes\n");
    for (size_t i = 1; i < work_.size() && i < frames_.size(); ++i) {
      const Work &a = work_[i - 1], &b = work_[i];
      std::fprintf(f, "%zu,%.3f,%.3f,%llu,%llu,%llu,%llu,%llu,%llu,%zu\n", i, frames_[i] * 1e3, ours_[i] * 1e3,
                   static_cast<unsigned long long>(b.copies - a.copies), static_cast<unsigned long long>(b.paints - a.paints),
                   static_cast<unsigned long long>(b.drops - a.drops), static_cast<unsigned long long>(b.made - a.made),
                   static_cast<unsigned long long>(b.freed - a.freed), static_cast<unsigned long long>(b.pixels - a.pixels),
                   b.bytes);
    }
    std::fclose(f);
  }

  // The last frame as we drew it (the copies peer issues our very calls) at `base`.png, and as
  // the drawing peer drew it at `base`_sdl.png.
  void WritePictures(const std::string& base) const {
    recorder_.Replay(renderer_.sdl(), Replays::Copies);
    (void)renderer_.Screenshot(base + ".png");
    recorder_.Replay(renderer_.sdl(), Replays::Drawing);
    (void)renderer_.Screenshot(base + "_sdl.png");
  }

 private:
  using Replays = platform::render::DrawRecorder::Replays;

  static constexpr size_t kDrawingEvery = 8;
  static constexpr size_t kWarmFrames = 60;
  static constexpr size_t kFramesKept = 1 << 14;

  // Our times and the drawing peer's over the frames it replayed, from frame `from` on.
  struct Sampled {
    double ours = 0, replay = 0;
    int frames = 0;
  };
  Sampled Drawn(size_t from) const {
    Sampled s;
    for (size_t i = from; i < replay_.size(); ++i)
      if (replay_[i] >= 0) s.ours += ours_[i], s.replay += replay_[i], ++s.frames;
    return s;
  }

  static double Sum(const std::vector<double>& v, size_t from) {
    double s = 0;
    for (size_t i = from; i < v.size(); ++i) s += v[i];
    return s;
  }

  platform::App& app_;
  platform::render::Renderer& renderer_;
  platform::render::DrawRecorder recorder_;
  uint64_t copiesAtStart_ = 0, paintsAtStart_ = 0, lookupsAtStart_ = 0, changesAtStart_ = 0, texturesAtStart_ = 0;
  std::vector<double> frames_, ours_, copiesReplay_;  // seconds, a frame each
  std::vector<double> replay_;  // the drawing peer's seconds, -1 on frames it did not replay
  std::vector<double> copies_;                  // the blit cache's copies made so far, after each frame
  struct Work {
    uint64_t copies, paints, drops, made, freed, pixels;
    size_t bytes;
  };
  std::vector<Work> work_;  // the blit cache's counts after each frame
};

}  // namespace bench
