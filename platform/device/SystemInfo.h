#pragma once
// What the phone reports about the app and itself.

#include <string>

namespace platform::device {

struct SystemInfo {
  std::string appVersion = "1.0.19";
  std::string productName = "Brisora";
  std::string packageId = "com.quenby.brisora";
  std::string platform = "Linux";
  int systemMemoryMB = 0;

  // The defaults above with this machine's memory.
  static SystemInfo Detect();
  // MemTotal of /proc/meminfo in MB; 0 when unreadable.
  static int ReadSystemMemoryMB();
};

}  // namespace platform::device
