#pragma once
// One frame of a room of Apps in a benchmark: the peers step outside the measurement, the first App
// (the one measured) steps timed, with the heap allocations of its step. Needs CountingNew.h.

#include <chrono>
#include <vector>

#include "bench/CountingNew.h"
#include "platform/core/App.h"

inline double StepMeasuringFirst(const std::vector<platform::App*>& apps, long& allocations) {
  for (size_t i = 1; i < apps.size(); ++i) apps[i]->Step(1.0 / 60.0);
  const long before = gAllocations.load();
  const auto t0 = std::chrono::steady_clock::now();
  apps[0]->Step(1.0 / 60.0);
  const auto t1 = std::chrono::steady_clock::now();
  allocations = gAllocations.load() - before;
  return std::chrono::duration<double>(t1 - t0).count();
}
