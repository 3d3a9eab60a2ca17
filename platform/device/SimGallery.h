#pragma once
// The gallery as the folder <dataDir>/Gallery (albums are subfolders). The picker answers with the
// scripted pick (backs out unless one is set); a relative scripted path is taken inside the
// gallery folder. Recorded in the trace: "gallery save <path>", "gallery pick <path>|empty|none".

#include <deque>

#include "platform/device/DelayedCalls.h"
#include "platform/device/Gallery.h"

namespace platform::device {

class SimGallery : public Gallery {
 public:
  explicit SimGallery(App& app);
  static SimGallery& Of(App& app);

  data::Result<std::filesystem::path> Save(data::ByteSpan bytes, std::string_view album,
                                           std::string_view fileName) override;
  void PickImage(std::string_view title, std::string_view mimeType,
                 std::function<void(std::optional<std::string> path)> done) override;
  std::vector<std::filesystem::path> ListImages() const override;

  // Scripting: the answers of the next picks, in order; once used up the picker backs out.
  void QueuePick(std::optional<std::string> path) { picks_.push_back(std::move(path)); }
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::optional<std::string> NextPick();

  App& app_;
  DelayedCalls calls_;
  std::filesystem::path folder_;
  std::deque<std::optional<std::string>> picks_;
};

}  // namespace platform::device
