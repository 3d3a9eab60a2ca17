/*
 * Turns the recorder's events into flags that Update reads each frame to choose the label text.
 * Start subscribes the flags, a stop event moves the display from capturing to saving, and either
 * save result makes the next Update hide the object. shownPercent_ remembers what the label shows,
 * so the text is set only on a change.
 */
#include "studio/gif/StudioGIFProgress.h"

#include <string_view>

#include "app/base/LanguageManager.h"
#include "platform/core/GameObject.h"

namespace brisora {

// Only the first {0} in the translated text is replaced; a translation without it comes back
// unchanged, with no number.
std::string StudioGIFProgress::SaveText(float percent) {
  std::string text = LanguageManager::TranslateLanguage("studio_gif_save");
  const std::string number = std::to_string(static_cast<int>(percent));
  constexpr std::string_view kArg = "{0}";
  if (const size_t at = text.find(kArg); at != std::string::npos) text.replace(at, kArg.size(), number);
  return text;
}

void StudioGIFProgress::Start() {
  GifRecorder* rec = record.get();
  if (!rec) return;
  events_ += rec->OnStartRecordEvent.Subscribe(platform::Owner(this), [this] {
    isCapture_ = true;
    // -1 matches neither a percent from 0 up nor kCaptureShown, so the next Update writes its text
    // afresh.
    shownPercent_ = -1;
  });
  events_ += rec->OnStopRecordEvent.Subscribe(platform::Owner(this), [this] { isCapture_ = false; });
  events_ += rec->OnDoneFileSaveEvent.Subscribe(platform::Owner(this), [this] { isDone_ = true; });
  events_ += rec->OnFailFileSaveEvent.Subscribe(platform::Owner(this), [this] { isDone_ = true; });
}

void StudioGIFProgress::Update() {
  // Shown with the recording already started: the capture text once.
  if (isCapture_ && shownPercent_ != kCaptureShown && progressText && record && record->IsRecording()) {
    progressText->set_text(LanguageManager::TranslateLanguage("studio_gif_capture"));
    shownPercent_ = kCaptureShown;
  }
  if (!isCapture_ && progressText && record) {
    // The cut to a whole number limits label updates: 37.2 and then 37.9 both give 37, so the
    // second leaves the label alone. After capturing, shownPercent_ is -2, so even 0 percent is
    // written.
    const int percent = static_cast<int>(record->Progress());
    if (percent != shownPercent_) progressText->set_text(SaveText(record->Progress()));
    shownPercent_ = percent;
  }
  if (isDone_) gameObject()->SetActive(false);
}

}  // namespace brisora
