#include "platform/device/SimDevice.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/device/DeviceId.h"
#include "platform/device/DeviceLanguage.h"
#include "platform/device/RegionNames.h"
#include "platform/device/ServiceOf.h"

namespace platform::device {

SimDevice::SimDevice(App& app) : app_(app), info_(SystemInfo::Detect()) {
  const std::string locale = StartLocale(app.config());
  language_ = DeviceLanguage::Parse(locale);
  region_ = std::string(RegionNames::FromLocale(locale));
}

SimDevice& SimDevice::Of(App& app) { return SimOf<SimDevice, Device>(app); }

std::string SimDevice::StartLocale(const AppConfig& config) {
  if (!config.language.empty()) return config.language;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = std::getenv(name); v && *v) return v;
  return {};
}

bool SimDevice::UsesSystemClipboard() const { return !app_.config().headless && SDL_WasInit(SDL_INIT_VIDEO) != 0; }

std::string SimDevice::clipboard() const {
  if (UsesSystemClipboard() && SDL_HasClipboardText()) {
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
  }
  return clipboard_;
}

void SimDevice::SetClipboard(std::string_view text) {
  clipboard_ = std::string(text);
  if (UsesSystemClipboard()) SDL_SetClipboardText(clipboard_.c_str());
}

void SimDevice::Quit() { app_.RequestQuit(); }

void SimDevice::OpenURL(std::string_view url) { app_.trace().Emit("url", url); }

void SimDevice::OpenAppSettings() { app_.trace().Emit("settings", info_.packageId); }

const std::string& SimDevice::uniqueId() {
  if (!uniqueId_) uniqueId_ = DeviceId::LoadOrCreate(app_.config().dataDir);
  return *uniqueId_;
}

void SimDevice::SetReachability(Reachability r) {
  if (r == reachability_) return;
  reachability_ = r;
  app_.trace().Emit("network", ReachabilityName(r));
}

}  // namespace platform::device
