/*
 * Loads and saves one JSON document through a database reference and turns the asynchronous
 * answers into plain callbacks. Reads address the document's own node, while writes start at the
 * root, so the keys of a change must be full paths from the root. The document path and those keys
 * pass through the same normalisation, so stray slashes on either side do not matter.
 */
#include "tower/core/data/BackendTowerStore.h"

#include <algorithm>
#include <utility>

#include "online/stores/UserDB.h"
#include "platform/core/Log.h"
#include "tower/core/config/VarList.h"

namespace brisora {

BackendTowerStore::BackendTowerStore(platform::cloud::DatabaseReference root, std::string documentPath)
    : root_(std::move(root)), documentPath_(Normalized(documentPath)) {}

std::unique_ptr<BackendTowerStore> BackendTowerStore::ForSignedInPlayer() {
  const UserDB* users = UserDB::Current();
  const std::string uid = VarList::GetUid();
  if (!users || !users->curUserDBReference.valid() || uid.empty()) return nullptr;
  return std::make_unique<BackendTowerStore>(users->curUserDBReference.Root(), VarList::BackendDBUidPath());
}

std::string BackendTowerStore::Normalized(const std::string& path) {
  std::string out;
  size_t i = 0;
  while (i < path.size()) {
    // Without a further slash, find gives npos, which min clamps to the size; the last segment
    // then ends there and i moves past the end. For "a//b" the segments are "a", an empty one that
    // is skipped, and "b", giving "a/b".
    const size_t end = std::min(path.find('/', i), path.size());
    if (end > i) {
      if (!out.empty()) out += '/';
      out.append(path, i, end - i);
    }
    i = end + 1;
  }
  return out;
}

void BackendTowerStore::Read(ReadDone done) {
  root_.Child(documentPath_).GetValueAsync().ContinueWith(platform::Owner(life_), [done = std::move(done)](const auto& t) {
    // A failed read must stay distinct from a missing document, which is reported below as true
    // with no value: the caller creates a new record only in the second case.
    if (t.IsFaulted() || t.IsCancelled()) {
      done(false, std::nullopt);
      return;
    }
    const auto& snapshot = t.Result();
    done(true, snapshot.Exists() ? std::optional<Json>(snapshot.Value()) : std::nullopt);
  });
}

void BackendTowerStore::Write(Json change, WriteDone done) {
  Json paths = Json::object();
  // If two keys normalise to the same path, the one iterated later replaces the earlier.
  for (auto& [path, value] : change.items()) paths[Normalized(path)] = std::move(value);
  root_.UpdateChildrenAsync(std::move(paths)).ContinueWith(platform::Owner(life_), [done = std::move(done)](const auto& t) {
    if (t.IsFaulted()) platform::Log::Warning("tower: a write of the player document failed: " + t.Error().message);
    done(!t.IsFaulted() && !t.IsCancelled());
  });
}

}  // namespace brisora
