#pragma once
// Internal state of one pooled tween or sequence (used by TweenManager and the handles).

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/anim/Ease.h"
#include "platform/anim/TweenPlugin.h"
#include "platform/core/Object.h"

namespace platform::anim {

enum class LoopType : unsigned char { Restart, Yoyo };

namespace detail {

inline int64_t SecondsToUs(float s) { return std::isfinite(s) && s > 0 ? std::llround(double(s) * 1e6) : 0; }

// One entry of a sequence: a child tween, a callback or an interval, placed when the sequence
// first runs.
struct SequenceItem {
  enum class Kind : unsigned char { Tween, Callback, Interval, PrependInterval };
  enum class Place : unsigned char { Append, Join, Insert };
  Kind kind = Kind::Interval;
  Place place = Place::Append;
  int64_t atUs = 0;  // Insert time, or the interval's length
  uint32_t child = 0;
  std::function<void()> callback;
  int64_t startUs = 0, endUs = 0;
  unsigned char phase = 0;  // 0 at its start, 1 inside, 2 at its end
};

enum class SlotState : unsigned char { Free, Active, Dead };

struct TweenSlot {
  uint32_t generation = 1;  // bumped when the slot is killed, so old handles go inert
  uint64_t serial = 0;      // creation order; tweens made during a pass wait for the next one
  SlotState state = SlotState::Free;
  bool isSequence = false;
  bool started = false;   // start values read (sequences: timeline placed)
  bool resolved = false;  // sequences: items placed
  bool paused = false;
  bool unscaled = false;
  bool relative = false;
  bool nested = false;  // driven by a sequence, not by the frame update

  Ease ease = Ease::OutQuad;
  float easeShape = kEaseDefault, easePeriod = kEaseDefault;
  LoopType loopType = LoopType::Restart;
  int loops = 1;  // -1 = for ever
  int completedLoops = 0;
  int64_t delayUs = 0, durationUs = 0, elapsedUs = 0;

  const void* target = nullptr;
  std::shared_ptr<ObjectLife> life;  // the tween stops silently when this object is gone
  std::unique_ptr<TweenPlugin> plugin;
  std::function<void()> onComplete, onStepComplete;

  std::vector<SequenceItem> items;
  int seqPass = 0;
  int64_t seqTimeUs = 0;

  bool alive() const { return !life || life->alive; }
};

}  // namespace detail
}  // namespace platform::anim
