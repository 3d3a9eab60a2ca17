#pragma once
// One sign-in account of the embedded backend.

#include <string>

namespace platform::cloud {

struct Account {
  std::string uid;
  bool anonymous = true;
  std::string gamesId;       // games-service account id; empty for a guest
  std::string supersededBy;  // a guest linked to a games-service account: that account's uid
};

}  // namespace platform::cloud
