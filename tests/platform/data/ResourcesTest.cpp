/*
 * Checks the read-only lookup of files under a resource root. The fixture writes a small tree, and
 * each test opens its own Resources on it, so no cached text passes from one test to the next.
 * Covered are the order in which extensions are tried, paths that would leave the root, folder
 * listings, the cache and the instance that belongs to the current App.
 */
#include "platform/data/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/App.h"
#include "platform/core/Harness.h"
#include "platform/data/AtomicFile.h"

namespace platform::data {
namespace {

namespace fs = std::filesystem;

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Put("Text/TextData.json", R"({"data":[{"key":"k","english":"hello"}]})");
    Put("Text/Notes.txt", "plain text");
    Put("Text/Both.json", "json wins");
    Put("Text/Both.txt", "txt loses");
    Put("Text/Exact.csv", "a,b");
    // The explicit length is needed because the first byte is zero and would end a C string.
    Put("Raw/blob.bytes", std::string("\0\1\2", 3));
    Put("Img/a.png", "PNG");
    Put("Img/b.png", "PNG");
    // Stays empty: ListFolder must name folders as well as files.
    fs::create_directories(root_ / "Img" / "sub");
  }
  void Put(const std::string& rel, const std::string& content) {
    // Nothing creates the folders beforehand, so the tests rely on Write to make the missing
    // parents.
    ASSERT_TRUE(AtomicFile::Write(root_ / rel, content).ok());
  }

  // Members are initialised in the order declared: base_ needs the harness, and root_ needs base_.
  Harness harness_;
  fs::path base_ = harness_.NewTempDir();
  fs::path root_ = base_ / "res";
};

TEST_F(ResourcesTest, LoadsTextByPathWithoutExtension) {
  Resources r(root_);
  EXPECT_EQ(r.LoadText("Text/TextData").value(), R"({"data":[{"key":"k","english":"hello"}]})");
  EXPECT_EQ(r.LoadText("Text/Notes").value(), "plain text");
  EXPECT_EQ(r.LoadText("Text/Both").value(), "json wins") << ".json is tried before .txt";
  EXPECT_EQ(r.LoadText("Text/Exact.csv").value(), "a,b") << "then the path as given";
  EXPECT_EQ(r.LoadText("Text/TextData.json").value(), r.LoadText("Text/TextData").value());
  EXPECT_EQ(r.LoadText("./Text//Notes").value(), "plain text");
}

TEST_F(ResourcesTest, MissingIsEmpty) {
  Resources r(root_);
  EXPECT_FALSE(r.LoadText("Text/Nothing").has_value());
  EXPECT_FALSE(r.LoadText("").has_value());
  EXPECT_FALSE(r.LoadText("Text").has_value()) << "a folder is not a text";
  EXPECT_FALSE(r.LoadBytes("Raw/blob").has_value()) << "bytes need the extension";
  EXPECT_FALSE(Resources(root_ / "no-such-root").LoadText("Text/TextData").has_value());
}

TEST_F(ResourcesTest, RefusesPathsOutsideTheRoot) {
  // From res, ".." leads to base_, so a lookup that followed "../outside" would find a real file.
  // Without it, the refusals below could be mere misses.
  Put("../outside.json", "secret");  // beside the root, inside the test's folder
  ASSERT_TRUE(fs::exists(base_ / "outside.json"));
  Resources inner(root_);
  // Covers both slash styles, climbing from the root and from a subfolder, and absolute paths.
  for (const char* bad : {"../outside", "Text/../../outside", "..", "/etc/hostname", "\\etc\\hostname",
                          "Text\\..\\..\\outside"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(inner.LoadText(bad).has_value());
    EXPECT_FALSE(inner.LoadBytes(bad).has_value());
    EXPECT_FALSE(inner.Exists(bad));
    EXPECT_TRUE(inner.ListFolder(bad).empty());
  }
  EXPECT_FALSE(inner.LoadText("Text/../Text/Notes").has_value()) << "any '..' is refused";
}

TEST_F(ResourcesTest, BytesExistsAndFolders) {
  Resources r(root_);
  EXPECT_EQ(r.LoadBytes("Raw/blob.bytes").value(), (Bytes{0, 1, 2}));
  EXPECT_TRUE(r.Exists("Text/TextData"));
  EXPECT_TRUE(r.Exists("Raw/blob.bytes"));
  EXPECT_FALSE(r.Exists("Raw/blob"));
  EXPECT_FALSE(r.Exists("Img"));
  // The listing is expected in name order and holds bare names, without the folder's path.
  EXPECT_EQ(r.ListFolder("Img"), (std::vector<std::string>{"a.png", "b.png", "sub"}));
  EXPECT_EQ(r.ListFolder("Img/"), r.ListFolder("Img"));
  EXPECT_EQ(r.ListFolder(""), (std::vector<std::string>{"Img", "Raw", "Text"}));
  EXPECT_TRUE(r.ListFolder("Nope").empty());
}

TEST_F(ResourcesTest, TextsAreCached) {
  Resources r(root_);
  EXPECT_EQ(r.LoadText("Text/Notes").value(), "plain text");
  // The miss is remembered too: after Late.txt is written, the lookup stays empty until
  // ClearCache().
  EXPECT_FALSE(r.LoadText("Text/Late").has_value());
  Put("Text/Notes.txt", "changed");
  Put("Text/Late.txt", "late");
  EXPECT_EQ(r.LoadText("Text/Notes").value(), "plain text");
  EXPECT_FALSE(r.LoadText("Text/Late").has_value());
  r.ClearCache();
  EXPECT_EQ(r.LoadText("Text/Notes").value(), "changed");
  EXPECT_EQ(r.LoadText("Text/Late").value(), "late");
}

TEST_F(ResourcesTest, InstanceUsesTheAppsResourceFolder) {
  AppConfig config;
  // Both apps share one folder, so the different instances at the end can only come from the Apps
  // themselves.
  config.resourceDir = root_;
  App& a = harness_.AddApp(config);
  App& b = harness_.AddApp(config);
  Resources* ra;
  {
    App::Scope scope(a);
    ra = &Resources::Instance();
    EXPECT_EQ(ra->root(), root_);
    EXPECT_EQ(Resources::Instance().LoadText("Text/Notes").value(), "plain text");
  }
  App::Scope scope(b);
  // The harness still holds the first App here, so its instance is alive and the two addresses can
  // be compared.
  EXPECT_NE(&Resources::Instance(), ra);
}

}  // namespace
}  // namespace platform::data
