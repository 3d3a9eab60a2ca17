#pragma once
// The floating hearts of the loading overlay. Hearts are copies of the template `heartEffect`,
// made as children of the manager only when no hidden heart can be reused; none is destroyed.

#include <functional>
#include <vector>

#include "app/overlay/LoadingHeartEffect.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Weak.h"

namespace brisora {

class LoadingHeartMgr : public platform::Behaviour<LoadingHeartMgr> {
 public:
  static constexpr float kEndWaitSeconds = 0.3f;
  static constexpr float kGatherWaitSeconds = 1.0f;

  platform::Weak<LoadingHeartEffect> heartEffect;              // scene: the template
  std::vector<platform::Weak<LoadingHeartEffect>> heartEffectList;  // every heart made, in order
  platform::Weak<platform::GameObject> tr;                     // the manager's own object
  platform::Weak<platform::GameObject> startPositionTr;        // scene: the anchor

  void InitLoadingHearMgr();
  // Tops the flying hearts up towards `_count` (see the class comment of the overlay).
  void PlayHeartEffect(int _count);
  // A hidden heart to reuse, else a new copy of the template.
  LoadingHeartEffect* GetLoadingHeartEffect();
  // Hides every heart at once.
  void StopEffect();
  // Fades every active heart out, then calls back after 0.3 s.
  void PlayerEndEffect(std::function<void()> _callback);
  // Flies every active heart back to the anchor, then hides all and calls back after 1 s.
  void GatherHeart(std::function<void()> _callback);

  int ActiveHeartCount() const;

 private:
  platform::Vector2 AnchorPosition() const;
  platform::Routine CallAfter(float seconds, bool hideAll, std::function<void()> callback);
};

}  // namespace brisora
