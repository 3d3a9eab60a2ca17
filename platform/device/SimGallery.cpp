#include "platform/device/SimGallery.h"

#include <algorithm>
#include <cctype>

#include "platform/device/ServiceOf.h"
#include "platform/device/UniqueFile.h"

namespace platform::device {

namespace fs = std::filesystem;

namespace {

bool IsImageFile(const fs::path& p) {
  std::string ext = p.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".png" || ext == ".jpg" || ext == ".jpeg";
}

}  // namespace

SimGallery::SimGallery(App& app) : app_(app), calls_(app), folder_(app.config().dataDir / "Gallery") {}

SimGallery& SimGallery::Of(App& app) { return SimOf<SimGallery, Gallery>(app); }

data::Result<fs::path> SimGallery::Save(data::ByteSpan bytes, std::string_view album, std::string_view fileName) {
  if (!album.empty() && !UniqueFile::IsPlainName(album)) return data::Error{"not an album name: " + std::string(album)};
  auto saved = UniqueFile::Write(album.empty() ? folder_ : folder_ / std::string(album), fileName, bytes);
  if (saved.ok()) app_.trace().Emit("gallery", "save " + saved->string());
  return saved;
}

void SimGallery::PickImage(std::string_view, std::string_view,
                           std::function<void(std::optional<std::string> path)> done) {
  std::optional<std::string> pick = NextPick();
  app_.trace().Emit("gallery", "pick " + (!pick ? std::string("none") : pick->empty() ? std::string("empty") : *pick));
  if (done) calls_.NextFrame([done = std::move(done), pick = std::move(pick)] { done(pick); });
}

std::optional<std::string> SimGallery::NextPick() {
  if (picks_.empty()) return std::nullopt;
  std::optional<std::string> pick = std::move(picks_.front());
  picks_.pop_front();
  if (pick && !pick->empty() && fs::path(*pick).is_relative()) pick = (folder_ / *pick).string();
  return pick;
}

std::vector<fs::path> SimGallery::ListImages() const {
  std::vector<fs::path> out;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec) && IsImageFile(it->path())) out.push_back(it->path());
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace platform::device
