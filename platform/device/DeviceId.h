#pragma once
// The device's unique id: 32 lower-case hexadecimal digits made once and kept in its own file in
// the data folder, apart from the stored settings (erasing those for a new player keeps the id).

#include <filesystem>
#include <string>
#include <string_view>

namespace platform::device {

class DeviceId {
 public:
  static constexpr const char* kFileName = "device-id";

  // Reads the id kept in `dataDir`, or makes and keeps a new one. A kept file that does not hold
  // an id is replaced. When the file cannot be written the id still holds for this run.
  static std::string LoadOrCreate(const std::filesystem::path& dataDir);
  static bool IsValid(std::string_view text);
};

}  // namespace platform::device
