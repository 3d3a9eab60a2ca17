/*
 * Reads, writes and watches the one database node that holds the quiz's start record. A one-shot
 * load keeps its result and record in the store before calling back, while the watch passes a
 * record to its subscribers without storing it. Both go through Parse, so text that cannot be read
 * reaches them as an empty record.
 */
#include "online/stores/OXQuizDB.h"

#include <utility>

#include "online/stores/DbInstances.h"
#include "online/player/User.h"
#include "platform/cloud/DataSnapshot.h"
#include "platform/cloud/Task.h"
#include "platform/core/Log.h"

namespace brisora {

namespace {

// A node's JSON as a record; text that is no record gives the empty one.
OXQuizStartData Parse(const std::string& json) {
  auto read = platform::data::JsonRead<OXQuizStartData>(json);
  return read.ok() ? std::move(read).value() : OXQuizStartData{};
}

}  // namespace

void OXQuizDB::InitBackendDB() {
  dbType = BackendDBType::OXQUIZ;
  dbReference = DbInstances::DefaultRoot(User::Instance() && User::Instance()->isTestMode);
}

void OXQuizDB::EnterHandleValueChanged() {
  listener_ = dbReference.Child(OX_QUIZ_INFO).AddValueListener(this, [this](const platform::cloud::ValueChangedEvent& e) {
    if (e.databaseError) {
      platform::Log::Warning("oxQuizInfo listen failed: " + e.databaseError->message);
      return;
    }
    // A missing node raises nothing, so subscribers are not told when the record is removed.
    if (!e.snapshot.Exists()) return;
    const OXQuizStartData record = Parse(e.snapshot.GetRawJsonValue());
    oXQuizStartChangeCallbacks.Invoke(record);
  });
}

void OXQuizDB::SignOut() { listener_.Remove(); }

void OXQuizDB::SaveQuizStartData(const OXQuizStartData& record) {
  dbReference.Child(OX_QUIZ_INFO).SetRawJsonValueAsync(platform::data::JsonWrite(record));
}

void OXQuizDB::LoadOXQuizStartData(LoadCallback _callback) {
  dbReference.Child(OX_QUIZ_INFO).GetValueAsync().ContinueWith(
      this, [this, callback = std::move(_callback)](const platform::cloud::Task<platform::cloud::DataSnapshot>& t) {
        if (t.IsCompletedSuccessfully()) {
          // SUCCESS says that the read went through, not that the text held a usable record.
          result = CallbackResult::SUCCESS;
          oXQuizStartData = Parse(t.Result().GetRawJsonValue());
        } else {
          // The record from an earlier load stays in place and is still passed on, so a callback
          // must look at the result first.
          result = CallbackResult::NON_EXIST;
        }
        if (callback) callback(result, oXQuizStartData);
      });
}

}  // namespace brisora
