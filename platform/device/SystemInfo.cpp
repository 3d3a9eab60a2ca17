/*
 * Builds the system description from fixed defaults plus the memory size read from the kernel.
 */
#include "platform/device/SystemInfo.h"

#include <fstream>
#include <sstream>

namespace platform::device {

SystemInfo SystemInfo::Detect() {
  SystemInfo info;
  info.systemMemoryMB = ReadSystemMemoryMB();
  return info;
}

int SystemInfo::ReadSystemMemoryMB() {
  std::ifstream in("/proc/meminfo");
  std::string line;
  while (std::getline(in, line)) {
    if (!line.starts_with("MemTotal:")) continue;
    // Skips the 9 characters of "MemTotal:"; the value is in kB, so 16384000 gives 16000 MB.
    std::istringstream fields(line.substr(9));
    long long kb = 0;
    fields >> kb;
    return kb > 0 ? static_cast<int>(kb / 1024) : 0;
  }
  return 0;
}

}  // namespace platform::device
