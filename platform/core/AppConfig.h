#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {

struct AppConfig {
  std::string name = "app";               // shown in log lines
  std::filesystem::path dataDir;          // stored settings, backend data, gallery
  std::filesystem::path resourceDir;      // the resources/ tree; empty = DefaultResourceDir()
  bool headless = true;
  bool trace = false;                     // print trace lines on stdout
  bool keepTrace = true;                  // keep trace lines in memory, for tests to read
  uint64_t seed = 0x5EED;
  std::string language;                   // device language override ("" = from the environment)
#ifdef BRISORA_DEVELOPER
  bool developer = true;
#else
  bool developer = false;
#endif

  // $BRISORA_RESOURCES, else resources/ beside the program or one folder up, else the source tree's.
  static std::filesystem::path DefaultResourceDir();
  // --data-dir is handled by the caller; else $BRISORA_DATA_DIR, else $XDG_DATA_HOME/brisora,
  // else ~/.local/share/brisora.
  static std::filesystem::path DefaultDataDir();
};

}  // namespace platform
