#pragma once
// Records a screen rectangle at a fixed frame rate and writes the frames as a looping GIF on a
// worker thread. The worker only stores its progress and outcome; the main loop reads them each
// frame and raises the events. The folder is made when it is missing.

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/render/Color32.h"

namespace brisora {

class GifRecorder : public platform::Behaviour<GifRecorder> {
 public:
  GifRecorder() = default;
  GifRecorder(const GifRecorder&) = delete;
  ~GifRecorder() override;

  static constexpr int kFramesPerSecond = 15;

  std::filesystem::path folder;  // scene

  // Progress of the save in percent (0..100); the last saved file.
  float Progress() const { return progress_.load(); }
  const std::filesystem::path& LastFile() const { return lastFile_; }
  bool IsRecording() const { return recording_; }
  bool IsSaving() const { return saving_; }
  int FrameCount() const { return static_cast<int>(frames_.size()); }

  platform::Event<> OnStartRecordEvent, OnStopRecordEvent, OnDoneFileSaveEvent, OnFailFileSaveEvent;

  // Captures `rect` (screen pixels, lower-left origin) for at most `seconds`.
  void StartRecord(platform::Rect rect, float seconds);
  // Stops capturing and saves "GifCapture-<local time>.gif" in `folder`.
  void StopToSave();
  static std::string DefaultFileName();

  void Update() override;

 private:
  void CaptureFrame();
  void Encode(std::filesystem::path file);
  void Join();

  platform::Rect rect_;
  int maxFrames_ = 0;
  float nextFrameAt_ = 0;
  bool recording_ = false, saving_ = false;
  std::vector<std::vector<platform::render::Color32>> frames_;
  std::thread worker_;
  std::atomic<float> progress_{0};
  std::atomic<int> outcome_{0};  // 0 running, 1 saved, -1 failed
  std::filesystem::path pendingFile_, lastFile_;
};

}  // namespace brisora
