#include "platform/cloud/StoreSalvage.h"

#include <functional>
#include <set>
#include <unordered_set>

#include "platform/cloud/SqlitePageWalk.h"

namespace platform::cloud {

namespace {

using Cell = BackendStore::Cell;
using Row = std::vector<Cell>;

constexpr uint32_t kApplicationId = 0x42524953;  // the store's, as BackendStore sets it

bool IsInt(const Cell& c) { return c.integer; }
bool IsText(const Cell& c) { return !c.null && !c.integer; }

// An account id (or other made id): letters and digits with at least one letter, so never JSON.
bool IsMadeId(const std::string& s) {
  bool letter = false;
  for (char c : s) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) letter = true;
    else if (c < '0' || c > '9') return false;
  }
  return letter && s != "true" && s != "false" && s != "null";
}

// The columns of each table as BackendStore::Salvage gives them, and how a row of a tree is
// recognised and turned into one.
struct Shape {
  const char* table;
  bool index;
  size_t keyColumns;
  // The row in the table's column order; false when the record is not one of this table's.
  std::function<bool(const Row& record, Row& row)> take;
};

const std::vector<Shape>& Shapes() {
  static const std::vector<Shape> shapes = {
      // A rowid table: the rowid, then id (NULL: it is the rowid), name, seeded.
      {"instances", false, 1,
       [](const Row& r, Row& row) {
         if (r.size() != 4 || !IsInt(r[0]) || !r[1].null || !IsText(r[2]) || !IsInt(r[3])) return false;
         row = {r[0], r[2], r[3]};
         return true;
       }},
      {"nodes", true, 2,
       [](const Row& r, Row& row) {
         if (r.size() != 3 || !IsInt(r[0]) || !IsText(r[1]) || !IsText(r[2]) || IsMadeId(r[2].text)) return false;
         row = r;
         return true;
       }},
      {"accounts", true, 1,
       [](const Row& r, Row& row) {
         if (r.size() != 4 || !IsText(r[0]) || !IsInt(r[1]) || IsInt(r[2]) || !IsText(r[3])) return false;
         row = r;
         return true;
       }},
      // Secrets are long made ids; the games-id index has the same shape with short ids or NULL.
      {"sessions", true, 1,
       [](const Row& r, Row& row) {
         if (r.size() != 2 || !IsText(r[0]) || !IsText(r[1]) || r[0].text.size() < 32 || !IsMadeId(r[1].text))
           return false;
         row = r;
         return true;
       }},
      {"owners", true, 2,
       [](const Row& r, Row& row) {
         if (r.size() != 3 || !IsInt(r[0]) || !IsText(r[1]) || !IsText(r[2]) || !IsMadeId(r[2].text)) return false;
         row = r;
         return true;
       }},
  };
  return shapes;
}

std::string Key(const Row& row, size_t columns) {
  std::string key;
  for (size_t i = 0; i < columns && i < row.size(); ++i)
    key += (row[i].integer ? "i" + std::to_string(row[i].number) : "t" + row[i].text) + '\x1f';
  return key;
}

BackendStore::SalvagedTable* TableOf(BackendStore::Salvaged& tables, const std::string& name) {
  for (auto& t : tables)
    if (t.name == name) return &t;
  return nullptr;
}

}  // namespace

BackendStore::Salvaged StoreSalvage::FromPages(const std::filesystem::path& file, std::string& pagesNote) {
  BackendStore::Salvaged out;
  for (const Shape& s : Shapes()) out.push_back({s.table, {}, false});
  const SqlitePageWalk::Result walk = SqlitePageWalk::Read(file);
  pagesNote = std::to_string(walk.treePages) + " of " + std::to_string(walk.pages) + " pages read as table pages, " +
              std::to_string(walk.badCells) + " cells on them did not";
  if (walk.headerRead && walk.applicationId != kApplicationId) {
    pagesNote = "a database of another program";
    return out;
  }
  for (const SqlitePageWalk::Tree& tree : walk.trees) {
    for (const Shape& shape : Shapes()) {
      if (shape.index != tree.index || tree.rows.empty()) continue;
      if (!tree.name.empty() && tree.name != shape.table) continue;
      // An unnamed tree is this table's only when every row fits.
      std::vector<Row> rows;
      Row row;
      for (const Row& record : tree.rows)
        if (shape.take(record, row)) rows.push_back(row);
      if (tree.name.empty() && rows.size() != tree.rows.size()) continue;
      auto& table = *TableOf(out, shape.table);
      for (auto& r : rows) table.rows.push_back(std::move(r));
      break;
    }
  }
  // A tree of the games-id index may pass for sessions: a pair that names an account's games id
  // and that account is never taken for a session.
  std::set<std::pair<std::string, std::string>> gamesIds;
  for (const Row& a : TableOf(out, "accounts")->rows)
    if (IsText(a[2])) gamesIds.insert({a[2].text, a[0].text});
  auto& sessions = TableOf(out, "sessions")->rows;
  std::erase_if(sessions, [&](const Row& s) { return gamesIds.count({s[0].text, s[1].text}) > 0; });
  Merge(out, {});  // drops repeated keys
  return out;
}

void StoreSalvage::Merge(BackendStore::Salvaged& into, BackendStore::Salvaged more) {
  for (auto& t : more)
    if (!TableOf(into, t.name)) into.push_back({t.name, {}, t.cut});
  for (const Shape& shape : Shapes()) {
    auto* table = TableOf(into, shape.table);
    if (!table) continue;
    std::unordered_set<std::string> keys;
    std::erase_if(table->rows, [&](const Row& r) { return !keys.insert(Key(r, shape.keyColumns)).second; });
    if (auto* extra = TableOf(more, shape.table))
      for (auto& r : extra->rows)
        if (keys.insert(Key(r, shape.keyColumns)).second) table->rows.push_back(std::move(r));
  }
}

std::string StoreSalvage::Counts(const BackendStore::Salvaged& tables) {
  std::string out;
  for (const auto& t : tables) out += (out.empty() ? "" : ", ") + t.name + " " + std::to_string(t.rows.size());
  return out;
}

}  // namespace platform::cloud
