/*
 * Collects frames on the main loop, then encodes them on a worker. StartRecord sets the limits,
 * Update captures, and StopToSave hands over to Encode. While saving_ is true the worker reads
 * frames_ and rect_, so StartRecord refuses to touch them. Encode reports through outcome_, on
 * which Update joins the thread and raises the closing event.
 */
#include "studio/gif/GifRecorder.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "studio/capture/StudioScreenShotModule.h"
#include "studio/gif/GifEncoder.h"

namespace brisora {

// The worker uses this object, and destroying a joinable std::thread ends the program, so
// destruction waits for a running save.
GifRecorder::~GifRecorder() { Join(); }

void GifRecorder::Join() {
  if (worker_.joinable()) worker_.join();
}

std::string GifRecorder::DefaultFileName() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  // Four digits below the second: .123456 s gives 1234.
  const auto tenThousandths = duration_cast<microseconds>(now.time_since_epoch()).count() / 100 % 10000;
  char name[64];
  std::snprintf(name, sizeof name, "GifCapture-%04d%02d%02d%02d%02d%02d%04lld.gif", local.tm_year + 1900,
                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                static_cast<long long>(tenThousandths));
  return name;
}

void GifRecorder::StartRecord(platform::Rect rect, float seconds) {
  if (recording_ || saving_) return;
  Join();
  rect_ = rect;
  // 2.5 s gives 37.5, rounded to 38 frames.
  maxFrames_ = static_cast<int>(std::lround(seconds * kFramesPerSecond));
  frames_.clear();
  frames_.reserve(static_cast<size_t>(maxFrames_));
  nextFrameAt_ = platform::Time::time();
  recording_ = true;
  progress_ = 0;
  OnStartRecordEvent.Invoke();
}

void GifRecorder::CaptureFrame() {
  auto tex = StudioScreenShotModule::Capture(rect_);
  if (!tex) return;
  const platform::render::Color32* top = tex->topDownData();
  frames_.emplace_back(top, top + static_cast<size_t>(tex->width()) * static_cast<size_t>(tex->height()));
}

void GifRecorder::Update() {
  // Reaching maxFrames_ only ends the capturing; recording_ stays true until StopToSave.
  if (recording_ && platform::Time::time() >= nextFrameAt_ && FrameCount() < maxFrames_) {
    CaptureFrame();
    // Advances from the planned time, not the present one, so delays don't add up; a late recorder
    // catches up one frame per Update.
    nextFrameAt_ += 1.0f / kFramesPerSecond;
  }
  if (!saving_) return;
  const int outcome = outcome_.load();
  if (outcome == 0) return;
  Join();
  saving_ = false;
  // Only after the join, since Encode reads these frames.
  frames_.clear();
  if (outcome > 0) {
    lastFile_ = pendingFile_;
    OnDoneFileSaveEvent.Invoke();
  } else {
    OnFailFileSaveEvent.Invoke();
  }
}

void GifRecorder::StopToSave() {
  if (!recording_) return;
  recording_ = false;
  OnStopRecordEvent.Invoke();
  progress_ = 0;
  // Reset before the thread starts, or Update could take the previous save's result for this one.
  outcome_ = 0;
  saving_ = true;
  pendingFile_ = folder / DefaultFileName();
  worker_ = std::thread([this, file = pendingFile_] { Encode(file); });
}

void GifRecorder::Encode(std::filesystem::path file) {
  const int w = static_cast<int>(rect_.width), h = static_cast<int>(rect_.height);
  if (frames_.empty() || w <= 0 || h <= 0) {
    outcome_ = -1;
    return;
  }
  GifEncoder encoder(w, h, kFramesPerSecond);
  for (size_t i = 0; i < frames_.size(); ++i) {
    encoder.AddFrame(frames_[i]);
    // The extra step leaves room for writing: four frames give 20, 40, 60 and 80, and the written
    // file 100.
    progress_ = 100.0f * static_cast<float>(i + 1) / static_cast<float>(frames_.size() + 1);
  }
  const std::vector<uint8_t> bytes = encoder.Finish();
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  progress_ = 100;
  // Read after close, so a failed open, write or final flush all give -1.
  outcome_ = out ? 1 : -1;
}

}  // namespace brisora
