// brisora: the game's entry point.

#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/App.h"
#include "platform/core/CommandLine.h"
#include "platform/core/MainLoop.h"
#include "platform/analytics/CrashReporter.h"
#include "platform/cloud/Cloud.h"
#include "platform/cloud/EmbeddedBackend.h"

// Exits with 0 after help or a finished run, 1 when the embedded backend does not start, and 2 for
// arguments that do not parse.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // Looked for before parsing, so help is printed even beside arguments that Parse would reject.
  for (const auto& a : args)
    if (a == "--help" || a == "-h") {
      std::fputs(platform::CommandLine::Usage(), stdout);
      return 0;
    }
  std::string error;
  auto options = platform::CommandLine::Parse(args, error);
  if (!options) {
    std::fprintf(stderr, "brisora: %s\n%s", error.c_str(), platform::CommandLine::Usage());
    return 2;
  }

  platform::AppConfig config;
  config.name = "brisora";
  config.dataDir = options->dataDir.empty() ? platform::AppConfig::DefaultDataDir() : options->dataDir;
  config.headless = options->headless;
  config.trace = options->trace;
  config.language = options->language;
  // Without a seed option the config keeps its own default.
  if (options->seed) config.seed = *options->seed;

  platform::App app(config);
  platform::analytics::CrashReporter::Of(app).Install();
  // Needs the App to exist already, because both folders are read from its config.
  auto backend = platform::cloud::EmbeddedBackend::Start(
      {.folder = app.config().dataDir / "backend", .resourceDir = app.config().resourceDir});
  if (!backend.ok()) {
    std::fprintf(stderr, "brisora: %s\n", backend.error().c_str());
    return 1;
  }
  platform::cloud::Cloud::Attach(app, *backend);
  {
    // The scope covers only the scene setup and ends before the main loop starts. "Splash" is
    // registered before it is loaded by that name.
    platform::App::Scope scope(app);
    app.scenes().Register("Splash", [](platform::Scene&) {});
    app.scenes().LoadScene("Splash");
  }
  platform::MainLoop(app, *options).Run();
  return 0;
}
