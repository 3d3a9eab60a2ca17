/*
 * Turns the command line into one blocking HTTP request and the reply into an exit code. The
 * arguments are parsed and checked first, so a bad command line ends before anything is sent. The
 * token file is read only when one was named, and its token goes along as a bearer header.
 */
#include "server/main/BackupCommand.h"

#include <httplib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/data/Json.h"
#include "platform/net/ServerAddress.h"

namespace platform::server {

int BackupCommand::Run(const std::vector<std::string>& args) {
  std::string server = "127.0.0.1:7350", tokenFile, destination;
  for (size_t i = 0; i < args.size(); ++i) {
    // An option given last, without its value, fails this test and, as it starts with --, ends in
    // the error branch.
    if ((args[i] == "--server" || args[i] == "--admin-token-file") && i + 1 < args.size())
      (args[i] == "--server" ? server : tokenFile) = args[i + 1], ++i;
    else if (destination.empty() && !args[i].starts_with("--"))
      destination = args[i];
    else {
      std::fprintf(stderr, "brisora-server backup: unexpected %s\n", args[i].c_str());
      return 2;
    }
  }
  auto address = platform::net::ServerAddress::Parse(server, false);
  if (destination.empty() || !address.ok()) {
    std::fputs("usage: brisora-server backup [--server HOST:PORT] [--admin-token-file FILE] DEST\n", stderr);
    return 2;
  }
  const std::string scheme = address->tls ? "https://" : "http://";
  // An IPv6 host needs brackets to keep its colons apart from the port: ::1 with port 7350 becomes
  // [::1]:7350.
  const std::string host = address->host.find(':') != std::string::npos ? "[" + address->host + "]" : address->host;
  httplib::Client http(scheme + host + ":" + std::to_string(address->port));
  http.set_read_timeout(3600, 0);  // a large store takes a while
  httplib::Headers headers;
  if (!tokenFile.empty()) {
    std::string token;
    // Reads one word up to white space, so a newline at the end of the file stays out of the
    // header.
    std::ifstream(tokenFile) >> token;
    headers.emplace("Authorization", "Bearer " + token);
  }
  // Resolved against this command's working directory, which need not be the server's: DEST b1
  // given in /srv is sent as /srv/b1.
  const std::string body = platform::data::OrderedJson{{"to", std::filesystem::absolute(destination).string()}}.dump();
  auto res = http.Post("/.admin/backup", headers, body, "application/json");
  if (!res) {
    std::fprintf(stderr, "brisora-server backup: no answer from %s\n", server.c_str());
    return 1;
  }
  if (res->status != 200) {
    std::fprintf(stderr, "brisora-server backup: %d %s\n", res->status, res->body.c_str());
    return 1;
  }
  std::printf("backup taken into %s\n", std::filesystem::absolute(destination).c_str());
  return 0;
}

}  // namespace platform::server
