#pragma once
// Reads the b-trees of a damaged SQLite file page by page, without SQLite: every b-tree page that
// still parses gives its records, whether or not the pages above it (the schema on page 1, a
// table's root) still read. Committed frames of the write-ahead log beside the file are read
// over the pages they replace. A file whose first page is lost is read at the page size the log
// names, else at the one most of its pages parse at.
//
// Pages are grouped into trees: a page with no readable parent starts a tree of its own, so a
// table whose root is lost comes back as several trees. The schema names a tree when its root
// is listed there; the others are left to the caller to recognise by the shape of their rows.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/cloud/SqliteStatement.h"

namespace platform::cloud {

class SqlitePageWalk {
 public:
  using Cell = SqliteStatement::Cell;
  struct Tree {
    uint32_t root = 0;
    bool index = false;     // an index b-tree (also a WITHOUT ROWID table); else a rowid table
    std::string name;       // from the schema; empty when the schema does not list the root
    // Each record's columns; a rowid table's rowid comes first.
    std::vector<std::vector<Cell>> rows;
  };
  struct Result {
    uint32_t pageSize = 0;
    uint32_t pages = 0;          // in the file (with the log)
    uint32_t treePages = 0;      // b-tree pages that parsed
    size_t badCells = 0;         // cells of parsed pages that did not
    uint32_t applicationId = 0;  // from the header; 0 when it does not read
    bool headerRead = false;
    std::vector<Tree> trees;     // the schema's own tree (sqlite_master) included, named so
  };

  static Result Read(const std::filesystem::path& file);
};

}  // namespace platform::cloud
