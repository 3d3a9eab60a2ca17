// A damaged store file keeps every row on the pages that still read: the player signs in as the
// same user and finds the record, whatever page the damage took.

#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <functional>

#include "CloudFixture.h"

namespace platform::cloud::test {
namespace {

// Fills a store, damages its file in one of three ways, starts the backend again and measures what
// was saved. Each case runs the same course: empty folder, new guest with a record, backend
// closed, damage, restart, sign-in from the same player directory. The restart has to set the
// damaged file aside, keep it on disk and carry on with a store that takes new writes.
class StoreSalvageTest : public CloudFixture {};

// Returns the first column of the first row, or -1 if opening, preparing or stepping fails.
// Closing is done on each path, since SQLite can hand back a handle even when opening fails.
int64_t Count(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  int64_t n = -1;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
      n = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return n;
}

// SQLite numbers pages from 1, so with 4096-byte pages page 3 starts at byte 8192. The assertion
// also stops a -1 from a failed Count.
void ZeroPage(const std::filesystem::path& file, int64_t page) {
  ASSERT_GT(page, 0);
  const int64_t size = Count(file, "PRAGMA page_size");
  // Opened for reading and writing, because output alone would truncate the file.
  std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp((page - 1) * size);
  const std::string zeros(static_cast<size_t>(size), '\0');
  f.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
  ASSERT_TRUE(f.good());
}

TEST_F(StoreSalvageTest, TheSameUserSignsInWithTheRowsOfEveryPageThatReads) {
  const auto file = folder / "store.db";
  const auto playerDir = h.NewTempDir();
  constexpr int kRows = 1500;  // dozens of leaf pages under an interior root
  struct Case {
    const char* name;
    // Runs only when called, so the root page is looked up in the store of the current case.
    std::function<void()> damage;
    int lostAtMost;  // rows of the record
  } cases[] = {
      {"first page zeroed", [&] { ZeroPage(file, 1); }, 0},
      {"cut in half", [&] { std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2); },
       kRows * 3 / 4},
      {"the records' root page zeroed",
       [&] { ZeroPage(file, Count(file, "SELECT rootpage FROM sqlite_master WHERE name='nodes'")); }, 60},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& e : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(e);
    // Without this the player directory would carry the previous case's sign-in into a new store.
    std::filesystem::remove_all(playerDir / "cloud");
    Start();
    for (int i = 0; i < 7; ++i) h.RemoveApp(AddPlayer());  // other accounts in the store
    const std::string uid = GuestWithRecord(playerDir, kRows);
    ASSERT_FALSE(uid.empty());
    // The backend is closed before the file is counted and damaged from outside.
    backend.reset();
    const int64_t present = Count(file, "SELECT (SELECT count(*) FROM instances)+(SELECT count(*) FROM nodes)+"
                                        "(SELECT count(*) FROM accounts)+(SELECT count(*) FROM sessions)+"
                                        "(SELECT count(*) FROM owners)");
    ASSERT_GT(present, kRows);
    c.damage();

    Start();
    const StartReport& report = backend->startReport();
    EXPECT_TRUE(report.setAside) << report.problem;
    ASSERT_FALSE(report.setAsideFiles.empty());
    EXPECT_TRUE(std::filesystem::exists(report.setAsideFiles.front())) << "the damaged file is kept";
    App& after = AddApp(playerDir);
    ASSERT_EQ(Uid(after), uid) << "the session was kept";
    App::Scope s(after);
    const auto& read = Await(Ref(after, InstanceRole::User, "users/" + uid).GetValueAsync());
    ASSERT_TRUE(read.IsCompletedSuccessfully()) << read.Error().message;
    const int kept = static_cast<int>(read.Result().ChildrenCount());
    std::printf("%s: %zu of %lld rows salvaged, %d of %d rows of the record\n", c.name, report.salvagedRows,
                static_cast<long long>(present), kept, kRows);
    EXPECT_LE(kept, kRows);
    // Of 1500 rows, all must survive the zeroed first page, 375 the cut and 1440 the zeroed root.
    EXPECT_GE(kept, kRows - c.lostAtMost);
    EXPECT_TRUE(Await(Ref(after, InstanceRole::User, "users/" + uid + "/after").SetValueAsync(1)).IsCompletedSuccessfully());
    h.RemoveApp(after);
    backend.reset();
  }
}

}  // namespace
}  // namespace platform::cloud::test
