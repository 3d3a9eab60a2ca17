// brisora-server: the backend and the room service for many game processes.

#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "server/BrisoraServer.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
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

  auto server = platform::server::BrisoraServer::Start(*options);
  if (!server.ok()) {
    std::fprintf(stderr, "brisora-server: %s\n", server.error().c_str());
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
