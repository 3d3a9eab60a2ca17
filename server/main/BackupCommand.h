#pragma once
// `brisora-server backup [--server HOST:PORT] [--admin-token-file FILE] DEST`: asks the running
// server for a backup into DEST (POST /.admin/backup) and waits for it. Exit 0 once taken, 1 when
// the server refused or failed, 2 for a bad command line.

#include <string>
#include <vector>

namespace platform::server {

class BackupCommand {
 public:
  static int Run(const std::vector<std::string>& args);
};

}  // namespace platform::server
