/*
 * Checks the store of typed settings that an App keeps in settings.json. Most tests change a
 * store, let Flush() or the destructor save it, and open a second store on the same path to see
 * what a restart would find. Large texts go to files of their own in settings.values, which the
 * main file names. AtomicFile's test hook is used to fail, delay or interrupt a write part-way,
 * and LogCapture shows what was reported. The remaining tests cover damaged files, size limits,
 * saving in the background and one store per App.
 */
#include "platform/data/Settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <condition_variable>
#include <mutex>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/core/App.h"
#include "platform/core/Harness.h"
#include "platform/data/AtomicFile.h"
#include "tests/common/LogCapture.h"

namespace platform::data {
namespace {

namespace fs = std::filesystem;
using testkit::LogCapture;

class SettingsTest : public ::testing::Test {
 protected:
  // The hook is shared by the whole process. Clearing it here also covers a test that stops early
  // at a failed assertion, which would otherwise affect the tests after it.
  void TearDown() override { AtomicFile::SetTestHook(nullptr); }

  std::vector<fs::path> CorruptCopies() const {
    std::vector<fs::path> out;
    // Only the start of the name is compared, since each copy carries a further suffix.
    for (const auto& e : fs::directory_iterator(dir_))
      if (e.path().filename().string().rfind("settings.json.corrupt-", 0) == 0) out.push_back(e.path());
    return out;
  }

  // The order of these members matters: dir_ is made by the harness, and file_ is built from dir_.
  Harness harness_;
  fs::path dir_ = harness_.NewTempDir();
  fs::path file_ = dir_ / "settings.json";
};

TEST_F(SettingsTest, MissingKeysGiveTheDefault) {
  Settings s(file_);
  EXPECT_EQ(s.GetInt("a"), 0);
  EXPECT_EQ(s.GetInt("a", -1), -1);
  EXPECT_EQ(s.GetFloat("a"), 0.0f);
  EXPECT_EQ(s.GetFloat("a", 2.5f), 2.5f);
  EXPECT_EQ(s.GetString("a"), "");
  EXPECT_EQ(s.GetString("a", "x"), "x");
  EXPECT_FALSE(s.HasKey("a"));
  EXPECT_FALSE(s.dirty());
  EXPECT_FALSE(fs::exists(file_)) << "constructing does not write";
}

TEST_F(SettingsTest, AKeyHoldsOneType) {
  Settings s(file_);
  s.SetInt("k", 5);
  EXPECT_EQ(s.GetInt("k"), 5);
  EXPECT_EQ(s.GetFloat("k", 1.5f), 1.5f) << "an int read as a float gives the default";
  EXPECT_EQ(s.GetString("k", "d"), "d");
  // A second type under the same name replaces the first entry instead of standing beside it,
  // which is why size() is 1 at the end.
  s.SetString("k", "now text");
  EXPECT_EQ(s.GetInt("k", -7), -7);
  EXPECT_EQ(s.GetString("k"), "now text");
  s.SetFloat("k", 0.25f);
  EXPECT_EQ(s.GetFloat("k"), 0.25f);
  EXPECT_EQ(s.GetString("k"), "");
  EXPECT_TRUE(s.HasKey("k"));
  EXPECT_EQ(s.size(), 1u);
}

TEST_F(SettingsTest, SurvivesARestart) {
  {
    Settings s(file_);
    s.SetInt("appOpenCount", 3);
    s.SetInt("min", INT_MIN);
    s.SetInt("max", INT_MAX);
    s.SetFloat("volume", 0.1f);
    // Far too small for fixed notation with a few decimals; the text must keep enough digits and
    // an exponent to give back the same float.
    s.SetFloat("tiny", 1e-30f);
    s.SetString("LANG", "한국어 ✓ 😀");
    s.SetString("empty", "");
    s.SetString("json", "{\"data\":[1,2]}");
    ASSERT_TRUE(s.Flush().ok());
    EXPECT_FALSE(s.dirty());
  }
  Settings s(file_);
  EXPECT_EQ(s.GetInt("appOpenCount"), 3);
  EXPECT_EQ(s.GetInt("min"), INT_MIN);
  EXPECT_EQ(s.GetInt("max"), INT_MAX);
  EXPECT_EQ(s.GetFloat("volume"), 0.1f);
  EXPECT_EQ(s.GetFloat("tiny"), 1e-30f);
  EXPECT_EQ(s.GetString("LANG"), "한국어 ✓ 😀");
  EXPECT_TRUE(s.HasKey("empty"));
  // Present but empty is not missing, so the default "d" is not used.
  EXPECT_EQ(s.GetString("empty", "d"), "");
  EXPECT_EQ(s.GetString("json"), "{\"data\":[1,2]}");
  EXPECT_EQ(s.GetFloat("appOpenCount", 9.0f), 9.0f) << "types survive too";
  // Sorted by byte value across the three types, so the capitals of LANG come ahead of the
  // lowercase names.
  EXPECT_EQ(s.Keys(), (std::vector<std::string>{"LANG", "appOpenCount", "empty", "json", "max", "min",
                                                "tiny", "volume"}));
}

// Neither Save() nor Flush() is called: the temporary store ends with its statement, and its
// destructor writes before the next store opens.
TEST_F(SettingsTest, DestructionSavesWhenDirty) {
  { Settings(file_).SetInt("x", 1); }
  EXPECT_EQ(Settings(file_).GetInt("x"), 1);
}

TEST_F(SettingsTest, SaveWritesOnlyWhenSomethingChanged) {
  Settings s(file_);
  s.SetInt("x", 1);
  ASSERT_TRUE(s.Flush().ok());
  // With the file gone, its reappearance or absence tells whether a flush wrote anything.
  fs::remove(file_);
  ASSERT_TRUE(s.Flush().ok());
  EXPECT_FALSE(fs::exists(file_)) << "a clean store does not write";
  s.SetInt("x", 1);
  EXPECT_FALSE(s.dirty()) << "setting the same value changes nothing";
  // The value differs from the stored 1, so the store turns dirty and the next flush brings the
  // whole file back.
  s.SetInt("x", 2);
  EXPECT_TRUE(s.dirty());
  ASSERT_TRUE(s.Flush().ok());
  EXPECT_TRUE(fs::exists(file_));
}

TEST_F(SettingsTest, InvalidUtf8IsStoredAsReplacement) {
  {
    Settings s(file_);
    // Key and value each hold a byte that is not UTF-8. Both are replaced, so after a restart the
    // entry answers to the repaired key.
    s.SetString("bad\xff", "value\xfe");
    ASSERT_TRUE(s.Flush().ok());
  }
  Settings s(file_);
  EXPECT_EQ(s.GetString("bad\xEF\xBF\xBD"), "value\xEF\xBF\xBD");
}

TEST_F(SettingsTest, DeleteKeyAndDeleteAllPersist) {
  {
    Settings s(file_);
    s.SetInt("a", 1);
    s.SetInt("b", 2);
    s.SetString("c", "3");
    s.Flush();
    s.DeleteKey("a");
    // Deleting a key that does not exist is allowed and has no effect.
    s.DeleteKey("missing");
    EXPECT_FALSE(s.HasKey("a"));
    s.Flush();
  }
  {
    Settings s(file_);
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_EQ(s.GetInt("b"), 2);
    // No flush follows, so the third store also shows that the destructor saves a store that has
    // been emptied.
    s.DeleteAll();
    EXPECT_EQ(s.size(), 0u);
  }
  Settings s(file_);
  EXPECT_EQ(s.size(), 0u);
  EXPECT_FALSE(s.HasKey("b"));
}

// A settings file of `n` int keys.
std::string ManyKeys(size_t n) {
  std::string text = "{\"int\":{";
  for (size_t i = 0; i < n; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
  return text + "}}";
}

struct DamagedCase {
  const char* name;
  std::string content;
};

TEST_F(SettingsTest, DamagedFileIsReportedSetAsideAndReplaced) {
  std::string good;
  {
    Settings s(file_);
    s.SetInt("coins", 100);
    s.SetString("name", "cody");
    s.Flush();
    // Taken from a real save, so that half of it is a file that broke off in the middle.
    good = AtomicFile::Read(file_).value();
  }
  // The garbage starts with a zero byte and so needs its length spelled out. In the last case the
  // text alone has kMaxFileBytes characters, so the JSON around it takes the file past the limit.
  const std::vector<DamagedCase> cases = {
      {"cut short", good.substr(0, good.size() / 2)},
      {"empty", ""},
      {"garbage", std::string("\x00\xff\xfe garbage \x01", 14)},
      {"not an object", "[1,2,3]"},
      {"a group is not an object", "{\"int\":[1]}"},
      {"larger than a store's file", "{\"string\":{\"s\":\"" + std::string(Settings::kMaxFileBytes, 'x') + "\"}}"},
  };
  for (const DamagedCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Copies from the case before are removed, or the count of exactly one below would not hold.
    for (const fs::path& old : CorruptCopies()) fs::remove(old);
    ASSERT_TRUE(AtomicFile::Write(file_, c.content).ok());

    // Has to exist before the store, because the damage is reported while the store is being
    // constructed.
    LogCapture log;
    Settings s(file_);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Has(LogLevel::Error, "settings.json.corrupt-"));
    EXPECT_EQ(s.size(), 0u);
    EXPECT_EQ(s.GetInt("coins", -1), -1);

    const std::vector<fs::path> copies = CorruptCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(AtomicFile::Read(copies[0]).value(), c.content) << "the damaged bytes are kept";
    EXPECT_FALSE(fs::exists(file_));

    // Setting the damaged file aside must leave a working store: a new value can be saved and read
    // again under the usual name.
    s.SetInt("coins", 1);
    ASSERT_TRUE(s.Flush().ok());
    EXPECT_EQ(Settings(file_).GetInt("coins"), 1);
  }
}

TEST_F(SettingsTest, AFileOverTheKeyLimitKeepsTheKeysWithinIt) {
  // The tutorial flag first, then more keys than a store holds.
  std::string text = ManyKeys(Settings::kMaxKeys + 50);
  // The eight characters replaced are the opening {"int":{ and the flag goes in right behind them.
  // That makes kMaxKeys + 51 keys, so 51 fall past the limit.
  text.replace(0, 8, "{\"int\":{\"tutorial.done\":1,");
  ASSERT_TRUE(AtomicFile::Write(file_, text).ok());

  LogCapture log;
  Settings s(file_);
  EXPECT_EQ(s.size(), Settings::kMaxKeys);
  EXPECT_EQ(s.GetInt("tutorial.done"), 1);
  // k7 is the ninth key in the file, after the flag and k0 to k6, and so well within the limit:
  // keys are kept in file order.
  EXPECT_EQ(s.GetInt("k7"), 7);
  EXPECT_TRUE(log.Has(LogLevel::Error, "51 dropped")) << "the keys past the limit are counted";
  EXPECT_TRUE(CorruptCopies().empty());
  std::vector<fs::path> copies;
  for (const auto& e : fs::directory_iterator(dir_))
    if (e.path().filename().string().rfind("settings.json.overfull-", 0) == 0) copies.push_back(e.path());
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(AtomicFile::Read(copies[0]).value(), text) << "the dropped keys are kept beside";

  // A real change, from 1 to 2, so the flush has something to write; the file then holds only the
  // kept keys.
  s.SetInt("k1", 2);
  ASSERT_TRUE(s.Flush().ok());
  LogCapture reload;
  Settings again(file_);
  EXPECT_EQ(reload.Count(LogLevel::Error), 0) << "a saved store is within the limit";
  EXPECT_EQ(again.size(), Settings::kMaxKeys);
  EXPECT_EQ(again.GetInt("tutorial.done"), 1);
}

TEST_F(SettingsTest, BigStoresLoadAndSaveInLinearTimeUpToTheirBound) {
  // Sixteen times the keys, about sixteen times the time to load and save (ordered-object
  // inserts made it 256: a second for 20,000 keys, seconds for more).
  auto seconds = [&](size_t keys) {
    EXPECT_TRUE(AtomicFile::Write(file_, ManyKeys(keys)).ok());
    const auto t0 = std::chrono::steady_clock::now();
    Settings s(file_);
    EXPECT_EQ(s.size(), keys);
    // k0 was loaded as 0, so this is a change. Without one the flush would write nothing and the
    // timing would cover loading alone.
    s.SetInt("k0", -1);
    EXPECT_TRUE(s.Flush().ok());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  };
  const double small = seconds(Settings::kMaxKeys / 16), big = seconds(Settings::kMaxKeys);
  // Linear growth gives about 16 and quadratic about 256, so a limit of 64 tells them apart and
  // still leaves a margin for disk and cache effects.
  EXPECT_LT(big, 64 * small) << small << " s, then " << big << " s";

  Settings s(file_);  // a full store
  ASSERT_EQ(s.size(), Settings::kMaxKeys);
  LogCapture log;
  s.SetInt("one too many", 1);  // refused, so that a saved store always loads again
  EXPECT_FALSE(s.HasKey("one too many"));
  EXPECT_TRUE(log.Has(LogLevel::Error, "is not stored"));
  // The limit is on the number of keys, so a full store still accepts a new value for a key it
  // has.
  s.SetInt("k1", 2);  // a key it holds still changes
  ASSERT_TRUE(s.Flush().ok());
  EXPECT_EQ(Settings(file_).GetInt("k1"), 2);
}

TEST_F(SettingsTest, EntriesOfTheWrongTypeAreDroppedWithAWarning) {
  // Each group has entries that fit and some that do not: 1.5 is not whole, 99999999999 is past
  // int and 1e300 is past float. A whole number is fine for a float, so "f":2 is kept.
  ASSERT_TRUE(AtomicFile::Write(file_, std::string_view(
                                           R"({"int":{"a":1,"b":"x","c":1.5,"d":99999999999},)"
                                           R"("float":{"f":2,"g":null,"h":1e300},"string":{"s":"t","u":3},"other":1})"))
                  .ok());
  LogCapture log;
  Settings s(file_);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  // All the dropped entries share one warning, and the file is not treated as damaged.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_EQ(s.GetInt("a"), 1);
  EXPECT_FALSE(s.HasKey("b"));
  EXPECT_FALSE(s.HasKey("c"));
  EXPECT_FALSE(s.HasKey("d"));
  EXPECT_EQ(s.GetFloat("f"), 2.0f);
  EXPECT_FALSE(s.HasKey("g"));
  EXPECT_FALSE(s.HasKey("h"));
  EXPECT_EQ(s.GetString("s"), "t");
  EXPECT_FALSE(s.HasKey("u"));
  EXPECT_TRUE(CorruptCopies().empty());
}

// A child process is killed at a chosen stage of a save, and the parent then opens the same files
// as a restarted app would. The old number, the old large text and the old key count must all be
// found together.
TEST_F(SettingsTest, CrashDuringSaveKeepsThePreviousFile) {
  const std::string slots(Settings::kLargeValueBytes * 3, 'a');
  {
    Settings s(file_);
    s.SetInt("level", 7);
    s.SetString("slots", slots);
    ASSERT_TRUE(s.Flush().ok());
  }
  for (AtomicFile::Stage stage : {AtomicFile::Stage::kHalfWritten, AtomicFile::Stage::kBeforeRename}) {
    // fork() copies only the calling thread, so the child opens a store of its own instead of
    // using one made earlier.
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      Settings s(file_);
      for (int i = 0; i < 500; ++i) s.SetString("key" + std::to_string(i), std::string(100, 'v'));
      s.SetInt("level", 8);
      s.SetString("slots", std::string(Settings::kLargeValueBytes * 2, 'b'));  // written first
      AtomicFile::SetTestHook([stage](AtomicFile::Stage st) {
        // Ends the child at the first write to reach this stage, before that file has replaced the
        // old one. _exit() runs no destructors, so the store gets no second chance to save.
        if (st == stage) _exit(42);
        return true;
      });
      s.Flush();
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    // 42 proves that the hook was reached; 0 would mean that the flush ran to its end and no crash
    // was tried.
    ASSERT_EQ(WEXITSTATUS(status), 42);

    LogCapture log;
    Settings s(file_);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(s.GetInt("level"), 7);
    EXPECT_EQ(s.GetString("slots"), slots);
    // Only "level" and "slots" are there, so none of the child's 500 new keys got through.
    EXPECT_EQ(s.size(), 2u);
    EXPECT_TRUE(CorruptCopies().empty());
  }
}

TEST_F(SettingsTest, FailedSaveIsReportedAndRetried) {
  Settings s(file_);
  s.SetInt("a", 1);
  // Returning false makes the write fail, while the process goes on.
  AtomicFile::SetTestHook([](AtomicFile::Stage) { return false; });
  {
    LogCapture log;
    EXPECT_FALSE(s.Flush().ok());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
  }
  // A failed save must leave the store dirty, or the next flush would see nothing to do and the
  // change would be lost.
  EXPECT_TRUE(s.dirty());
  AtomicFile::SetTestHook(nullptr);
  EXPECT_TRUE(s.Flush().ok());
  EXPECT_EQ(Settings(file_).GetInt("a"), 1);
}

// The values folder beside the main file and its files.
std::vector<fs::path> ValueFiles(const fs::path& dir) {
  std::vector<fs::path> out;
  std::error_code ec;
  // With an error code instead of an exception, a folder that does not exist simply gives an empty
  // list.
  for (const auto& e : fs::directory_iterator(dir / "settings.values", ec)) out.push_back(e.path());
  return out;
}

TEST_F(SettingsTest, ALargeTextLivesInItsOwnFileWrittenOnlyWhenItChanges) {
  const std::string big(Settings::kLargeValueBytes * 4, 's');
  {
    Settings s(file_);
    s.SetString("StudioSlotData", big);
    s.SetInt("coins", 1);
    ASSERT_TRUE(s.Flush().ok());
  }
  ASSERT_EQ(ValueFiles(dir_).size(), 1u);
  const fs::path value = ValueFiles(dir_)[0];
  EXPECT_EQ(AtomicFile::Read(value).value(), big);
  const std::string main = AtomicFile::Read(file_).value();
  // The text has left the main file, so what remains is a number, a file name and the JSON around
  // them.
  EXPECT_LT(main.size(), 300u) << main;
  EXPECT_NE(main.find("\"file\""), std::string::npos) << "the main file names the value's file";

  // The inode is compared because each atomic write puts a new file in the old one's place, even
  // when the bytes are equal.
  struct stat before {};
  ASSERT_EQ(::stat(value.c_str(), &before), 0);
  {
    Settings s(file_);
    for (int i = 0; i < 5; ++i) {
      s.SetInt("coins", 2 + i);  // other settings change; the text is not rewritten
      ASSERT_TRUE(s.Flush().ok());
    }
    EXPECT_EQ(s.GetString("StudioSlotData"), big);
  }
  struct stat after {};
  ASSERT_EQ(::stat(value.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino) << "an atomic replace would give the file a new inode";

  Settings s(file_);
  EXPECT_EQ(s.GetInt("coins"), 6);
  // The asynchronous read gives a future of a pointer to the text: get() waits for it, and the
  // star reads it.
  EXPECT_EQ(*s.GetTextAsync("StudioSlotData").get(), big);
  // The pieces are joined in the order given, and GetString() already sees the whole text before
  // anything is flushed.
  s.SetStringPieces("StudioSlotData", {std::make_shared<const std::string>(big),
                                       std::make_shared<const std::string>("|tail")});
  EXPECT_EQ(s.GetString("StudioSlotData"), big + "|tail");
  ASSERT_TRUE(s.Flush().ok());
  EXPECT_EQ(AtomicFile::Read(value).value(), big + "|tail") << "pieces are written as one text";
  // Back under the limit, the text returns to the main file, and the flush has to remove the file
  // it had.
  s.SetString("StudioSlotData", "small again");
  ASSERT_TRUE(s.Flush().ok());
  EXPECT_TRUE(ValueFiles(dir_).empty()) << "a text that is no longer large leaves its file";
  EXPECT_EQ(Settings(file_).GetString("StudioSlotData"), "small again");
}

TEST_F(SettingsTest, AnOlderFileWithALargeTextInlineReadsAndIsRewrittenInTheNewForm) {
  // Ten bytes over the limit, and digits need no escaping, so the text can be pasted into the JSON
  // as it is.
  const std::string big(Settings::kLargeValueBytes + 10, '7');
  ASSERT_TRUE(AtomicFile::Write(file_, R"({"int":{"a":1},"string":{"StudioSlotData":")" + big + R"("}})").ok());
  {
    Settings s(file_);
    EXPECT_EQ(s.GetString("StudioSlotData"), big);
    // No setter was called, yet this flush must write: loading a large text from the main file
    // leaves the store with something to save.
    ASSERT_TRUE(s.Flush().ok());
  }
  EXPECT_LT(AtomicFile::Read(file_).value().size(), 300u);
  ASSERT_EQ(ValueFiles(dir_).size(), 1u);
  Settings s(file_);
  EXPECT_EQ(s.GetInt("a"), 1);
  EXPECT_EQ(s.GetString("StudioSlotData"), big);
}

TEST_F(SettingsTest, StrayOrForeignValueFilesAreNeverRead) {
  // Exactly kLargeValueBytes long, so a text of that very size already gets its own file.
  const std::string big(Settings::kLargeValueBytes, 'x');
  {
    Settings s(file_);
    s.SetString("kept", big);
    ASSERT_TRUE(s.Flush().ok());
  }
  // A file left by a crash before the main file named it, and a main file naming outside paths.
  ASSERT_TRUE(AtomicFile::Write(dir_ / "settings.values" / "lost-0.txt", std::string_view("old")).ok());
  std::string main = AtomicFile::Read(file_).value();
  // The text searched for is nine characters long, so the new entries land just inside the group,
  // ahead of the one for "kept".
  main.replace(main.find("\"file\": {") + 9, 0, "\"evil\":\"../settings.json\",\"dot\":\".hidden\",");
  ASSERT_TRUE(AtomicFile::Write(file_, main).ok());
  LogCapture log;
  Settings s(file_);
  EXPECT_FALSE(s.HasKey("evil"));
  EXPECT_FALSE(s.HasKey("dot"));
  // The refused names cost only their own entries; the proper one beside them still loads.
  EXPECT_EQ(s.GetString("kept"), big);
  EXPECT_EQ(ValueFiles(dir_).size(), 1u) << "the unnamed file is removed";
}

TEST_F(SettingsTest, SavesReturnAtOnceAndCoalesceWhileTheDiskIsBusy) {
  Settings s(file_);
  std::mutex m;
  std::condition_variable cv;
  bool release = false, entered = false;
  // Holds the first write just before its rename until the test sets `release`. The flag stays
  // set, so the second write passes without waiting.
  AtomicFile::SetTestHook([&](AtomicFile::Stage st) {
    if (st != AtomicFile::Stage::kBeforeRename) return true;
    std::unique_lock<std::mutex> lock(m);
    entered = true;
    cv.notify_all();
    cv.wait(lock, [&] { return release; });
    return true;
  });
  s.SetInt("n", 0);
  s.Save();
  {
    std::unique_lock<std::mutex> lock(m);
    // Makes sure that the write of n = 0 is under way before more saves are made; otherwise they
    // could be merged into it.
    cv.wait(lock, [&] { return entered; });  // the first write is held mid-way
  }
  for (int i = 1; i <= 100; ++i) {
    s.SetInt("n", i);
    s.Save();  // returns although the writer is held
  }
  {
    std::lock_guard<std::mutex> lock(m);
    release = true;
  }
  cv.notify_all();
  ASSERT_TRUE(s.Flush().ok());
  // The first write carries n = 0 and the second the latest state, n = 100; the values between
  // never reach the disk.
  EXPECT_EQ(s.writes(), 2u) << "the 100 saves made while the first write ran are one write";
  // The hook refers to m and cv, which are destroyed before s because they are declared after it,
  // so it is cleared while they still exist.
  AtomicFile::SetTestHook(nullptr);
  EXPECT_EQ(Settings(file_).GetInt("n"), 100);
}

// A store opened on a file that another live store of the process is still writing reads what
// that one has handed over, as the next start of the app would.
TEST_F(SettingsTest, AStoreOpenedWhileAnotherWritesReadsWhatWasHandedOver) {
  Settings first(file_);
  // The pause keeps the first write unfinished while the second store opens; without it the file
  // might already be complete.
  AtomicFile::SetTestHook([](AtomicFile::Stage st) {
    if (st == AtomicFile::Stage::kBeforeRename) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return true;
  });
  first.SetInt("n", 5);
  first.Save();
  EXPECT_EQ(Settings(file_).GetInt("n"), 5);
}

TEST_F(SettingsTest, InstanceIsPerApp) {
  App& a = harness_.AddApp();
  App& b = harness_.AddApp();
  {
    // Instance() picks the store by the current scope, so the same call reaches a different store
    // in each block.
    App::Scope scope(a);
    Settings::Instance().SetInt("who", 1);
    EXPECT_EQ(&Settings::Instance(), &Settings::Instance());
    EXPECT_EQ(Settings::Instance().path(), a.config().dataDir / "settings.json");
  }
  {
    App::Scope scope(b);
    EXPECT_FALSE(Settings::Instance().HasKey("who"));
    Settings::Instance().SetInt("who", 2);
  }
  {
    App::Scope scope(a);
    EXPECT_EQ(Settings::Instance().GetInt("who"), 1);
    // Writes out a's store so that the separate store opened on its path below has a file to read.
    ASSERT_TRUE(Settings::Instance().Flush().ok());
  }
  const fs::path aFile = a.config().dataDir / "settings.json";
  EXPECT_EQ(Settings(aFile).GetInt("who"), 1);
}

TEST_F(SettingsTest, RestartOfAnAppKeepsItsSettings) {
  AppConfig config;
  // Both Apps get this same folder through config, which is what lets the second one find the
  // settings of the first.
  config.dataDir = harness_.NewTempDir();
  App& a = harness_.AddApp(config);
  {
    App::Scope scope(a);
    Settings::Instance().SetString("nick", "brisora");
  }
  harness_.RemoveApp(a);  // not saved explicitly: the App's end saves
  App& again = harness_.AddApp(config);
  App::Scope scope(again);
  EXPECT_EQ(Settings::Instance().GetString("nick"), "brisora");
}

}  // namespace
}  // namespace platform::data
