/*
 * Keeps one process-wide list of layer names, bottom to top, and turns a name into its index,
 * which serves as the sort value. The list is read and written under the mutex, while the
 * generation counter is atomic so it can be read without the lock. Define swaps the whole list and
 * then bumps the counter, so an index cached from ValueOf holds only while the generation stays
 * the same.
 */
#include "platform/render/SortingLayers.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "platform/core/Log.h"

namespace platform::render {

namespace {

struct State {
  std::mutex mutex;
  // The project's layers until Define replaces them: the avatar's back layer lies under its main one.
  std::vector<std::string> names{SortingLayers::kDefault,   "CHARACTER_BACKGROUND", "CHARACTER_SKIN_BACK_CODY",
                                 "CHARACTER_SKIN",          "CHARACTER_CODY",       "CHARACTER_ACCESORRY"};
  std::vector<std::string> warned;
  std::atomic<uint32_t> generation{1};
};

State& S() {
  static State s;
  return s;
}

int Find(const std::vector<std::string>& names, std::string_view name) {
  auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

}  // namespace

void SortingLayers::Define(std::vector<std::string> names) {
  State& s = S();
  std::lock_guard<std::mutex> lock(s.mutex);
  // ValueOf falls back to Default's index, which would be -1 without this. Defining A and B stores
  // Default, A, B, so A becomes 1.
  if (Find(names, kDefault) < 0) names.insert(names.begin(), kDefault);
  s.names = std::move(names);
  ++s.generation;
}

int SortingLayers::ValueOf(std::string_view name) {
  State& s = S();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (name.empty()) name = kDefault;
  const int i = Find(s.names, name);
  if (i >= 0) return i;
  // An unknown name is logged once per process, since Define leaves this list alone.
  if (Find(s.warned, name) < 0) {
    s.warned.emplace_back(name);
    Log::Warning("sorting layer '" + std::string(name) + "' is not defined; using Default");
  }
  return Find(s.names, kDefault);
}

bool SortingLayers::Exists(std::string_view name) {
  State& s = S();
  std::lock_guard<std::mutex> lock(s.mutex);
  return Find(s.names, name) >= 0;
}

std::vector<std::string> SortingLayers::names() {
  State& s = S();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.names;
}

uint32_t SortingLayers::generation() { return S().generation.load(std::memory_order_relaxed); }

}  // namespace platform::render
