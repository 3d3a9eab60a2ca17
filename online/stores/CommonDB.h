#pragma once
// The store of the node "common" (version gate) and "bugReward" (compensation reward) of the
// default instance, with a listener that notices a newer app version while the app runs, and the
// built-in loading-scene and non-player avatars.

#include <optional>
#include <string>
#include <vector>

#include "records/avatar/CharacterData.h"
#include "online/stores/BackendDB.h"
#include "records/online/CommonData.h"
#include "platform/cloud/ValueListener.h"
#include "platform/core/Behaviour.h"
#include "platform/data/Json.h"

namespace brisora {

class CommonDB : public platform::Behaviour<CommonDB, BackendDB> {
 public:
  CommonData commonData;
  BugRewardInfo bugRewardInfo;
  std::vector<CharacterData> sceneLoaingCharList;
  std::vector<CharacterData> npcCharList;
  CharacterData defaultCharData;
  bool changedValue = false;
  CommonData changedCommonData;
  bool initSceneLoadingChar = false, initNPCData = false;
  float retrySeconds = 1.0f;  // between tries of a read that failed

  void InitBackendDB() override;
  void LoadData() override;
  void EnterHandleValueChanged() override;
  void SignOut() override;

  bool CheckUpdate();
  void PopupStore();
  void ApplicationQuit();
  CharacterData GetRandomSceneLoadingCharData();
  std::optional<CharacterData> GetNPCData(const std::string& name);

  static CommonData ParseCommon(const platform::data::OrderedJson& node);

 private:
  platform::Routine LoadRoutine();
  platform::Routine ReadNode(std::string child, platform::data::OrderedJson& out);
  void HandleCommonChanged(const platform::cloud::ValueChangedEvent& e);
  platform::cloud::ValueListener listener_;
};

}  // namespace brisora
