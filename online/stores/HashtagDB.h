#pragma once
// The store of the hashtag worlds: one record per configured hashtag and language on the hashtag
// instance (<language code>/worlds/<hashtag>). Loads the current language's records (creating all
// of them when none exists and every read succeeded), reloads on a language change, and adds world
// hearts by an atomic increment in the backend.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "online/stores/BackendDB.h"
#include "records/online/CallbackResult.h"
#include "records/online/WorldData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "platform/data/Json.h"

namespace brisora {

class HashtagDB : public platform::Behaviour<HashtagDB, BackendDB> {
 public:
  static constexpr const char* WORLD_CHILD_REF = "worlds";
  static constexpr int kNewWorldHeart = 11;

  // The configured hashtags in display order; the first is the world the lobby enters.
  std::vector<std::string> hashtags = {"BRISORA_WORLD_IDX", "fashion", "hangout"};
  // Records of the current language; shared so the current world can be the listed record itself.
  std::vector<std::shared_ptr<WorldData>> worldDataList;

  void InitBackendDB() override;
  void LoadData() override;
  void OnDestroy() override { languageSubscription_ = {}; }

  void ReloadHashtagRoom();
  // The first listed record whose hashtag matches exactly, or none.
  std::shared_ptr<WorldData> GetWorldData(const std::string& hashtag) const;
  // The listed record `world` names: itself, or the one of its hashtag and country. Otherwise a new
  // record like `world`, whose hearts one read of its language's node fills in when it answers.
  std::shared_ptr<WorldData> WorldOf(const WorldData& world);
  // Adds one heart to the world by an atomic increment in the backend (call it once per heart given,
  // on the giver's client); when it answers, the listed records and `onTotal` get the new total.
  void AddHeart(const WorldData& world, std::function<void(int)> onTotal = {});
  void SetCurWorldHeart(const std::string& hashtag, int heart);
  void SaveHashtag(const WorldData& world);
  // One read of a world: NON_EXIST on a failed read, else SUCCESS with the record (none if absent).
  void RequestSearchWorldData(std::function<void(CallbackResult, std::shared_ptr<WorldData>)> callback,
                              const std::string& hashtag);

  static platform::data::OrderedJson ToJson(const WorldData& world);
  // "Hashtag", "Country" and "Heart" only, each when present.
  static WorldData FromJson(const platform::data::OrderedJson& node);

 private:
  platform::Routine ProcessLoadData();
  platform::cloud::DatabaseReference WorldRef(const std::string& hashtag) const;

  platform::Subscription languageSubscription_;
  platform::RoutineHandle loadRoutine_;
  // Tells the routine's read apart from a read of a load that a reload stopped.
  int loadGeneration_ = 0;
  bool readDone_ = false;
  bool readOk_ = false;
  platform::data::OrderedJson readValue_;
};

}  // namespace brisora
