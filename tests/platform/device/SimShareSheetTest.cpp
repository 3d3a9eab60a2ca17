/*
 * Shares one file twice with different contents, then a path that does not exist, and checks the
 * kept copies, the trace and what the callback hears after a frame.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/core/Harness.h"
#include "platform/data/AtomicFile.h"
#include "platform/device/SimShareSheet.h"

using namespace platform;
using namespace platform::device;

TEST(SimShareSheetTest, SharedFileIsKeptAfterTheCallerOverwritesIt) {
  Harness h;
  App& app = h.AddApp();
  const auto file = app.config().dataDir / "cache" / "Brisora_Studio.png";
  ASSERT_TRUE(data::AtomicFile::Write(file, std::string_view("one")).ok());
  SimShareSheet& sheet = SimShareSheet::Of(app);
  std::optional<bool> opened;
  sheet.Share(file, "[Brisora]", "#Brisora", [&](bool o) { opened = o; });
  // Rewritten before any frame runs, so the first copy reads "one" only if Share takes it at once.
  ASSERT_TRUE(data::AtomicFile::Write(file, std::string_view("two")).ok());
  sheet.Share(file, "[Brisora]", "again");
  h.Step();
  EXPECT_EQ(opened, true);
  ASSERT_EQ(sheet.kept().size(), 2u);
  EXPECT_EQ(data::AtomicFile::Read(sheet.kept()[0]).value(), "one");
  EXPECT_EQ(data::AtomicFile::Read(sheet.kept()[1]).value(), "two");
  EXPECT_EQ(app.trace().lines()[0], "share " + sheet.kept()[0].string() + " \"[Brisora]\" \"#Brisora\"");

  sheet.Share(file.parent_path() / "missing.png", "", "", [&](bool o) { opened = o; });
  // `opened` still holds true from the first share, so false proves this callback ran.
  h.Step();
  EXPECT_EQ(opened, false);
}
