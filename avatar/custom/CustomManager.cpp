/*
 * Runs the customisation scene from start to exit: each bar button asks through the choice popup,
 * and the confirmed action saves, resets or leaves. Start claims the App's singleton and prepares
 * the avatar and the part picker before it raises the init event, so listeners find Instance()
 * ready. Edits stay on the avatar's rigs until Save copies the front rig's data into the selected
 * slot. Cancle puts the earlier data back instead, and both end in the lobby.
 */
#include "avatar/custom/CustomManager.h"

#include <vector>

#include "app/ads/AdManager.h"
#include "app/analytics/AnalyticsManager.h"
#include "app/base/LanguageManager.h"
#include "app/sound/SoundManager.h"
#include "avatar/rig/Character.h"
#include "avatar/rig/CharacterDirection.h"
#include "avatar/custom/CharacterPartButtonContainer.h"
#include "avatar/items/CharacterSlots.h"
#include "avatar/items/ChoicePopup.h"
#include "avatar/custom/CustomCharacter.h"
#include "records/lobby/QuestEvents.h"
#include "records/online/LocalDataLoader.h"
#include "online/player/User.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"

namespace brisora {

namespace {

using platform::analytics::Parameter;

// Without an analytics instance the event is dropped before a parameter list is built.
void SendEvent(const char* name, std::initializer_list<std::pair<const char*, int>> fields) {
  AnalyticsManager* analytics = AnalyticsManager::Instance();
  if (!analytics) return;
  std::vector<AnalyticsParameter> parameters;
  parameters.reserve(fields.size());
  for (const auto& [key, value] : fields) parameters.push_back(Parameter::Int(key, value));
  analytics->EventLog(name, parameters);
}

// Folds a missing character and a missing avatar into one null result, so callers test a single
// pointer.
CharacterCody::Character* Rig(const CustomCharacter* character, bool front) {
  CharacterDirection* avatar = character ? character->CharacterDirection() : nullptr;
  if (!avatar) return nullptr;
  return front ? avatar->FrontCharacter() : avatar->SideCharacter();
}

}  // namespace

// Resolves only between Init's claim and OnDestroy's release; callers outside that span must
// handle null.
CustomManager* CustomManager::Instance() {
  CustomManager* instance = platform::App::CurrentSingleton<CustomManager>();
  if (!instance) {
    platform::Log::Error("Null Instance CutomManager!!");
    return nullptr;
  }
  return instance;
}

// The service type is local to this function and is created by whichever comes first, a subscriber
// or Start, so a listener can subscribe before a controller exists.
platform::Event<>& CustomManager::OnInitEvent() {
  struct InitEvent : platform::Service {
    platform::Event<> event;
  };
  return platform::App::Current().services().GetOrCreate<InitEvent>().event;
}

void CustomManager::Start() {
  Init();
  OnInitEvent().Invoke();
}

// The claim comes first so that Instance() already resolves while the two Init calls run.
void CustomManager::Init() {
  app().services().ClaimSingleton(this);
  if (customCharacter) customCharacter->Init();
  if (characterPartButtonContainer) characterPartButtonContainer->Init();
}

// Undoes Init in reverse order; the singleton goes last, so Instance() still resolves during both
// Release calls.
void CustomManager::OnDestroy() {
  if (characterPartButtonContainer) characterPartButtonContainer->Release();
  if (customCharacter) customCharacter->Release();
  app().services().ReleaseSingleton(this);
}

// The OK callback runs only the action, so Save and Reset close the popup themselves. With no
// popup the click sound still plays, but the action does not run.
void CustomManager::Ask(const char* titleKey, const char* textKey, void (CustomManager::*action)()) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SoundName::Click, SoundType::EFFECT);
  ChoicePopup* popup = choicePopup.get();
  if (!popup) return;
  popup->Open(LanguageManager::TranslateLanguage(titleKey), LanguageManager::TranslateLanguage(textKey),
              LanguageManager::TranslateLanguage("word_ok"), LanguageManager::TranslateLanguage("word_cancel"),
              [this, action] { (this->*action)(); }, [popup] { popup->Close(); });
}

void CustomManager::OnClickSave() { Ask("popup_save_character_title", "popup_save_character_contents", &CustomManager::Save); }

void CustomManager::OnClickReset() {
  Ask("popup_reset_character_title", "popup_reset_character_contents", &CustomManager::Reset);
}

void CustomManager::OnClickCancle() {
  Ask("popup_quit_customizing_title", "popup_quit_customizing_contents", &CustomManager::Cancle);
}

void CustomManager::ClosePopup() {
  if (choicePopup) choicePopup->Close();
}

void CustomManager::MoveTo(std::string_view scene) {
  if (moveScene) moveScene(scene);
  else app().scenes().LoadScene(scene);
}

// A user with hasTutorial set gets no ad; with no user at all the request still goes out.
void CustomManager::RequestAutoAd() {
  const User* user = User::Instance();
  if (user && user->userData.hasTutorial) return;
  if (AdManager* ads = AdManager::Instance()) ads->PlayAutoAd(AutoAdType::customize_save);
}

void CustomManager::Save() {
  CharacterCody::Character* front = Rig(customCharacter.get(), true);
  User* user = User::Instance();
  if (front && user && user->characterSlots) {
    user->characterSlots->SetCharacterData(user->characterSlots->SelectSlot(), front->Data());
    // A non-null front implies a non-null customCharacter. The saved data also becomes the state
    // that a later Cancle goes back to.
    customCharacter->BeforeCharacterData(front->Data());
  }
  ClosePopup();
  QuestEvents::CallQuestEvent(QuestGoalType::SAVE_CHARACTER, 1);
  RequestAutoAd();
  // Saves are counted only until the reviewed flag is set.
  LocalDataLoader& local = LocalDataLoader::Instance();
  if (!local.GetLocalBooleanData(LocalDataLoader::reviewed))
    local.CountLocalData(LocalDataLoader::reviewCount);
  // The slot takes the front rig's data, the log the side rig's. Both are read before MoveTo
  // leaves the scene.
  CharacterCody::Character* side = Rig(customCharacter.get(), false);
  LogCustimizeResult(side ? &side->Data() : nullptr);
  MoveTo("Lobby");
}

// Changes the avatar and stays in the scene; the slot is not written here, so the result still
// needs a Save.
void CustomManager::Reset() {
  if (customCharacter) customCharacter->ResetCharacterCody();
  ClosePopup();
}

// Restores the avatar before the scene switch, with no quest event or result log.
void CustomManager::Cancle() {
  if (customCharacter) customCharacter->SetBeforeCharacterData();
  MoveTo("Lobby");
  RequestAutoAd();
}

// Sends one event each for body, clothes and accessories; a null record sends none. The skin value
// is a colour index, and acc_rightHand goes out as accessory_hand.
void CustomManager::LogCustimizeResult(const CharacterData* r) {
  if (!r) return;
  SendEvent("customizing_result_body", {{"skin", r->skinColorIndex}, {"hair_front", r->frontHair},
                                        {"hair_back", r->backHair}, {"eye", r->eye}, {"eyebrow", r->eyebrow},
                                        {"mouth", r->mouth}, {"face", r->face}});
  SendEvent("customizing_result_clothes", {{"top_inner", r->inner}, {"top_outer", r->outer},
                                           {"bottom_pants", r->pant}, {"bottom_skirt", r->skirt},
                                           {"onepiece", r->onepiece}, {"shoes", r->shoes}, {"socks", r->socks}});
  SendEvent("customizing_result_accessory",
            {{"accessory_head", r->acc_head}, {"accessory_eye", r->acc_eye}, {"accessory_ear", r->acc_ear},
             {"accessory_mouth", r->acc_mouth}, {"accessory_neck", r->acc_neck},
             {"accessory_hand", r->acc_rightHand}, {"accessory_body", r->acc_body},
             {"accessory_background", r->acc_background}});
}

}  // namespace brisora
