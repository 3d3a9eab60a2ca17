/*
 * Holds the world records of the current language and keeps them in step with the hashtag
 * database. LoadData subscribes to language changes and starts the first load; each reload points
 * dbReference at the current language's node and starts a coroutine that reads the configured
 * hashtags one at a time. The coroutine and its read callbacks talk through readDone_, readOk_ and
 * readValue_, while loadGeneration_ shuts out answers that belong to an abandoned load. Heart
 * totals answered by the backend are copied into the listed records by hashtag.
 */
#include "online/stores/HashtagDB.h"

#include <cmath>

#include "app/base/LanguageManager.h"
#include "online/stores/DbInstances.h"
#include "online/player/User.h"
#include "platform/cloud/DataSnapshot.h"
#include "platform/cloud/Task.h"
#include "platform/core/Weak.h"
#include "platform/data/JsonField.h"

namespace brisora {

using platform::data::OrderedJson;
using SnapshotTask = platform::cloud::Task<platform::cloud::DataSnapshot>;

namespace {
bool TestMode() { return User::Instance() && User::Instance()->isTestMode; }
}  // namespace

void HashtagDB::InitBackendDB() { dbType = BackendDBType::HASHTAG; }

void HashtagDB::LoadData() {
  languageSubscription_ = LanguageManager::changedLanguageCallback().Subscribe(this, [this] { ReloadHashtagRoom(); });
  ReloadHashtagRoom();
}

void HashtagDB::ReloadHashtagRoom() {
  // Two running loads would share the same read fields, so the old routine stops first. A database
  // read it already sent can still answer later, which is why the generation moves on as well.
  StopCoroutine(loadRoutine_);
  ++loadGeneration_;
  worldDataList.clear();
  dbReference = DbInstances::HashtagRoot(TestMode()).Child(LanguageManager::GetLanguageCode());
  loadRoutine_ = StartCoroutine(ProcessLoadData());
}

platform::cloud::DatabaseReference HashtagDB::WorldRef(const std::string& hashtag) const {
  return dbReference.Child(WORLD_CHILD_REF).Child(hashtag);
}

OrderedJson HashtagDB::ToJson(const WorldData& w) {
  OrderedJson j = OrderedJson::object();
  j["Hashtag"] = w.Hashtag;
  j["Country"] = w.Country;
  j["Heart"] = w.Heart;
  j["RoomType"] = static_cast<int>(w.RoomType);
  j["LastJoinDate"] = w.LastJoinDate;
  j["Code"] = w.Code;
  return j;
}

WorldData HashtagDB::FromJson(const OrderedJson& node) {
  WorldData w;
  // A node that is no object gives a default record. The string checks matter because asking the
  // JSON library for a string from another type throws.
  if (!node.is_object()) return w;
  if (auto it = node.find("Hashtag"); it != node.end() && it->is_string()) w.Hashtag = it->get<std::string>();
  if (auto it = node.find("Country"); it != node.end() && it->is_string()) w.Country = it->get<std::string>();
  w.Heart = platform::data::JsonField::IntOr(node, "Heart", w.Heart);
  return w;
}

std::shared_ptr<WorldData> HashtagDB::GetWorldData(const std::string& hashtag) const {
  for (const auto& w : worldDataList)
    if (w->Hashtag == hashtag) return w;
  return nullptr;
}

std::shared_ptr<WorldData> HashtagDB::WorldOf(const WorldData& world) {
  for (const auto& w : worldDataList)
    if (w.get() == &world || (w->Hashtag == world.Hashtag && w->Country == world.Country)) return w;
  auto record = std::make_shared<WorldData>(world);
  // An empty hashtag names no database node, so the copy goes back as it is, without a read.
  if (world.Hashtag.empty()) return record;
  // The path is built from the root and not through WorldRef, because the world may belong to
  // another language than the one dbReference points at.
  const std::string country = world.Country.empty() ? LanguageManager::GetLanguageCode() : world.Country;
  DbInstances::HashtagRoot(TestMode()).Child(country).Child(WORLD_CHILD_REF).Child(world.Hashtag).Child("Heart")
      .GetValueAsync()
      .ContinueWith(record, [weak = std::weak_ptr<WorldData>(record)](const SnapshotTask& t) {
        // Until the answer comes the record shows the hearts copied from `world`, and it keeps
        // them if the read fails or gives no integer. The weak pointer lets the record go when its
        // holders drop it first.
        const auto r = weak.lock();
        if (!r || !t.IsCompletedSuccessfully()) return;
        if (const auto heart = platform::data::JsonField::IntOf(t.Result().Value())) r->Heart = *heart;
      });
  return record;
}

void HashtagDB::AddHeart(const WorldData& world, std::function<void(int)> onTotal) {
  const std::string hashtag = world.Hashtag;
  platform::Weak<HashtagDB> self(this);
  WorldRef(hashtag).Child("Heart").IncrementAsync(1).ContinueWith(self,
      [self, hashtag, onTotal](const SnapshotTask& t) {
        const std::optional<int> counted =
            t.IsCompletedSuccessfully() ? platform::data::JsonField::IntOf(t.Result().Value()) : std::nullopt;
        // A failed increment, or an answer that is no integer, ends here: neither the list nor
        // `onTotal` hears of it.
        if (!counted) return;
        const int total = *counted;
        if (self) self->SetCurWorldHeart(hashtag, total);
        if (onTotal) onTotal(total);
      });
}

void HashtagDB::SetCurWorldHeart(const std::string& hashtag, int heart) {
  for (auto& w : worldDataList)
    if (w->Hashtag == hashtag) w->Heart = heart;
}

void HashtagDB::SaveHashtag(const WorldData& world) { WorldRef(world.Hashtag).SetValueAsync(ToJson(world)); }

void HashtagDB::RequestSearchWorldData(std::function<void(CallbackResult, std::shared_ptr<WorldData>)> callback,
                                       const std::string& hashtag) {
  WorldRef(hashtag).GetValueAsync().ContinueWith(this, [callback](const SnapshotTask& t) {
    if (!t.IsCompletedSuccessfully()) return callback(CallbackResult::NON_EXIST, nullptr);
    if (!t.Result().Exists()) return callback(CallbackResult::SUCCESS, nullptr);
    callback(CallbackResult::SUCCESS, std::make_shared<WorldData>(FromJson(t.Result().Value())));
  });
}

platform::Routine HashtagDB::ProcessLoadData() {
  loaded = false;
  const int generation = loadGeneration_;
  std::vector<std::shared_ptr<WorldData>> found;
  for (const std::string& hashtag : hashtags) {
    readDone_ = false;
    WorldRef(hashtag).GetValueAsync().ContinueWith(this, [this, generation](const SnapshotTask& t) {
      // If a reload raises the generation from 1 to 2, a read sent under 1 is dropped here.
      // Otherwise it would end the new routine's wait and hand it the old language's record.
      if (generation != loadGeneration_) return;
      readOk_ = t.IsCompletedSuccessfully();
      readValue_ = readOk_ && t.Result().HasChildren() ? t.Result().Value() : OrderedJson();
      readDone_ = true;
    });
    // The read fields hold a single answer, so the next read must not start before this one is
    // done.
    co_await platform::WaitUntil([this] { return readDone_; });
    if (!readOk_) {  // a failed read never leads to writes over existing worlds
      // The records found so far are dropped and the list stays empty, as the reload left it, yet
      // the load still counts as finished.
      loaded = true;
      co_return;
    }
    if (!readValue_.is_null()) found.push_back(std::make_shared<WorldData>(FromJson(readValue_)));
  }
  worldDataList = std::move(found);  // a load replaces the list
  // New worlds are made only when none was found. If one of three hashtags has a record, the list
  // holds that one and the other two are not created.
  if (worldDataList.empty()) {
    const std::string country = LanguageManager::GetLanguageCode();
    for (const std::string& hashtag : hashtags) {
      WorldData w;
      w.Hashtag = hashtag;
      w.Country = country;
      w.Heart = kNewWorldHeart;
      SaveHashtag(w);
      worldDataList.push_back(std::make_shared<WorldData>(w));
    }
  }
  loaded = true;
}

}  // namespace brisora
