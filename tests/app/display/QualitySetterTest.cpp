/*
 * Quality levels are followed from the memory size through the static calls that switch between
 * world and default quality. The level is shared static state, so the order of the calls decides
 * each expected value.
 */
#include <gtest/gtest.h>

#include "app/display/QualitySetter.h"
#include "platform/core/Harness.h"
#include "platform/device/SimDevice.h"

using namespace brisora;

TEST(QualitySetterTest, LevelFollowsMemoryAndWorldSwitches) {
  // 2048 MB is still level 1; one more gives level 2.
  EXPECT_EQ(QualitySetter::QualityForMemory(2048), 1);
  EXPECT_EQ(QualitySetter::QualityForMemory(2049), 2);
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope s(app);
  QualitySetter::SetDefaultQuality();  // before any setter exists: level 0
  EXPECT_EQ(QualitySetter::currentQuality(), 0);
  platform::device::SimDevice::Of(app).SetSystemMemoryMB(4096);
  platform::GameObject::Create("q")->AddComponent<QualitySetter>();
  EXPECT_EQ(QualitySetter::currentQuality(), 2);
  QualitySetter::SetWorldQuality();
  EXPECT_EQ(QualitySetter::currentQuality(), 1);
  QualitySetter::SetDefaultQuality();
  EXPECT_EQ(QualitySetter::defaultQuality(), 2);
  EXPECT_EQ(QualitySetter::currentQuality(), 2);
}
