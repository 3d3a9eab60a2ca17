#pragma once
// Tags crash reports with the id of the user signed in with the backend. A plain object: the
// backend root makes it when it is made and hands it the signed-in id once sign-in is ready.

#include <string_view>

namespace brisora {

class CrashReportManager {
 public:
  void Init(std::string_view signedInUserId);
};

}  // namespace brisora
