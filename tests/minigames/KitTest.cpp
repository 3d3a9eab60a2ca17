/*
 * Checks small pieces that the mini-games share: a pool that hands out idle objects, the camera's
 * size for a screen, and the texts of the ticket countdown.
 */
#include <gtest/gtest.h>

#include <array>

#include "minigames/kit/MiniGameCamera.h"
#include "minigames/kit/PoolTemplate.h"
#include "minigames/list/ToMiniGameButton.h"
#include "minigames/tickets/MiniLeftUI.h"
#include "minigames/tickets/TimeSpanText.h"

namespace brisora {
namespace {

// Has just what the pool asks of an object, activeSelf(). Pooling does not switch it on; the
// caller does.
struct Thing {
  bool active = false;
  bool activeSelf() const { return active; }
};

TEST(PoolTemplate, GivesTheFirstObjectNotInUseAndNoneWhenAllAre) {
  std::array<Thing, 3> things;
  PoolTemplate<Thing> pool;
  for (Thing& t : things) pool.poolObject.push_back(&t);
  for (Thing& t : things) {
    ASSERT_EQ(pool.Pooling(), &t);
    t.active = true;  // the caller puts it to use
  }
  EXPECT_EQ(pool.Pooling(), nullptr);
  things[1].active = false;
  EXPECT_EQ(pool.Pooling(), &things[1]);
}

TEST(MiniGameCamera, ShowsTheSameWidthOnEveryScreen) {
  EXPECT_FLOAT_EQ(MiniGameCamera::OrthographicSizeFor(1080, 1920), 3.1640625f);
  EXPECT_FLOAT_EQ(MiniGameCamera::OrthographicSizeFor(1080, 2160), 2.8125f);
}

TEST(ToMiniGameButton, CountsDownInMinutesAndSecondsUntilFull) {
  constexpr int64_t s = TimeSpanText::kTicksPerSecond;
  // 7 * 60 + 5 seconds read as 07:05, with both parts padded. At 5 tickets the text is 00:00
  // whatever time is passed in, while the ticket panel's form leaves the padding out.
  EXPECT_EQ(ToMiniGameButton::LeftTimeText(3, (7 * 60 + 5) * s), "07:05");
  EXPECT_EQ(ToMiniGameButton::LeftTimeText(0, 30 * 60 * s), "30:00");
  EXPECT_EQ(ToMiniGameButton::LeftTimeText(5, (7 * 60 + 5) * s), "00:00");
  EXPECT_EQ(MiniLeftUI::LeftTimeText((7 * 60 + 5) * s), "7:5") << "the ticket panel's own form";
}

}  // namespace
}  // namespace brisora
