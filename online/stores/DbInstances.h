#pragma once
// The database instances by role, as the stores open them (addresses are deployment settings).

#include <string>
#include <vector>

#include "platform/cloud/DatabaseReference.h"

namespace brisora {

class DbInstances {
 public:
  // Root of the default instance, or of the common test instance in test mode. A backend that is
  // not attached gives a reference that fails every operation.
  static platform::cloud::DatabaseReference DefaultRoot(bool testMode);
  static platform::cloud::DatabaseReference HashtagRoot(bool testMode);
  static platform::cloud::DatabaseReference NicknameRoot();
  // The user instances of the mode (nine, or three in test mode), index 0 first.
  static std::vector<std::string> UserServers(bool testMode);
  static platform::cloud::DatabaseReference RootOf(const std::string& address);
};

}  // namespace brisora
