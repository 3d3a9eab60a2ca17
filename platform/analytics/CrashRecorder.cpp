/*
 * Keeps the data of the next crash report ready for the process-wide signal handler. Before
 * Install the setters just store their values; Install publishes them, and from then on every
 * setter publishes again through Publish.
 */
#include "platform/analytics/CrashRecorder.h"

#include <cstdlib>

#include "platform/analytics/CrashSignalHandler.h"
#include "platform/data/Json.h"
#include "platform/device/Device.h"
#include "platform/device/ServiceOf.h"

namespace platform::analytics {

CrashRecorder::CrashRecorder(App& app) : app_(app), folder_(app.config().dataDir / "crash") {}

// The handler's data is static and outlives this recorder, so it must stop using what was
// published here.
CrashRecorder::~CrashRecorder() { CrashSignalHandler::Withdraw(this); }

CrashRecorder& CrashRecorder::Of(App& app) { return device::SimOf<CrashRecorder, CrashReporter>(app); }

void CrashRecorder::SetUserId(std::string_view id) {
  userId_ = std::string(id);
  Publish();
}

void CrashRecorder::SetCollectionEnabled(bool enabled) {
  enabled_ = enabled;
  Publish();
}

void CrashRecorder::Install() {
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  // Set before Publish, which returns early without it. Publishing comes before the handlers, so
  // the first signal already finds its data.
  installed_ = true;
  Publish();
  CrashSignalHandler::Install();
}

void CrashRecorder::Publish() {
  if (!installed_) return;
  constexpr size_t kMaxId = 512;  // keeps the header within the handler's buffer
  const data::OrderedJson head = {{"user", userId_.substr(0, kMaxId)},
                                  {"app", app_.config().name},
                                  {"version", device::Device::Of(app_).systemInfo().appVersion}};
  std::string header = data::JsonDump(head);
  // For example {"user":"u1"} becomes {"user":"u1" and stays open for more members.
  header.pop_back();  // the handler adds the last members and the closing brace
  CrashSignalHandler::Publish(this, folder_.string(), header, enabled_);
}

#ifdef BRISORA_DEVELOPER
void CrashRecorder::ForceCrash() {
  Install();
  std::abort();
}
#endif

}  // namespace platform::analytics
