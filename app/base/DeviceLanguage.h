#pragma once
// The device's language as a device-language number (the platform numbering, 42 = unknown).

namespace brisora {

class DeviceLanguage {
 public:
  static int Number();
};

}  // namespace brisora
