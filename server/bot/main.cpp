// brisora-bot: bot clients of a brisora-server cluster (scripts/test-cluster drives it).
//   brisora-bot --servers HOST:PORT,HOST:PORT,... CHECK...
// checks: sum CLIENTS EACH | race RACERS ROUNDS | listen WRITES | load BOTS SECONDS
//         | writes CLIENTS SECONDS | rooms ROOMS PER_ROOM SECONDS (figures only)
//   brisora-bot --peer CONNINFO CLIENTS SECONDS: the same writes straight to PostgreSQL
// Exit 0 when every check held.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "server/bot/BotFleet.h"

namespace {

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
    out.push_back(text.substr(start, comma - start));
  out.push_back(text.substr(start));
  return out;
}

int Usage() {
  std::fputs("usage: brisora-bot --servers HOST:PORT[,HOST:PORT...] CHECK...\n"
             "  sum CLIENTS EACH | race RACERS ROUNDS | listen WRITES | load BOTS SECONDS | writes CLIENTS SECONDS\n"
             "  | rooms ROOMS PER_ROOM SECONDS\n"
             "  (at most 1000 bots, 300 s)\n"
             "       brisora-bot --peer CONNINFO CLIENTS SECONDS\n",
             stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 4 && args[0] == "--peer")
    return platform::server::BotFleet::PeerWrites(args[1], std::atoi(args[2].c_str()), std::atof(args[3].c_str())) ? 0 : 1;
  if (args.size() < 3 || args[0] != "--servers") return Usage();
  const std::string run = std::to_string(std::chrono::system_clock::now().time_since_epoch().count());
  platform::server::BotFleet fleet(Split(args[1]), run);
  bool held = true;
  for (size_t i = 2; i < args.size(); ++i) {
    const std::string& check = args[i];
    const bool two = check != "listen";
    if (i + (two ? 2 : 1) >= args.size()) return Usage();
    const int a = std::atoi(args[i + 1].c_str());
    const double b = two ? std::atof(args[i + 2].c_str()) : 0;
    if (a < 1 || a > 1000 || (two && (b < 1 || b > 300))) return Usage();
    if (check == "sum") held = fleet.Sum(a, static_cast<int>(b)) && held;
    else if (check == "race") held = fleet.Race(a, static_cast<int>(b)) && held;
    else if (check == "listen") held = fleet.Listen(a) && held;
    else if (check == "writes") held = fleet.Writes(a, b) && held;
    else if (check == "rooms" && i + 3 < args.size()) {
      held = fleet.RoomDelays(a, static_cast<int>(b), std::atof(args[i + 3].c_str())) && held;
      ++i;
    }
    else if (check == "load") {
      platform::server::BotFleet::LoadFigures f;
      held = fleet.Load(a, b, f) && held;
    } else return Usage();
    std::fflush(stdout);
    i += two ? 2 : 1;
  }
  return held ? 0 : 1;
}
