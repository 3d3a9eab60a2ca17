// brisora: the game's entry point.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "game/startup/GameScenes.h"
#include "platform/ads/RewardedVideoOverlay.h"
#include "platform/analytics/CrashReporter.h"
#include "platform/cloud/Cloud.h"
#include "platform/cloud/EmbeddedBackend.h"
#include "platform/core/App.h"
#include "platform/core/CommandLine.h"
#include "platform/core/MainLoop.h"
#include "platform/device/DeviceLanguage.h"
#include "platform/device/SimDevice.h"
#include "platform/net/RemoteServices.h"
#include "platform/render/Renderer.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ScriptRunner.h"

namespace {

int Fail(const std::string& message, int code) {
  std::fprintf(stderr, "brisora: %s\n", message.c_str());
  return code;
}

platform::AppConfig ConfigFrom(const platform::CommandLine& options) {
  platform::AppConfig config;
  config.name = "brisora";
  config.dataDir = options.dataDir.empty() ? platform::AppConfig::DefaultDataDir() : options.dataDir;
  config.headless = options.headless;
  config.trace = options.trace;
  config.language = options.language;
  if (options.seed) config.seed = *options.seed;
  return config;
}

// A headless run draws what a window would show: the reference frame fitted into --size.
platform::render::RendererOptions RendererOptionsFrom(const platform::CommandLine& options) {
  return {.windowed = !options.headless, .width = options.width, .height = options.height, .title = "Brisora",
          .fitReference = true};
}

// The folder a --screenshot goes to must exist: a mistyped path is refused, not created.
std::string ScreenshotFolderError(const std::string& file) {
  if (file.empty()) return {};
  const std::filesystem::path folder = std::filesystem::path(file).parent_path();
  std::error_code ec;
  if (folder.empty() || std::filesystem::is_directory(folder, ec)) return {};
  return "--screenshot: no folder " + folder.string();
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  for (const auto& a : args)
    if (a == "--help" || a == "-h") {
      std::fputs(platform::CommandLine::Usage(), stdout);
      return 0;
    }
  std::string error;
  auto options = platform::CommandLine::Parse(args, error);
  if (!options) return Fail(error + "\n" + platform::CommandLine::Usage(), 2);
  if (!options->language.empty() &&
      platform::device::DeviceLanguage::Parse(options->language) == platform::device::DeviceLanguage::kUnknown)
    return Fail("--lang: unknown language '" + options->language + "' (a language code such as en_US or ko_KR)", 2);
  if (const std::string e = ScreenshotFolderError(options->screenshot); !e.empty()) return Fail(e, 1);

  platform::App app(ConfigFrom(*options));
  platform::App::Scope scope(app);
  platform::analytics::CrashReporter::Of(app).Install();

  if (!options->server.empty()) {
    if (auto remote = platform::net::RemoteServices::Attach(app, options->server); !remote.ok())
      return Fail(remote.error(), 1);
  } else {
    auto backend = platform::cloud::EmbeddedBackend::Start(
        {.folder = app.config().dataDir / "backend", .resourceDir = app.config().resourceDir});
    if (!backend.ok()) return Fail(backend.error(), 1);
    platform::cloud::Cloud::Attach(app, *backend);
  }

  auto& renderer = platform::render::Renderer::Create(app, RendererOptionsFrom(*options));
  if (!renderer.ok()) return Fail(renderer.error(), 1);
  platform::ui::EventSystem::Of(app);
  if (renderer.windowed()) platform::ads::RewardedVideoOverlay::Install(app);

  platform::ui::ScriptRunner* script = nullptr;
  if (!options->script.empty()) {
    script = &platform::ui::ScriptRunner::Of(app);
    if (auto s = script->Load(options->script); !s.ok()) return Fail(s.error(), 2);
    script->SetNetworkHook([&app](bool online) {
      platform::device::SimDevice::Of(app).SetReachability(online ? platform::device::Reachability::ViaLAN
                                                                  : platform::device::Reachability::NotReachable);
    });
  }

  brisora::GameScenes::Register(app);
  app.scenes().LoadScene(brisora::GameScenes::kStartScene);
  platform::MainLoop loop(app, *options);
  // A headless scripted run without a frame or time limit ends with its script.
  platform::Subscription scriptEnd;
  if (script && options->headless && options->frames < 0 && options->seconds < 0)
    scriptEnd = script->finished.Subscribe([&loop] { loop.Stop(); });
  loop.Run();

  if (!options->screenshot.empty())
    if (auto s = renderer.Screenshot(options->screenshot); !s.ok()) return Fail(s.error(), 1);
  return script && script->failed() ? 1 : 0;
}
