#pragma once
// The PathFinder on a WalkGrid. Searches run at the end of each frame, one request after another
// in request order, until the frame's budget is spent; answers found there are posted together
// and run at the start of the next frame. Request slots, the search and its buffers are reused,
// so steady searching allocates nothing beyond the callbacks the callers hand in.

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "platform/nav/GridPathSearch.h"
#include "platform/nav/PathFinder.h"

namespace platform::nav {

class GridPathFinder : public PathFinder {
 public:
  explicit GridPathFinder(App& app);
  GridPathFinder(const GridPathFinder&) = delete;
  GridPathFinder& operator=(const GridPathFinder&) = delete;
  ~GridPathFinder() override;

  void SetGrid(WalkGrid grid) override;
  const WalkGrid& grid() const override { return grid_; }
  PathHandle Request(Vector2 start, Vector2 goal, Owner owner, PathCallback done) override;
  void Cancel(PathHandle handle) override;
  bool Pending(PathHandle handle) const override;
  void set_nodeBudget(int cells) override { budget_ = cells > 0 ? cells : 1; }
  int nodeBudget() const override { return budget_; }

  // The end-of-frame pass (the frame hook runs it).
  void Work();

 private:
  enum class Stage : uint8_t { Free, Queued, Answered, Delivering };
  struct Slot {
    uint32_t generation = 1;
    Stage stage = Stage::Free;
    Vector2 start, goal;
    Owner owner;
    PathCallback done;
    Path path;
  };

  Slot* Resolve(PathHandle handle);
  const Slot* Resolve(PathHandle handle) const;
  void Free(uint32_t slot);
  bool StartNext();
  void Deliver();

  App& app_;
  uint64_t hook_ = 0, deliverHook_ = 0;
  WalkGrid grid_;
  GridPathSearch search_;
  PathHandle searching_;
  int budget_ = kDefaultNodeBudget;
  std::deque<Slot> slots_;  // a deque: a slot stays put while its answer runs and others are added
  std::vector<uint32_t> freeSlots_;
  std::vector<PathHandle> queue_, answered_, delivering_;
  size_t queueHead_ = 0;
};

}  // namespace platform::nav
