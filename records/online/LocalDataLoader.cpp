/*
 * Passes typed reads and writes to the settings store and decides when a write is flushed. Each
 * setter and deleter changes the store and then calls Save, which does nothing while a Batch is
 * open. The depth counter lives in a loader held as a service of the current App, so batches and
 * direct calls share it.
 */
#include "records/online/LocalDataLoader.h"

#include <limits>

#include "platform/core/App.h"
#include "platform/data/Settings.h"

namespace brisora {

namespace {
platform::data::Settings& Store() { return platform::data::Settings::Instance(); }

struct LoaderService : platform::Service {
  LocalDataLoader loader;
};
}  // namespace

LocalDataLoader& LocalDataLoader::Instance() {
  return platform::App::Current().services().GetOrCreate<LoaderService>().loader;
}

LocalDataLoader::Batch::Batch() { ++Instance().batchDepth_; }

LocalDataLoader::Batch::~Batch() {
  LocalDataLoader& loader = Instance();
  // The count must drop before Save, which tests it for zero. With two nested batches the inner
  // end goes from 2 to 1 and writes nothing, and the outer end reaches 0 and saves.
  if (--loader.batchDepth_ == 0) loader.Save();
}

void LocalDataLoader::Save() {
  if (batchDepth_ == 0) Store().Save();
}

void LocalDataLoader::SaveLocalData(std::string_view key, int value) {
  Store().SetInt(key, value);
  Save();
}

// The conditional yields an int, which selects the int overload; passing the bool itself would
// call this method again without end.
void LocalDataLoader::SaveLocalData(std::string_view key, bool value) { SaveLocalData(key, value ? 1 : 0); }

void LocalDataLoader::SaveLocalData(std::string_view key, std::string_view value) {
  Store().SetString(key, value);
  Save();
}

void LocalDataLoader::SaveLocalText(std::string_view key, std::vector<TextPiece> pieces) {
  Store().SetStringPieces(key, std::move(pieces));
  Save();
}

std::shared_future<LocalDataLoader::TextPiece> LocalDataLoader::GetLocalTextAsync(std::string_view key) const {
  return Store().GetTextAsync(key);
}

int LocalDataLoader::GetLocalIntigerData(std::string_view key) const { return Store().GetInt(key, 0); }

bool LocalDataLoader::GetLocalBooleanData(std::string_view key) const { return Store().GetInt(key, 0) != 0; }

std::string LocalDataLoader::GetLocalStringData(std::string_view key) const { return Store().GetString(key, ""); }

void LocalDataLoader::DeleteLocal(std::string_view key) {
  Store().DeleteKey(key);
  Save();
}

void LocalDataLoader::CountLocalData(std::string_view key) {
  const int count = GetLocalIntigerData(key);
  // A missing key reads as 0, so the first call stores 1.
  SaveLocalData(key, count == std::numeric_limits<int>::max() ? count : count + 1);
}

void LocalDataLoader::DeleteAllLocalData() {
  Store().DeleteAll();
  Save();
}

}  // namespace brisora
