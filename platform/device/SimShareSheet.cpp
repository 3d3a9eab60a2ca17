/*
 * Stands in for the system share sheet. Share has Keep copy the file, records the share in the
 * trace and reports the result in the next frame; a file that cannot be read or copied is logged,
 * leaves no trace entry and reports false.
 */
#include "platform/device/SimShareSheet.h"

#include "platform/core/Log.h"
#include "platform/data/AtomicFile.h"
#include "platform/data/Json.h"
#include "platform/device/ServiceOf.h"
#include "platform/device/UniqueFile.h"

namespace platform::device {

SimShareSheet& SimShareSheet::Of(App& app) { return SimOf<SimShareSheet, ShareSheet>(app); }

void SimShareSheet::Share(const std::filesystem::path& file, std::string_view subject, std::string_view text,
                          std::function<void(bool opened)> done) {
  std::filesystem::path copy;
  // An empty path is a share of text alone: it succeeds without a copy, and the trace shows "-" in
  // place of the file.
  const bool opened = file.empty() || Keep(file, copy);
  if (opened) {
    app_.trace().Emit("share", (copy.empty() ? std::string("-") : copy.string()) + " " +
                                   data::JsonDump(data::OrderedJson(subject)) + " " +
                                   data::JsonDump(data::OrderedJson(text)));
  }
  if (done) calls_.NextFrame([done = std::move(done), opened] { done(opened); });
}

bool SimShareSheet::Keep(const std::filesystem::path& file, std::filesystem::path& copy) {
  auto bytes = data::AtomicFile::ReadBytes(file);
  if (!bytes.ok()) {
    Log::Warning("share: " + bytes.error());
    return false;
  }
  // Sharing "shot.png" twice keeps "shot.png" and "shot-1.png", so earlier copies stay intact.
  auto kept = UniqueFile::Write(app_.config().dataDir / "Shared", file.filename().string(), *bytes);
  if (!kept.ok()) {
    Log::Warning("share: " + kept.error());
    return false;
  }
  copy = *kept;
  kept_.push_back(copy);
  return true;
}

}  // namespace platform::device
