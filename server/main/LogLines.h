#pragma once
// The server's log on stderr: every line with its UTC time to the millisecond and its level,
// "2026-05-01T12:00:00.123Z info brisora-server on 127.0.0.1:7350 ...".

namespace platform::server {

class LogLines {
 public:
  static void Install();
};

}  // namespace platform::server
