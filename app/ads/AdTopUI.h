#pragma once
// Keeps a top-of-screen element clear of the banner: while advertisements are on it sits below its
// start position by the banner's height less 40 units; for advertisement-free players it is back
// at its start position with z = 0. The position is set, not moved, so repeated banner events
// never drift it.

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"

namespace brisora {

class AdManager;

class AdTopUI : public platform::Behaviour<AdTopUI> {
 public:
  static constexpr float kOverlap = 40;

  void Start() override;
  void OnDestroy() override;
  void SetAdTopUI();

  bool isAddEvent = false;
  platform::Vector2 initVec{};

 private:
  platform::Weak<AdManager> manager_;
  uint64_t handler_ = 0;
};

}  // namespace brisora
