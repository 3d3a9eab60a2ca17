#pragma once
// Runs the routines of one App. A pass resumes every routine whose wait is over, in start order.

#include <memory>
#include <vector>

#include "platform/core/Routine.h"

namespace platform {

class RoutineScheduler {
 public:
  // Routine states held without reaching the heap (see the constructor). A state's block stays
  // while a handle to it does, so this counts the handles kept as well as the routines running.
  static constexpr size_t kReservedStates = 256;

  explicit RoutineScheduler(App& app);
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Starts `r` owned by `owner` (may be null) and runs it up to its first wait.
  RoutineHandle Start(Component* owner, Routine r, bool isInvoke = false);
  void Stop(RoutineState& s);
  enum class Which { Routines, Invokes, All };
  void StopAllOwnedBy(const Component* owner, Which which);
  void StopAll();

  // The update-time pass (frames, seconds, conditions, loads, other routines).
  void RunUpdatePass();
  void RunEndOfFramePass();
  void RunFixedPass();

  size_t Count() const;
  uint64_t NextWaitSeq() { return ++waitSeq_; }

 private:
  bool Due(const RoutineState& s, int frame) const;
  void Resume(RoutineState& s);
  void Compact();
  template <class Pred>
  void RunPass(Pred due);

  App& app_;
  std::vector<std::shared_ptr<RoutineState>> states_;
  int passDepth_ = 0;
  bool dirty_ = false;
  uint64_t waitSeq_ = 0;
};

}  // namespace platform
