#pragma once
// The program's options.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct CommandLine {
  bool headless = false;
  int frames = -1;         // exit after this many frames (-1 = no limit)
  double seconds = -1;     // exit after this much game time (-1 = no limit)
  bool realtime = false;   // pace headless frames to the wall clock
  bool trace = false;
  std::filesystem::path dataDir;
  std::filesystem::path screenshot;
  std::filesystem::path script;
  std::string language;
  std::optional<unsigned long long> seed;
  int width = 540, height = 960;
  // HOST:PORT of a brisora-server (else $BRISORA_SERVER); empty: the embedded backend and rooms.
  std::string server;

  // Parses argv; on error returns nullopt and writes the message to `error`.
  static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
  static const char* Usage();
};

}  // namespace platform
