// Durability of the embedded backend: restarts, a killed process, damaged store files.

#include "platform/cloud/EmbeddedBackend.h"

#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "CloudFixture.h"

namespace platform::cloud::test {
namespace {

// Checks that answered writes outlast a restart or a killed process, and that a store which cannot
// be used as it is gets kept and never emptied. The damage tests follow one course: start, write
// rows, drop the backend so that it lets go of the file, change store.db through SQLite or as raw
// bytes, then start again and compare the start report with what reads back. Their cases share a
// folder, so each one empties it first, while no backend runs. Two tests need a second process,
// one to be killed and one to compete for the store.
class EmbeddedBackendTest : public CloudFixture {};

TEST_F(EmbeddedBackendTest, ARestartRestoresEveryInstance) {
  Start();
  App& app = AddPlayer();
  const std::string record = "users/" + Uid(app);
  {
    App::Scope s(app);
    Ref(app, InstanceRole::User, record + "/slotsData").SetRawJsonValueAsync(R"([{"eye":140031},{"eye":140001}])");
    Ref(app, InstanceRole::User, record + "/slotsData/1").RemoveValueAsync();
    Ref(app, InstanceRole::User, record + "/coin").SetValueAsync(1);
    Ref(app, InstanceRole::User, record + "/coin/big").SetValueAsync(2);  // a leaf becomes an object
    Ref(app, InstanceRole::User, record + "/heart").SetValueAsync(1);
    Ref(app, InstanceRole::User, record + "/heart").SetValueAsync(5);  // a leaf written again in place
    Ref(app, InstanceRole::User, record + "/gem").SetRawJsonValueAsync(R"({"a":1,"b":{"c":2}})");
    Ref(app, InstanceRole::User, record + "/gem").SetValueAsync(3);  // an object becomes a leaf
    // Only this last write is awaited; the ones above were made before it by the same App.
    Await(Ref(app, InstanceRole::Nickname, "Mira").SetValueAsync("Mira"));
  }
  ASSERT_TRUE(backend->AdminSet(Address(InstanceRole::Default), "common", {{"aV", 19}, {"iV", 18}}).ok());
  // Another instance of the same role, to show that rows return to the instance they were written
  // to.
  ASSERT_TRUE(backend->AdminSet(Address(InstanceRole::User, 8), "users/x/name", "eight").ok());
  h.RemoveApp(app);

  Restart();
  // What was overwritten must not come back from rows left behind: coin has lost its 1, gem its
  // members a and b, and slotsData its second element.
  EXPECT_EQ(Stored(InstanceRole::User, record), OrderedJson::parse(R"({"coin":{"big":2},"gem":3,"heart":5,"slotsData":[{"eye":140031}]})"));
  EXPECT_EQ(Stored(InstanceRole::Nickname, ""), OrderedJson::parse(R"({"Mira":"Mira"})"));
  EXPECT_EQ(Stored(InstanceRole::Default, "common/iV"), 18);
  // Asked for by address because Stored reads index 0 of a role.
  EXPECT_EQ(backend->AdminGet(Address(InstanceRole::User, 8), "users/x/name").value(), "eight");
  EXPECT_FALSE(backend->startReport().setAside);
}

TEST_F(EmbeddedBackendTest, AnAnsweredWriteSurvivesAKilledProcess) {
  int pipeFd[2];
  // Carries the uid to the parent, which cannot know it otherwise, as the sign-in happens in the
  // child.
  ASSERT_EQ(pipe(pipeFd), 0);
  // Forked before any backend is started here, so the child starts its own; both use the folder
  // that SetUp made.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {  // the child writes, waits for the answer, and is killed at once
    close(pipeFd[0]);
    Start();
    App& app = AddPlayer();
    const std::string uid = Uid(app);
    App::Scope s(app);
    const auto& t = Await(Ref(app, InstanceRole::User, "users/" + uid + "/coin").SetValueAsync(4242));
    // The exit codes 3, 4 and 5 tell which step went wrong when the status is printed below.
    if (!t.IsCompletedSuccessfully()) _exit(3);
    if (write(pipeFd[1], uid.data(), uid.size()) != static_cast<ssize_t>(uid.size())) _exit(4);
    // SIGKILL cannot be caught, so no destructor runs and nothing is flushed or closed on the way
    // out. What the parent finds was in the store when the answer came.
    kill(getpid(), SIGKILL);
    _exit(5);
  }
  // While the parent holds a write end, read would wait for ever if the child died without
  // writing; once it is closed, read returns 0.
  close(pipeFd[1]);
  char buf[64] = {};
  const ssize_t n = read(pipeFd[0], buf, sizeof buf);
  close(pipeFd[0]);
  int status = 0;
  // The child must be gone before the parent opens the same store, as a store in use cannot be
  // opened twice.
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
  ASSERT_GT(n, 0);

  Start();
  EXPECT_EQ(Stored(InstanceRole::User, "users/" + std::string(buf, n) + "/coin"), 4242);
  EXPECT_FALSE(backend->startReport().setAside);
}

// The file is a valid SQLite database, so opening it succeeds; only its tables show that it is not
// the backend's own.
void MakeForeignDatabase(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db, "CREATE TABLE notes(t TEXT); INSERT INTO notes VALUES('mine');", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

TEST_F(EmbeddedBackendTest, AGarbledOrForeignStoreIsReportedAndSetAside) {
  const auto file = folder / "store.db";
  struct Case {
    const char* name;
    // A function and not a prepared file, because the damage has to follow the rows that the case
    // itself writes.
    std::function<void()> damage;
  } cases[] = {
      {"garbage", [&] { std::ofstream(file, std::ios::trunc) << "these are not the rows you look for"; }},
      {"foreign", [&] { std::filesystem::remove(file); MakeForeignDatabase(file); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Takes away the files set aside by the last case too, so the report and the files found
    // belong to this one.
    for (const auto& e : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(e);
    Start();
    for (int i = 0; i < 300; ++i)  // several pages of rows
      ASSERT_TRUE(backend->AdminSet(Address(InstanceRole::Default), "rows/r" + std::to_string(i),
                                    std::string(100, 'x')).ok());
    // Drops the backend before the file is changed underneath it.
    backend.reset();
    const auto before = std::filesystem::file_size(file);
    c.damage();

    Start();
    const StartReport& report = backend->startReport();
    ASSERT_TRUE(report.setAside);
    EXPECT_FALSE(report.problem.empty());
    ASSERT_FALSE(report.setAsideFiles.empty());
    EXPECT_TRUE(std::filesystem::exists(report.setAsideFiles.front()));  // kept, not emptied
    EXPECT_NE(before, 0u);
    EXPECT_TRUE(Stored(InstanceRole::Default, "rows").is_null());  // a fresh store that works
    // The replacement has to take writes as well, not just read as empty.
    ASSERT_TRUE(backend->AdminSet(Address(InstanceRole::Default), "after", 1).ok());
    EXPECT_EQ(Stored(InstanceRole::Default, "after"), 1);
    backend.reset();
  }
}

// Runs SQL on the store file while no backend holds it.
void OnStore(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  // sqlite3_exec allocates the message and leaves it to the caller to free; freeing null does
  // nothing.
  sqlite3_free(error);
  sqlite3_close(db);
}

// Overwrites the middle leaf page of the nodes table with garbage.
void DamageOneNodesPage(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  std::vector<int64_t> pages;
  sqlite3_stmt* stmt = nullptr;
  // dbstat is SQLite's virtual table with a row for each page of a table, and exists only where
  // SQLite was built with it.
  sqlite3_prepare_v2(db, "SELECT pageno FROM dbstat WHERE name='nodes' AND pagetype='leaf' ORDER BY pageno", -1,
                     &stmt, nullptr);
  while (sqlite3_step(stmt) == SQLITE_ROW) pages.push_back(sqlite3_column_int64(stmt, 0));
  sqlite3_finalize(stmt);
  // Closed before the bytes are overwritten, so SQLite neither holds the file nor writes to it
  // meanwhile.
  sqlite3_close(db);
  // With three or more leaves, the middle one has intact leaves on both sides, so there are rows
  // to salvage before and after the damage.
  ASSERT_GE(pages.size(), 3u);
  // Opened for reading as well as writing, since writing alone would truncate the file.
  std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
  // SQLite numbers pages from 1, so page 5 starts at byte 4 * 4096 = 16384. The offset is right
  // only while the store uses pages of 4096 bytes.
  f.seekp((pages[pages.size() / 2] - 1) * 4096);
  const std::string garbage(4096, '\xA5');
  f.write(garbage.data(), garbage.size());
}

TEST_F(EmbeddedBackendTest, DamageCostsOnlyTheRowsItHitsAndKeepsThePlayerSignedIn) {
  const auto file = folder / "store.db";
  const auto playerDir = h.NewTempDir();
  constexpr int kRows = 400;
  // A page of 4096 bytes holds at most 40 values of 100 characters, so a limit of 100 lost rows
  // out of 400 leaves room for one bad page but not for the loss of a whole table. Damage inside
  // single rows leaves the file in place, and setAside is false.
  struct Case {
    const char* name;
    std::function<void(const std::string& record)> damage;
    bool setAside;
    int lostAtMost;  // rows of the record
  } cases[] = {
      {"one damaged page", [&](const std::string&) { DamageOneNodesPage(file); }, true, kRows / 4},
      {"one unreadable row",
       [&](const std::string& record) {
         // The page stays well formed and SQLite sees nothing wrong; the fault appears only when
         // the value is parsed as JSON.
         OnStore(file, "UPDATE nodes SET value='{not json' WHERE path='" + record + "/r7'");
       },
       false, 1},
      {"a row 200,000 keys deep (written before the limits)",
       [&](const std::string& record) {
         std::string deep = record + "/deep";
         for (int i = 0; i < 200000; ++i) deep += "/a";
         // Written through SQL because the database refuses such a path. The instance is borrowed
         // from an existing row, so the test need not know how instances are numbered.
         OnStore(file, "INSERT INTO nodes(inst,path,value) SELECT inst,'" + deep + "','1' FROM nodes LIMIT 1");
       },
       false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& e : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(e);
    // Cleared along with the store, so that nothing kept on the player's side meets a store that
    // never knew that guest.
    std::filesystem::remove_all(playerDir / "cloud");
    Start();
    const std::string uid = GuestWithRecord(playerDir, kRows);
    ASSERT_FALSE(uid.empty());
    backend.reset();
    c.damage("users/" + uid);

    Start();
    const StartReport& report = backend->startReport();
    EXPECT_EQ(report.setAside, c.setAside) << report.problem;
    if (c.setAside) {
      EXPECT_GT(report.salvagedRows, 0u);
      // Only nodes was cut short; the other tables came over whole, which is what lets the guest's
      // session go on.
      EXPECT_EQ(report.cutTables, std::vector<std::string>{"nodes"});
    } else {
      EXPECT_EQ(report.skippedRows, 1u);
    }
    App& after = AddApp(playerDir);
    // Nobody signs in here: the user comes from what playerDir and the store have kept.
    ASSERT_EQ(Uid(after), uid) << "the session was kept";
    {
      App::Scope s(after);
      const auto& read = Await(Ref(after, InstanceRole::User, "users/" + uid).GetValueAsync());
      ASSERT_TRUE(read.IsCompletedSuccessfully()) << read.Error().message;
      const int kept = static_cast<int>(read.Result().ChildrenCount());
      EXPECT_LE(kept, kRows);
      // For the unreadable row this asks for at least 399 rows. For the deep row, together with
      // the check above, it asks for exactly 400.
      EXPECT_GE(kept, kRows - c.lostAtMost);
      const auto& write = Await(Ref(after, InstanceRole::User, "users/" + uid + "/after").SetValueAsync(1));
      EXPECT_TRUE(write.IsCompletedSuccessfully());
    }
    h.RemoveApp(after);
    backend.reset();
  }
}

// Read in binary mode and whole, so two results are equal only if the files match byte for byte.
std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The core alone (StartWith without extensions): a shared database, the web server, or a damaged
// store that only salvage could carry over, fails to start with an error saying so, and the store
// file stays as it is.
TEST_F(EmbeddedBackendTest, WithoutTheExtensionsWhatNeedsThemFailsToStartAndLosesNothing) {
  BackendOptions core;
  core.folder = folder;
  core.webServer = false;
  {
    BackendOptions shared = core;
    // Nothing has to listen at this address: without extensions the start is refused for want of a
    // shared store.
    shared.database = "postgresql://localhost:1/none";
    const auto started = EmbeddedBackend::StartWith(shared, {});
    ASSERT_FALSE(started.ok());
    EXPECT_NE(started.error().find("no shared store"), std::string::npos) << started.error();
  }
  {
    BackendOptions web = core;
    web.webServer = true;
    const auto started = EmbeddedBackend::StartWith(web, {});
    ASSERT_FALSE(started.ok());
    EXPECT_NE(started.error().find("no web server"), std::string::npos) << started.error();
  }
  const auto file = folder / "store.db";
  struct Case {
    const char* name;
    std::function<void()> damage;
    bool rowsCarried;  // by the salvage of a full start
  } cases[] = {
      {"garbage", [&] { std::ofstream(file, std::ios::trunc) << "these are not the rows you look for"; }, false},
      {"one damaged page", [&] { DamageOneNodesPage(file); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& e : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(e);
    Start();
    for (int i = 0; i < 300; ++i)
      ASSERT_TRUE(backend->AdminSet(Address(InstanceRole::Default), "rows/r" + std::to_string(i),
                                    std::string(100, 'x')).ok());
    backend.reset();
    c.damage();
    // Taken after the damage, since it is the damaged file that must stay as it is.
    const std::string before = Contents(file);

    const auto started = EmbeddedBackend::StartWith(core, {});
    ASSERT_FALSE(started.ok());
    EXPECT_NE(started.error().find("cannot salvage"), std::string::npos) << started.error();
    EXPECT_EQ(Contents(file), before);
    // Files that were set aside carry "corrupt" in their names, so finding none shows that nothing
    // was moved or copied away.
    for (const auto& e : std::filesystem::directory_iterator(folder))
      EXPECT_EQ(e.path().filename().string().find("corrupt"), std::string::npos) << e.path();

    Start();  // with salvage, the same file is set aside and its rows carried over
    EXPECT_TRUE(backend->startReport().setAside);
    // Garbage leaves no rows to carry over, while one bad page leaves those of the other pages.
    EXPECT_EQ(backend->startReport().salvagedRows > 0, c.rowsCarried);
    backend.reset();
  }
}

// Run alone by ASecondProcessCannotOpenAStoreInUse, in a process of its own: exits 0 when the
// store in the folder BRISORA_STORE_IN_USE names cannot be opened, 1 when it can.
TEST(EmbeddedBackendSecondProcess, DISABLED_OpensTheStoreInUse) {
  const char* folder = std::getenv("BRISORA_STORE_IN_USE");
  ASSERT_NE(folder, nullptr);
  BackendOptions o;
  o.folder = folder;
  o.webServer = false;
  // Ends the process at once, so the exit status is this answer and not the test runner's own.
  _exit(EmbeddedBackend::Start(o).ok() ? 1 : 0);
}

TEST_F(EmbeddedBackendTest, ASecondProcessCannotOpenAStoreInUse) {
  Start();
  // A new process, not a fork: this one runs threads, and a forked child inherits their locks held.
  std::string filter = "--gtest_filter=EmbeddedBackendSecondProcess.DISABLED_OpensTheStoreInUse";
  std::string disabled = "--gtest_also_run_disabled_tests", self = "/proc/self/exe";
  std::string store = "BRISORA_STORE_IN_USE=" + folder.string();
  // posix_spawn wants pointers to non-const characters, hence the named strings, which have to
  // live until it returns.
  char* argv[] = {self.data(), filter.data(), disabled.data(), nullptr};
  std::vector<char*> env;
  // The variable is added to a copy of the environment, so this process and the tests after it do
  // not see it. The list must end with a null pointer.
  for (char** e = environ; *e; ++e) env.push_back(*e);
  env.push_back(store.data());
  env.push_back(nullptr);
  pid_t child = 0;
  ASSERT_EQ(posix_spawn(&child, self.c_str(), nullptr, nullptr, argv, env.data()), 0);
  int status = 0;
  waitpid(child, &status, 0);
  // Only a normal exit with 0 passes; a crash or a failed assertion in the second process counts
  // as a failure too.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the second process opened the store";
  // The refused process must not have taken the live store for a damaged one and set it aside.
  for (const auto& e : std::filesystem::directory_iterator(folder))
    EXPECT_EQ(e.path().filename().string().find("corrupt"), std::string::npos) << e.path();
}

}  // namespace
}  // namespace platform::cloud::test
