#pragma once
// What a damaged backend store still holds, read page by page (SqlitePageWalk): the rows of the
// store's own tables (instances, nodes, accounts, sessions, owners) on every b-tree page that
// parses, also when the schema page or a table's root is lost. A tree the schema does not name is
// taken for one of ours only when its rows have that table's shape; a tree that fits none (the
// unique indexes, a foreign table) is left out. A readable file of another program gives nothing.

#include <filesystem>
#include <string>

#include "platform/cloud/BackendStore.h"

namespace platform::cloud {

class StoreSalvage {
 public:
  // Every row of ours in `file` (and its write-ahead log); `pagesNote` says how many pages read.
  static BackendStore::Salvaged FromPages(const std::filesystem::path& file, std::string& pagesNote);
  // Adds the rows of `more` that `into` does not hold yet (by primary key), table by table.
  static void Merge(BackendStore::Salvaged& into, BackendStore::Salvaged more);
  // "instances 2, nodes 1203, ..." (counts only: rows hold session secrets).
  static std::string Counts(const BackendStore::Salvaged& tables);
};

}  // namespace platform::cloud
