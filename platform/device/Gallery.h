#pragma once
// The phone's picture gallery: save images and videos into albums, pick an image, list images.
// Reading and writing need the storage permissions (Permissions); the gallery does not ask.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/App.h"
#include "platform/data/Bytes.h"
#include "platform/data/Result.h"

namespace platform::device {

class Gallery : public Service {
 public:
  static Gallery& Instance();
  static Gallery& Of(App& app);

  // Saves image or video bytes into `album` ("" = no album) under `fileName`; a name that is taken
  // gets a number ("shot-1.png"), so no save replaces another. Gives the saved file's path.
  virtual data::Result<std::filesystem::path> Save(data::ByteSpan bytes, std::string_view album,
                                                   std::string_view fileName) = 0;
  // The picker: in a later frame `done` hears the picked file's path, "" when the picker reports
  // an empty path, or nothing (nullopt) when the player backed out.
  virtual void PickImage(std::string_view title, std::string_view mimeType,
                         std::function<void(std::optional<std::string> path)> done) = 0;
  // Paths of the gallery's .png, .jpg and .jpeg files (any letter case), sorted.
  virtual std::vector<std::filesystem::path> ListImages() const = 0;
};

}  // namespace platform::device
