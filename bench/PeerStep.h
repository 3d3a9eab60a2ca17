#pragma once
// Rooms of Apps in the world benchmarks: a bare walking player's world, and one frame of the room
// where the peers step outside the measurement and the first App (the one measured) steps timed,
// with the heap allocations and the thread CPU time of its step (CPU time reads truer than wall
// time on a loaded machine).

#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "bench/CountingNew.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/data/Json.h"
#include "platform/nav/PathFinder.h"
#include "platform/rooms/RoomClient.h"
#include "records/online/WorldCharInfo.h"
#include "world/character/CharacterManager.h"
#include "world/character/CharacterPrefab.h"
#include "world/character/YSortManager.h"

// Inside `app`'s scope: the avatar prefab, the walk grid, the avatar registry and the depth bounds,
// and the player's avatar record starting at `start`.
inline void SetUpWalkingPlayer(platform::App& app, platform::rooms::RoomClient& client, const std::string& uid,
                               const platform::nav::WalkGrid& grid, float yTop, float yBottom,
                               platform::Vector2 start) {
  client.settings().userId = uid;
  brisora::CharacterPrefab::Register(client);
  platform::nav::PathFinder::Of(app).SetGrid(grid);
  platform::GameObject* root = platform::GameObject::Create("World");
  root->AddComponent<brisora::CharacterManager>();
  root->AddComponent<brisora::YSortManager>()->SetWorldBounds(yTop, yBottom);
  brisora::WorldCharInfo info;
  info.userId = uid;
  client.LocalPlayer().SetCustomProperties(
      {{"WorldCharInfo", platform::data::JsonWrite(info)}, {"CharPosX", start.x}, {"CharPosY", start.y}});
}

inline double ThreadCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Wall seconds of the measured step; its CPU seconds are added to `cpuSeconds` when given. With
// `stacks`, the measured step's allocations write their stacks to stderr.
inline double StepMeasuringFirst(const std::vector<platform::App*>& apps, long& allocations,
                                 double* cpuSeconds = nullptr, bool stacks = false) {
  for (size_t i = 1; i < apps.size(); ++i) apps[i]->Step(1.0 / 60.0);
  gAllocationStacks = stacks;
  const long before = gAllocations.load();
  const double cpu0 = ThreadCpuSeconds();
  const auto t0 = std::chrono::steady_clock::now();
  apps[0]->Step(1.0 / 60.0);
  const auto t1 = std::chrono::steady_clock::now();
  if (cpuSeconds) *cpuSeconds += ThreadCpuSeconds() - cpu0;
  allocations = gAllocations.load() - before;
  gAllocationStacks = false;
  return std::chrono::duration<double>(t1 - t0).count();
}
