// brisora: the game's entry point.

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "game/startup/GameScenes.h"
#include "platform/ads/RewardedVideoOverlay.h"
#include "platform/analytics/CrashReporter.h"
#include "platform/cloud/Cloud.h"
#include "platform/cloud/EmbeddedBackend.h"
#include "platform/cloud/LocalStores.h"
#include "platform/core/App.h"
#include "platform/data/Settings.h"
#include "platform/core/CommandLine.h"
#include "platform/core/MainLoop.h"
#include "platform/device/DeviceLanguage.h"
#include "platform/device/SimDevice.h"
#include "platform/input/SdlEventPump.h"
#include "platform/net/RemoteServices.h"
#include "platform/net/ServerAddress.h"
#include "platform/render/Renderer.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ScriptRunner.h"

namespace {

int Fail(const std::string& message, int code) {
  std::fprintf(stderr, "brisora: %s\n", message.c_str());
  return code;
}

constexpr int kMaxSide = 8192;                    // --size, on either side
constexpr std::streamsize kMaxScriptBytes = 1 << 20;

// Why the options cannot run, or nothing.
std::optional<std::string> CheckBounds(const platform::CommandLine& options) {
  if (options.width > kMaxSide || options.height > kMaxSide)
    return "--size " + std::to_string(options.width) + "x" + std::to_string(options.height) +
           ": at most " + std::to_string(kMaxSide) + " on a side";
  if (!options.server.empty())
    if (auto a = platform::net::ServerAddress::ParseList(options.server); !a.ok()) return "--server: " + a.error();
  return std::nullopt;
}

// The text of a script file, read up to kMaxScriptBytes (a device or a huge file is refused).
platform::data::Result<std::string> ReadScript(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return platform::data::Error{"script " + file + ": cannot be read"};
  std::string text(static_cast<size_t>(kMaxScriptBytes) + 1, '\0');
  in.read(text.data(), kMaxScriptBytes + 1);
  if (in.bad()) return platform::data::Error{"script " + file + ": cannot be read"};
  if (in.gcount() > kMaxScriptBytes)
    return platform::data::Error{"script " + file + ": longer than " + std::to_string(kMaxScriptBytes) + " bytes"};
  text.resize(static_cast<size_t>(in.gcount()));
  return text;
}

// Start-up fills some 60 MB of new heap (decoded pages, their drawn copies, the scenes' objects):
// asked for in 2 MB pages where the system allows it (transparent huge pages on request), that
// is a few dozen page faults instead of thousands of 4 KB ones. The heap is extended once by
// kHeapReserve, which is marked; blocks up to kHeapBlock come from it rather than from mappings
// of their own.
void UseLargePagesForTheHeap() {
  constexpr size_t kHeapReserve = size_t{64} << 20, kHeapBlock = size_t{32} << 20, kPage = size_t{2} << 20;
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(kHeapBlock));
  mallopt(M_TOP_PAD, static_cast<int>(kHeapReserve));
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * kHeapReserve));
  void* first = std::malloc(kPage);  // more than the heap has free: it grows by the block and the reserve
  const auto start = (reinterpret_cast<uintptr_t>(first) + kPage - 1) & ~(kPage - 1);
  const auto end = reinterpret_cast<uintptr_t>(sbrk(0)) & ~(kPage - 1);
  // Only the heap just grown (another allocator, a sanitizer's, keeps its blocks elsewhere).
  if (end > start && end - start <= 2 * kHeapReserve)
    madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
  std::free(first);
}

// A write to a connection the server closed (a TLS close_notify after a restart) is an error
// of that write, not the end of the program.
void IgnoreBrokenPipes() { std::signal(SIGPIPE, SIG_IGN); }

platform::AppConfig ConfigFrom(const platform::CommandLine& options) {
  platform::AppConfig config;
  config.name = "brisora";
  config.dataDir = options.dataDir.empty() ? platform::AppConfig::DefaultDataDir() : options.dataDir;
  config.headless = options.headless;
  config.trace = options.trace;
  config.keepTrace = false;  // nothing in the program reads its trace back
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
  UseLargePagesForTheHeap();
  IgnoreBrokenPipes();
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
  if (auto bad = CheckBounds(*options)) return Fail(*bad, 2);
  std::string scriptText;
  if (!options->script.empty()) {
    auto text = ReadScript(options->script);
    if (!text.ok()) return Fail(text.error(), 2);
    scriptText = std::move(*text);
  }
  if (const std::string e = ScreenshotFolderError(options->screenshot); !e.empty()) return Fail(e, 1);

  platform::App app(ConfigFrom(*options));
  platform::App::Scope scope(app);
  platform::analytics::CrashReporter::Of(app).Install();

  if (!options->server.empty()) {
    if (auto remote = platform::net::RemoteServices::Attach(app, options->server); !remote.ok())
      return Fail(remote.error(), 1);
  } else {
    // The game's backend keeps its rows in its own folder: it never opens a shared database.
    auto backend = platform::cloud::EmbeddedBackend::StartWith(
        {.folder = app.config().dataDir / "backend", .resourceDir = app.config().resourceDir},
        platform::cloud::LocalStores::All());
    if (!backend.ok()) return Fail(backend.error(), 1);
    platform::cloud::Cloud::Attach(app, *backend);
  }

  auto& renderer = platform::render::Renderer::Create(app, RendererOptionsFrom(*options));
  if (!renderer.ok()) return Fail(renderer.error(), 1);
  platform::ui::EventSystem::Of(app);
  if (renderer.windowed()) {
    platform::input::SdlEventPump::Install(app);
    platform::ads::RewardedVideoOverlay::Install(app);
  }

  platform::ui::ScriptRunner* script = nullptr;
  if (!options->script.empty()) {
    script = &platform::ui::ScriptRunner::Of(app);
    if (auto s = script->LoadText(scriptText); !s.ok()) return Fail("script " + options->script.string() + ": " + s.error(), 2);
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
  platform::data::Settings::Instance().Flush();  // the stored settings are on disk before the program ends

  if (!options->screenshot.empty())
    if (auto s = renderer.Screenshot(options->screenshot); !s.ok()) return Fail(s.error(), 1);
  return script && script->failed() ? 1 : 0;
}
