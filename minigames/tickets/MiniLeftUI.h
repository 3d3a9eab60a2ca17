#pragma once
// A game's tickets for any screen that holds a ticket counter: the count, and the time to the next
// ticket as minutes:seconds without leading zeros ("7:5"), following the countdown.

#include <string>

#include "minigames/kit/MiniGameType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"

namespace brisora {

class MiniLeftUI : public platform::Behaviour<MiniLeftUI> {
 public:
  platform::Weak<platform::ui::Label> leftCountText;  // scene
  platform::Weak<platform::ui::Label> leftTimeText;   // scene
  MiniGameType miniGameType = MiniGameType::THREE_SORT;  // scene

  static std::string LeftTimeText(int64_t leftTicks);
  void SetUI();
  void Use();

  void Start() override;

 private:
  platform::Subscription onTick_, onChange_;
};

}  // namespace brisora
