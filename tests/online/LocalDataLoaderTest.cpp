/*
 * Exercises the typed access to local settings and the way its writes reach settings.json. Setters
 * change the values in memory at once and leave the file to a background writer, so Flush must
 * finish before a second Settings object on the same file can be expected to see them. A Batch
 * holds the writing back until the outermost one ends. Each test has its own harness and app, and
 * the scope selects whose settings the singleton uses.
 */
#include <gtest/gtest.h>

#include <limits>

#include "records/online/LocalDataLoader.h"
#include "platform/core/Harness.h"
#include "platform/data/Settings.h"

using namespace brisora;

TEST(LocalDataLoaderTest, DefaultsSaveAtOnceAndEraseAll) {
  platform::Harness h;
  platform::App& app = h.AddApp();
  {
    platform::App::Scope s(app);
    auto& l = LocalDataLoader::Instance();
    // Unset keys read as 0, an empty string or false, so callers cannot tell them from stored
    // values of that kind.
    EXPECT_EQ(l.GetLocalIntigerData("UserServerIndex"), 0);
    EXPECT_EQ(l.GetLocalStringData(LocalDataLoader::benData), "");
    EXPECT_FALSE(l.GetLocalBooleanData(LocalDataLoader::reviewed));
    l.SaveLocalData(LocalDataLoader::appOpenCount, 3);
    l.SaveLocalData(LocalDataLoader::reviewed, true);
    l.SaveLocalData("selectSlot", 2);
    l.SaveLocalData(LocalDataLoader::reviewCount, 5);
    l.DeleteLocal(LocalDataLoader::reviewCount);
    EXPECT_EQ(l.GetLocalIntigerData(LocalDataLoader::reviewCount), 0);
    // Every setter has handed its write to the store's writer: once it is done, a second reader
    // of the file sees the values.
    ASSERT_TRUE(platform::data::Settings::Instance().Flush().ok());
    platform::data::Settings onDisk(app.config().dataDir / "settings.json");
    EXPECT_EQ(onDisk.GetInt(LocalDataLoader::appOpenCount), 3);
    // Booleans are stored as integers, so true reads back as 1.
    EXPECT_EQ(onDisk.GetInt(LocalDataLoader::reviewed), 1);
    // HasKey tells a deleted key from one stored as 0, which GetInt would not.
    EXPECT_FALSE(onDisk.HasKey(LocalDataLoader::reviewCount));
  }
  platform::App::Scope s(app);
  auto& l = LocalDataLoader::Instance();
  l.DeleteAllLocalData();
  EXPECT_EQ(l.GetLocalIntigerData(LocalDataLoader::appOpenCount), 0);
  // A key given as plain text is erased too, not only those with a named constant.
  EXPECT_EQ(l.GetLocalIntigerData("selectSlot"), 0);
}

TEST(LocalDataLoaderTest, ABatchWritesTheFileOnceWhenTheOutermostEnds) {
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope s(app);
  auto& l = LocalDataLoader::Instance();
  const auto file = app.config().dataDir / "settings.json";
  {
    LocalDataLoader::Batch outer;
    l.SaveLocalData(LocalDataLoader::appOpenCount, 4);
    {
      LocalDataLoader::Batch inner;
      l.SaveLocalData(LocalDataLoader::dailyOpenCount, 2);
    }
    // The inner batch has ended but the outer is still open, so a fresh reader must not find the
    // value in the file yet.
    EXPECT_FALSE(platform::data::Settings(file).HasKey(LocalDataLoader::dailyOpenCount));
  }
  // Ending the outer batch hands the write over; the flush waits until it is on disk.
  ASSERT_TRUE(platform::data::Settings::Instance().Flush().ok());
  platform::data::Settings onDisk(file);
  EXPECT_EQ(onDisk.GetInt(LocalDataLoader::appOpenCount), 4);
  EXPECT_EQ(onDisk.GetInt(LocalDataLoader::dailyOpenCount), 2);
}

TEST(LocalDataLoaderTest, CountersStopAtTheLargestInt) {
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope s(app);
  auto& l = LocalDataLoader::Instance();
  l.CountLocalData(LocalDataLoader::appOpenCount);
  EXPECT_EQ(l.GetLocalIntigerData(LocalDataLoader::appOpenCount), 1);
  // One below the limit: the first count reaches the largest int and the second stays there, where
  // a plain increment would overflow, which is undefined for signed values.
  l.SaveLocalData(LocalDataLoader::appOpenCount, std::numeric_limits<int>::max() - 1);
  l.CountLocalData(LocalDataLoader::appOpenCount);
  l.CountLocalData(LocalDataLoader::appOpenCount);
  EXPECT_EQ(l.GetLocalIntigerData(LocalDataLoader::appOpenCount), std::numeric_limits<int>::max());
}
