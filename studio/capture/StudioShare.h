#pragma once
// Shares the capture box's picture through the system share sheet with the studio's subject and
// hashtags. One share at a time: from the request until the sheet answers; a second press within
// kDoublePressSeconds of a share is the same press.

#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

namespace brisora {

class StudioScreenShot;

class StudioShare : public platform::Behaviour<StudioShare> {
 public:
  StudioShare() = default;
  StudioShare(const StudioShare&) = delete;

  static constexpr const char* kShareFileName = "Brisora_Studio_QUENBY.png";
  static constexpr float kDoublePressSeconds = 0.5f;

  std::string subject = "[Brisora]";
  std::string shareText = "#Brisora #Pocketverse #Dreamtown #나의최애캐 #최애캐 #포켓버스 #드림타운";

  // A share runs, or one was asked for within kDoublePressSeconds.
  bool IsSharing() const;
  // `shareCallback` runs once the sheet has been asked to open.
  void ShareTexture(std::function<void()> shareCallback, StudioScreenShot* screenShot);

 private:
  platform::Routine Share(StudioScreenShot* screenShot);

  std::function<void()> onShareEnd_;
  bool isSharing_ = false;
  float lastShare_ = -1;
};

}  // namespace brisora
