/*
 * Checks that a write either replaces a file whole or leaves the old content in place, and that
 * files can be read, set aside and cleared of leftovers. A hook called at named stages lets a test
 * stop a write part way: returning false makes it fail, and ending a child process there stands
 * for a crash. Leftovers are recognised by ".tmp-" in their names.
 */
#include "platform/data/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/core/Harness.h"

namespace platform::data {
namespace {

namespace fs = std::filesystem;

// Looks at the entries of dir itself and does not go down into its subfolders.
int CountTemps(const fs::path& dir) {
  int n = 0;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().find(".tmp-") != std::string::npos) ++n;
  return n;
}

class AtomicFileTest : public ::testing::Test {
 protected:
  // The hook is set through a static call and would outlast the test, so it is cleared here even
  // when an ASSERT has returned early.
  void TearDown() override { AtomicFile::SetTestHook(nullptr); }
  Harness harness_;
  // Built from harness_, which therefore has to be declared before it.
  fs::path dir_ = harness_.NewTempDir();
};

TEST_F(AtomicFileTest, WritesAndReadsBack) {
  const fs::path p = dir_ / "a.txt";
  ASSERT_TRUE(AtomicFile::Write(p, std::string_view("hello")).ok());
  EXPECT_EQ(AtomicFile::Read(p).value(), "hello");
  ASSERT_TRUE(AtomicFile::Write(p, std::string_view("second")).ok());
  EXPECT_EQ(AtomicFile::Read(p).value(), "second");
  EXPECT_EQ(CountTemps(dir_), 0);
}

TEST_F(AtomicFileTest, CreatesParentFolders) {
  const fs::path p = dir_ / "x" / "y" / "z.bin";
  // The zero bytes would cut the content short if it were handled as a C string anywhere on the
  // way.
  const Bytes bytes = {0, 1, 2, 0, 255};
  ASSERT_TRUE(AtomicFile::Write(p, ByteSpan(bytes)).ok());
  EXPECT_EQ(AtomicFile::ReadBytes(p).value(), bytes);
}

TEST_F(AtomicFileTest, EmptyContent) {
  const fs::path p = dir_ / "empty";
  ASSERT_TRUE(AtomicFile::Write(p, std::string_view()).ok());
  EXPECT_TRUE(fs::exists(p));
  EXPECT_EQ(AtomicFile::Read(p).value(), "");
}

TEST_F(AtomicFileTest, MissingFileIsAnError) {
  Result<std::string> r = AtomicFile::Read(dir_ / "nope");
  EXPECT_FALSE(r.ok());
  // rfind with position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(r.error().rfind("not found", 0), 0u) << r.error();
  EXPECT_FALSE(AtomicFile::Read(dir_).ok());  // a folder
}

TEST_F(AtomicFileTest, FailureAtAnyStageKeepsTheOldFile) {
  for (AtomicFile::Stage stage : {AtomicFile::Stage::kHalfWritten, AtomicFile::Stage::kBeforeRename}) {
    const fs::path p = dir_ / "keep.json";
    ASSERT_TRUE(AtomicFile::Write(p, std::string_view("{\"old\":1}")).ok());
    AtomicFile::SetTestHook([stage](AtomicFile::Stage s) { return s != stage; });
    Status st = AtomicFile::Write(p, std::string_view("{\"new\":2, \"more\": \"bytes\"}"));
    // Cleared at once, because the next round starts with a write that has to succeed.
    AtomicFile::SetTestHook(nullptr);
    EXPECT_FALSE(st.ok());
    EXPECT_EQ(AtomicFile::Read(p).value(), "{\"old\":1}");
    EXPECT_EQ(CountTemps(dir_), 0) << "the temporary file is removed on failure";
  }
}

TEST_F(AtomicFileTest, CrashMidWriteLeavesTheOldFile) {
  const fs::path p = dir_ / "settings.json";
  const std::string oldText = "{\"int\":{\"coins\":5}}";
  ASSERT_TRUE(AtomicFile::Write(p, oldText).ok());
  const std::string big(1 << 20, 'x');

  for (AtomicFile::Stage stage : {AtomicFile::Stage::kHalfWritten, AtomicFile::Stage::kBeforeRename}) {
    // A real process is needed: _exit runs no destructors, so the writer gets no chance to remove
    // its temporary file.
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      AtomicFile::SetTestHook([stage](AtomicFile::Stage s) {
        if (s == stage) _exit(42);  // the process dies here, mid-save
        return true;
      });
      AtomicFile::Write(p, big);
      _exit(0);  // not reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    // 42 proves that the child ended inside the hook; a write that ran to its end would give 0.
    ASSERT_EQ(WEXITSTATUS(status), 42);

    EXPECT_EQ(AtomicFile::Read(p).value(), oldText);
    EXPECT_EQ(CountTemps(dir_), 1) << "the dead writer's temporary file is left";
    // The second round relies on this removal too, as it expects to find exactly one leftover
    // again.
    EXPECT_EQ(AtomicFile::RemoveStaleTemps(p), 1);
    EXPECT_EQ(CountTemps(dir_), 0);
  }
}

TEST_F(AtomicFileTest, SetAsideKeepsEveryCopy) {
  const fs::path p = dir_ / "s.json";
  ASSERT_TRUE(AtomicFile::Write(p, std::string_view("one")).ok());
  Result<fs::path> a = AtomicFile::SetAside(p, ".corrupt-1");
  ASSERT_TRUE(a.ok()) << a.error();
  EXPECT_EQ(a.value(), dir_ / "s.json.corrupt-1");
  ASSERT_TRUE(AtomicFile::Write(p, std::string_view("two")).ok());
  // The wanted name is already taken by the first copy, so "-1" is added to it instead of
  // overwriting that copy.
  Result<fs::path> b = AtomicFile::SetAside(p, ".corrupt-1");
  ASSERT_TRUE(b.ok());
  EXPECT_EQ(b.value(), dir_ / "s.json.corrupt-1-1");
  EXPECT_EQ(AtomicFile::Read(a.value()).value(), "one");
  EXPECT_EQ(AtomicFile::Read(b.value()).value(), "two");
  EXPECT_FALSE(fs::exists(p));
}

TEST_F(AtomicFileTest, RefusesAPathWithoutAName) {
  EXPECT_FALSE(AtomicFile::Write(fs::path(), std::string_view("x")).ok());
  // Joining an empty name leaves a path that ends in a separator, so it has no file name.
  EXPECT_FALSE(AtomicFile::Write(dir_ / "", std::string_view("x")).ok());
}

}  // namespace
}  // namespace platform::data
