#pragma once
// The common node's record: the newest app versions and the built-in avatar lists' JSON texts.

#include <string>

namespace brisora {

struct CommonData {
  int aV = 0;
  int iV = 0;
  int dRV = 0;
  std::string sLJ;
  std::string nJ;
};

struct BugRewardInfo {
  int v = 0;
  bool active = false;
};

}  // namespace brisora
