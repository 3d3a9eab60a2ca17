/*
 * Reads the version and bug reward nodes once, then listens for later changes to the version node.
 * LoadData sets the reference that both the reads and the listener use, so it has to run before
 * EnterHandleValueChanged. A version above the running app's latches changedValue; the store popup
 * then appears at once in the world scene, or at the next CheckUpdate elsewhere. The avatar lists
 * are parsed at first use and kept.
 */
#include "online/stores/CommonDB.h"

#include <cmath>

#include "app/base/BrisoraSystemInfo.h"
#include "app/base/LanguageManager.h"
#include "app/popup/PopUpManager.h"
#include "online/player/BuiltInAvatars.h"
#include "online/stores/DbInstances.h"
#include "platform/data/JsonField.h"
#include "platform/cloud/DataSnapshot.h"
#include "platform/cloud/Task.h"
#include "online/player/User.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/data/JsonArrayData.h"
#include "platform/device/Device.h"

namespace brisora {

using platform::data::OrderedJson;

namespace {
constexpr const char* kStorePage = "market://details?id=com.brisora.game";

int IntMember(const OrderedJson& o, const char* key) {
  return platform::data::JsonField::IntOr(o, key, 0);
}

// Unreadable text gives an empty list, which the callers treat as no avatars.
std::vector<CharacterData> ReadList(const std::string& text) {
  auto list = platform::data::JsonArrayData<CharacterData>::Read(text);
  return list.ok() ? list.value() : std::vector<CharacterData>();
}
}  // namespace

void CommonDB::InitBackendDB() { dbType = BackendDBType::COMMON; }

CommonData CommonDB::ParseCommon(const OrderedJson& node) {
  CommonData d;
  d.aV = IntMember(node, "aV");
  d.iV = IntMember(node, "iV");
  // The avatar texts come from the built-in data, not from the node.
  d.sLJ = BuiltInAvatars::SceneLoadingJson();
  d.nJ = BuiltInAvatars::NpcJson();
  return d;
}

void CommonDB::LoadData() {
  dbReference = DbInstances::DefaultRoot(User::Instance() && User::Instance()->isTestMode);
  StartCoroutine(LoadRoutine());
}

// Repeats the read until it succeeds, so a node that cannot be read holds up the load. out must
// outlive the wait; LoadRoutine keeps it in its own coroutine frame. child is taken by value for
// the same reason.
platform::Routine CommonDB::ReadNode(std::string child, OrderedJson& out) {
  platform::cloud::Task<platform::cloud::DataSnapshot> task;
  for (;;) {
    task = dbReference.Child(child).GetValueAsync();
    co_await platform::WaitUntil([&task] { return task.IsCompleted(); });
    if (task.IsCompletedSuccessfully()) {
      out = task.Result().Value();
      co_return;
    }
    platform::Log::Warning("reading \"" + child + "\" failed, trying again: " + task.Error().message);
    co_await platform::WaitForSecondsRealtime(retrySeconds);
  }
}

platform::Routine CommonDB::LoadRoutine() {
  co_await platform::NextFrame{};
  loaded = false;
  OrderedJson common, bug;
  platform::Routine nested1 = ReadNode("common", common);
  co_await std::move(nested1);
  commonData = ParseCommon(common);
  platform::Routine nested2 = ReadNode("bugReward", bug);
  co_await std::move(nested2);
  // Starting from defaults keeps an active flag that is missing or not a boolean from holding on
  // to the last load's value.
  bugRewardInfo = BugRewardInfo();
  bugRewardInfo.v = IntMember(bug, "v");
  if (bug.is_object() && bug.contains("active") && bug["active"].is_boolean()) bugRewardInfo.active = bug["active"].get<bool>();
  // Set last, so a poll that sees it finds both nodes filled in.
  loaded = true;
}

void CommonDB::EnterHandleValueChanged() {
  listener_ = dbReference.Child("common").AddValueListener(this,
      [this](const platform::cloud::ValueChangedEvent& e) { HandleCommonChanged(e); });
}

void CommonDB::SignOut() { listener_.Remove(); }

void CommonDB::HandleCommonChanged(const platform::cloud::ValueChangedEvent& e) {
  if (e.databaseError) {
    platform::Log::Warning("Common args.DatabaseError.Message : " + e.databaseError->message);
    return;
  }
  changedCommonData = ParseCommon(e.snapshot.Value());
  // The flag is set but not cleared here: once a newer version was seen, a later event with a
  // lower aV still counts as an update.
  if (changedCommonData.aV > BrisoraSystemInfo::GetVersion()) changedValue = true;
  if (!changedValue) return;
  if (User::Instance() && User::Instance()->curScene == Scene::WORLD) PopupStore();
}

// True means the player may go on; false means the store popup was shown instead.
bool CommonDB::CheckUpdate() {
  if (!changedValue) return true;
  PopupStore();
  return false;
}

void CommonDB::PopupStore() {
  PopUpManager::ShowPopUp(PopUpType::WORNING, LanguageManager::TranslateLanguage("popup_version_update_title"),
                          LanguageManager::TranslateLanguage("popup_version_update_contents"),
                          PopUpManager::Action([] {
                            auto& device = platform::device::Device::Instance();
                            device.OpenURL(kStorePage);
                            device.Quit();
                          }));
}

void CommonDB::ApplicationQuit() { platform::device::Device::Instance().Quit(); }

CharacterData CommonDB::GetRandomSceneLoadingCharData() {
  if (!initSceneLoadingChar) {
    sceneLoaingCharList = ReadList(commonData.sLJ.empty() ? BuiltInAvatars::SceneLoadingJson() : commonData.sLJ);
    initSceneLoadingChar = true;
  }
  // Checked before the draw, since an empty list has no index to pick.
  if (sceneLoaingCharList.empty()) return defaultCharData;
  return sceneLoaingCharList[app().random().RangeInt(0, static_cast<int>(sceneLoaingCharList.size()))];
}

std::optional<CharacterData> CommonDB::GetNPCData(const std::string& name) {
  if (!initNPCData) {
    npcCharList = ReadList(commonData.nJ.empty() ? BuiltInAvatars::NpcJson() : commonData.nJ);
    // Set even when the text was unreadable, so a failed parse is not repeated on each call.
    initNPCData = true;
  }
  for (const auto& c : npcCharList)
    if (c.name == name) return c;
  return std::nullopt;
}

}  // namespace brisora
