#pragma once
// The store of the OX quiz's start information (node "oxQuizInfo" under the default instance's
// root): a one-shot load that reports its result with the record (its callback dies with the
// store), a raw write of a record, and a watch that raises oXQuizStartChangeCallbacks with each
// new record (the loaded one is kept). Its owner calls InitBackendDB first; SignOut or
// destruction stops the watch.

#include <functional>

#include "online/stores/BackendDB.h"
#include "platform/cloud/ValueListener.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "records/online/CallbackResult.h"
#include "records/online/OXQuizStartData.h"

namespace brisora {

class OXQuizDB : public platform::Behaviour<OXQuizDB, BackendDB> {
 public:
  static constexpr const char* OX_QUIZ_INFO = "oxQuizInfo";
  using LoadCallback = std::function<void(CallbackResult, const OXQuizStartData&)>;

  CallbackResult result = CallbackResult::NONE;
  OXQuizStartData oXQuizStartData;
  platform::Event<const OXQuizStartData&> oXQuizStartChangeCallbacks;

  void InitBackendDB() override;
  void EnterHandleValueChanged() override;
  void SignOut() override;

  void SaveQuizStartData(const OXQuizStartData& record);
  void LoadOXQuizStartData(LoadCallback _callback);

 private:
  platform::cloud::ValueListener listener_;
};

}  // namespace brisora
