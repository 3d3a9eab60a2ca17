#pragma once
// A prepared SQLite statement, reset after each use.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform::cloud {

class SqliteStatement {
 public:
  // One column value of a row, kept as it was stored (null, integer or text).
  struct Cell {
    bool null = false;
    bool integer = false;
    int64_t number = 0;
    std::string text;
  };

  SqliteStatement() = default;
  SqliteStatement(sqlite3* db, std::string_view sql);
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;
  SqliteStatement(SqliteStatement&& o) noexcept;
  SqliteStatement& operator=(SqliteStatement&& o) noexcept;
  ~SqliteStatement();

  bool ok() const { return stmt_ != nullptr; }
  SqliteStatement& Bind(int index, int64_t value);
  SqliteStatement& Bind(int index, std::string_view text);
  SqliteStatement& Bind(int index, const Cell& cell);
  // One step: true while a row is available. Errors end the rows; check failed().
  bool Step();
  // Runs the statement to its end; false on an error.
  bool Run();
  void Reset();
  bool failed() const { return failed_; }

  int64_t Int(int column) const;
  std::string_view Text(int column) const;
  // Every column of the current row.
  std::vector<Cell> Cells() const;

 private:
  sqlite3_stmt* stmt_ = nullptr;
  bool failed_ = false;
};

}  // namespace platform::cloud
