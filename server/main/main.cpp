// brisora-server: the backend and the room service for many game processes.

#include <malloc.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "server/BrisoraServer.h"
#include "server/main/BackupCommand.h"
#include "server/main/LogLines.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "backup") return platform::server::BackupCommand::Run({args.begin() + 1, args.end()});
  for (const auto& a : args)
    if (a == "--help" || a == "-h") {
      std::fputs(platform::server::ServerOptions::Usage(), stdout);
      return 0;
    }
  std::string error;
  auto options = platform::server::ServerOptions::Parse(args, error);
  if (!options) {
    std::fprintf(stderr, "brisora-server: %s\n%s", error.c_str(), platform::server::ServerOptions::Usage());
    return 2;
  }
  // SIGINT and SIGTERM are taken by sigwait below, on this thread only.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  std::signal(SIGPIPE, SIG_IGN);
  // Large buffers (bodies, values, events) come from the system and go back to it when freed:
  // a fixed threshold, not one that rises with each large free and keeps them in the heaps.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  platform::server::LogLines::Install();

  auto server = platform::server::BrisoraServer::Start(*options);
  if (!server.ok()) {
    platform::Log::Error("brisora-server: " + server.error());
    return 1;
  }
  if (!options->portFile.empty()) {
    const auto temp = options->portFile.string() + ".tmp";
    std::ofstream(temp) << (*server)->port() << "\n";
    std::rename(temp.c_str(), options->portFile.c_str());
  }
  int signal = 0;
  sigwait(&stopSignals, &signal);
  platform::Log::Info(std::string("brisora-server: stopping on ") + (signal == SIGINT ? "SIGINT" : "SIGTERM"));
  (*server)->Stop();
  platform::Log::Info("brisora-server: stopped");
  return 0;
}
