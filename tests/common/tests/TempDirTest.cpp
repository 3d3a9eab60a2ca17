/*
 * Checks on the real file system that a TempDir is unique, carries the test's name and disappears
 * with nested content, then checks how Picture chooses between the folder and an environment
 * variable.
 */
#include "tests/common/TempDir.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

namespace testkit {
namespace {

namespace fs = std::filesystem;

TEST(TempDirTest, EachIsItsOwnFolderNamedAfterTheTestAndGoesWithIt) {
  fs::path kept;
  {
    // Both live in the same test, so the test part of their names is equal and only the suffix can
    // tell them apart.
    const TempDir a, b;
    EXPECT_NE(a.path(), b.path());
    EXPECT_TRUE(fs::is_directory(a.path()));
    EXPECT_NE(a.path().filename().string().find("TempDirTest.EachIsItsOwnFolder"), std::string::npos) << a.path();
    std::ofstream(a / "sub.txt") << "x";
    fs::create_directories(a / "deep" / "er");
    // Copied out because `a` is gone when the check after the block needs its path.
    kept = a.path();
  }
  EXPECT_FALSE(fs::exists(kept));
}

TEST(TempDirTest, PicturesGoInsideUnlessTheirVariableNamesAFile) {
  const TempDir dir;
  // Clears a value inherited from the shell, which would change the first expectation.
  unsetenv("BRISORA_TEMPDIR_TEST_PNG");
  EXPECT_EQ(dir.Picture("a.png", "BRISORA_TEMPDIR_TEST_PNG"), dir / "a.png");
  EXPECT_EQ(dir.Picture("a.png"), dir / "a.png");
  setenv("BRISORA_TEMPDIR_TEST_PNG", "", 1);
  EXPECT_EQ(dir.Picture("a.png", "BRISORA_TEMPDIR_TEST_PNG"), dir / "a.png");
  // This path is only compared, never opened, so it need not exist.
  setenv("BRISORA_TEMPDIR_TEST_PNG", "/somewhere/kept.png", 1);
  EXPECT_EQ(dir.Picture("a.png", "BRISORA_TEMPDIR_TEST_PNG"), fs::path("/somewhere/kept.png"));
  unsetenv("BRISORA_TEMPDIR_TEST_PNG");
}

}  // namespace
}  // namespace testkit
