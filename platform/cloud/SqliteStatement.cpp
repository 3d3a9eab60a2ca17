/*
 * Wraps one prepared SQLite statement: bind values, Step or Run, read columns while a row is
 * current, then Reset for the next use. A failed bind is remembered and stops the next Step, so a
 * chain of binds needs one check at the end; a statement that did not prepare fails there too.
 */
#include "platform/cloud/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

namespace platform::cloud {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) {
  if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK)
    stmt_ = nullptr;
}

SqliteStatement::SqliteStatement(SqliteStatement&& o) noexcept
    : stmt_(std::exchange(o.stmt_, nullptr)), failed_(o.failed_) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& o) noexcept {
  if (this != &o) {
    sqlite3_finalize(stmt_);
    stmt_ = std::exchange(o.stmt_, nullptr);
    failed_ = o.failed_;
  }
  return *this;
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

SqliteStatement& SqliteStatement::Bind(int index, int64_t value) {
  if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) failed_ = true;
  return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT has SQLite copy the text, so the caller's buffer may go before Step.
  if (sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) !=
      SQLITE_OK)
    failed_ = true;
  return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, const Cell& cell) {
  if (cell.null) {
    if (sqlite3_bind_null(stmt_, index) != SQLITE_OK) failed_ = true;
    return *this;
  }
  return cell.integer ? Bind(index, cell.number) : Bind(index, std::string_view(cell.text));
}

bool SqliteStatement::Step() {
  if (!stmt_ || failed_) {
    failed_ = true;
    return false;
  }
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE) failed_ = true;
  return false;
}

bool SqliteStatement::Run() {
  while (Step()) {
  }
  // Taken before Reset clears the flag; after Run, failed() is false whatever happened.
  const bool ok = !failed_;
  Reset();
  return ok;
}

void SqliteStatement::Reset() {
  if (stmt_) {
    sqlite3_reset(stmt_);
    // sqlite3_reset alone keeps the bindings; cleared, a parameter not bound next time is NULL
    // rather than its old value.
    sqlite3_clear_bindings(stmt_);
  }
  failed_ = false;
}

int64_t SqliteStatement::Int(int column) const { return sqlite3_column_int64(stmt_, column); }

// The view points into SQLite's memory and ends with the next Step, Reset or destruction. NULL
// reads as empty.
std::string_view SqliteStatement::Text(int column) const {
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  return p ? std::string_view(p, static_cast<size_t>(sqlite3_column_bytes(stmt_, column)))
           : std::string_view();
}

std::vector<SqliteStatement::Cell> SqliteStatement::Cells() const {
  std::vector<Cell> cells(static_cast<size_t>(sqlite3_column_count(stmt_)));
  for (size_t i = 0; i < cells.size(); ++i) {
    const int c = static_cast<int>(i);
    switch (sqlite3_column_type(stmt_, c)) {
      case SQLITE_NULL: cells[i].null = true; break;
      case SQLITE_INTEGER:
        cells[i].integer = true;
        cells[i].number = sqlite3_column_int64(stmt_, c);
        break;
      // Floats and blobs also land here, read as text.
      default: cells[i].text = std::string(Text(c)); break;
    }
  }
  return cells;
}

}  // namespace platform::cloud
