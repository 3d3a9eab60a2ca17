/*
 * Checks the depth that sorted objects get from their height, the offsets that flags and children
 * add, and when a moving object is sorted again. The manager is created with its bounds before the
 * objects, and objects take their first depth on the first step, so flags are set before it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Harness.h"
#include "world/character/YSort.h"
#include "world/character/YSortManager.h"

namespace brisora::test {
namespace {

class YSortTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scope_ = std::make_unique<platform::App::Scope>(h_.AddApp());
    mgr_ = platform::GameObject::Create("YSortManager")->AddComponent<YSortManager>();
    mgr_->SetWorldBounds(12, -8);  // a span of 20
  }
  YSort* Make(float y, bool dynamic = false) {
    auto* go = platform::GameObject::Create("sorted");
    go->transform().set_position({0, y, 0});
    auto* s = go->AddComponent<YSort>();
    s->isDynamic = dynamic;
    return s;
  }
  static float Z(const YSort* s) { return s->transform().position().z; }

  // Declared before scope_, so that the scope is destroyed before the harness.
  platform::Harness h_;
  std::unique_ptr<platform::App::Scope> scope_;
  YSortManager* mgr_ = nullptr;
};

TEST_F(YSortTest, DepthIsTheHeightScaledToTheWorldAndRoundedDown) {
  struct Case {
    float y, z;
  };
  // The factor is 0.5 for a span of 20, and the result is cut to thousandths: 1.2345 * 0.5 =
  // 0.61725 gives 0.617.
  for (const Case c : {Case{0, 0}, Case{3, 1.5f}, Case{-3.33f, -1.665f}, Case{12, 6}, Case{1.2345f, 0.617f}}) {
    EXPECT_FLOAT_EQ(mgr_->GetZValue(c.y), c.z) << c.y;
  }
  EXPECT_FLOAT_EQ(mgr_->GetTopYZValue(), 6);
}

TEST_F(YSortTest, FlagsAndChildrenOffsetTheDepth) {
  YSort* plain = Make(2);
  YSort* shadow = Make(2);
  shadow->isShadow = true;
  YSort* ground = Make(2);
  ground->isUnderObject = true;
  ground->orderInLayer = 1;
  YSort* above = Make(2);
  above->isAboveObject = true;
  above->isShadow = true;  // above wins
  YSort* child = Make(2);
  child->isChild = true;
  child->orderInLayer = 2;
  plain->childrenYSort.emplace_back(child);
  h_.Step();  // Start sorts them
  const float z0 = 1.0f, top = 6;
  EXPECT_FLOAT_EQ(Z(plain), z0);
  EXPECT_FLOAT_EQ(Z(shadow), z0 + top);
  // 1 + 12 - 1 = 12: here an order of 1 takes off a whole unit, while the child's order of 2 moves
  // it by just 0.02.
  EXPECT_FLOAT_EQ(Z(ground), z0 + 2 * top - 1);
  EXPECT_FLOAT_EQ(Z(above), z0 - top);
  EXPECT_NEAR(Z(child), z0 - 0.02f, 1e-6) << "0.02 in front of its parent";
}

TEST_F(YSortTest, AMovingObjectIsResortedOnlyAfterAQuarterUnit) {
  YSort* walker = Make(4, true);
  h_.Step();
  const float sorted = Z(walker);
  EXPECT_FLOAT_EQ(sorted, 2);
  // Keeping the old z means that a changed z has to come from a new sort.
  walker->transform().set_position({1, 4.2f, sorted});
  h_.Step();
  EXPECT_FLOAT_EQ(Z(walker), sorted) << "0.2 up is not re-sorted";
  // Measured from the last sorted height: 4.3 is 0.1 above the previous position but 0.3 above 4.
  walker->transform().set_position({1, 4.3f, sorted});
  h_.Step();
  EXPECT_FLOAT_EQ(Z(walker), mgr_->GetZValue(4.3f)) << "0.3 up is";

  YSort* atZero = Make(0, true);
  h_.Step();
  atZero->transform().set_position({0, 0.05f, 0});
  h_.Step();
  EXPECT_FLOAT_EQ(Z(atZero), mgr_->GetZValue(0.05f)) << "last sorted at exactly 0: any move re-sorts";

  platform::Destroy(walker->gameObject());
  h_.Step(2);
  EXPECT_EQ(mgr_->ySortList.size(), 1u);
}

}  // namespace
}  // namespace brisora::test
