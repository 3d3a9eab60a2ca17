/*
 * Reads and writes nodes below one database root without blocking. Continuations are tied to the
 * `life_` token, which goes when the source does.
 */
#include "tower/core/rankings/RankingSource.h"

#include "online/player/User.h"
#include "online/stores/DbInstances.h"
#include "platform/cloud/Cloud.h"
#include "platform/core/Log.h"
#include "tower/core/config/VarList.h"

namespace brisora {

std::string RankingSource::PersonalPath() { return std::string(VarList::BackendDBLoadRankingPath); }
std::string RankingSource::CountryPath(const std::string& countryCode) {
  return std::string(VarList::BackendDBLoadCountryRankingPath) + "/" + countryCode;
}
std::string RankingSource::CountryScorePath() { return std::string(VarList::BackendDBLoadCountryScorePath); }

std::unique_ptr<BackendRankingSource> BackendRankingSource::ForSignedInPlayer() {
  // The caller must expect null here and can ask again later.
  if (!platform::cloud::Cloud::Current()) return nullptr;
  return std::make_unique<BackendRankingSource>(DbInstances::DefaultRoot(User::Instance() && User::Instance()->isTestMode));
}

void BackendRankingSource::Read(const std::string& path, ReadDone done) {
  // `done` moves into the continuation because Read returns before the answer arrives.
  root_.Child(path).GetValueAsync().ContinueWith(platform::Owner(life_), [done = std::move(done)](const auto& t) {
    // Failure is tested before Result() is touched; a failed read and an absent node look the same
    // to the caller.
    if (t.IsFaulted() || t.IsCancelled() || !t.Result().Exists()) {
      done(std::nullopt);
      return;
    }
    done(std::optional<Json>(t.Result().Value()));
  });
}

void BackendRankingSource::Write(const std::string& path, Json value) {
  // The caller is not told about a failed write; the log is the only trace.
  root_.Child(path).SetValueAsync(std::move(value)).ContinueWith(platform::Owner(life_), [](const auto& t) {
    if (t.IsFaulted()) platform::Log::Warning("tower: a ranking row was not written: " + t.Error().message);
  });
}

}  // namespace brisora
