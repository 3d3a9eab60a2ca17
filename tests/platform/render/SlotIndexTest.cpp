#include "platform/render/SlotIndex.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace platform::render {
namespace {

// Inserts and erases against a plain map, with hashes crowded into few home cells so that
// probe runs wrap and erasing from their middle has to shift the rest back.
TEST(SlotIndexTest, FindsWhatIsStoredThroughInsertsAndErases) {
  for (const uint64_t spread : {uint64_t{4}, uint64_t{1} << 40}) {
    SCOPED_TRACE(spread);
    SlotIndex index;
    std::map<int, uint64_t> stored;  // slot -> hash
    std::mt19937_64 random(7);
    for (int step = 0; step < 4000; ++step) {
      const int slot = static_cast<int>(random() % 300);
      if (auto it = stored.find(slot); it != stored.end()) {
        index.Erase(it->second, slot);
        stored.erase(it);
      } else {
        const uint64_t hash = random() % spread * 61 + 60;  // ends near the top of the table too
        index.Insert(hash, slot);
        stored[slot] = hash;
      }
      ASSERT_EQ(index.size(), stored.size());
    }
    for (int slot = 0; slot < 300; ++slot) {
      const auto it = stored.find(slot);
      const uint64_t hash = it != stored.end() ? it->second : 60;
      EXPECT_EQ(index.Find(hash, [&](int s) { return s == slot; }), it != stored.end() ? slot : -1) << slot;
    }
  }
}

}  // namespace
}  // namespace platform::render
