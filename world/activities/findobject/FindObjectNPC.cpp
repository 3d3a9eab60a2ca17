#include "world/activities/findobject/FindObjectNPC.h"

#include "app/base/LanguageManager.h"
#include "online/player/TimeManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Trace.h"
#include "platform/data/Utf16.h"
#include "platform/rooms/RoomClient.h"
#include "world/activities/core/ApprochInteract.h"
#include "world/activities/findobject/FindObject.h"
#include "world/activities/findobject/FindObjectManager.h"
#include "world/activities/findobject/FindObjectPanel.h"
#include "world/chat/ChatTexts.h"
#include "world/npc/NPCChatManager.h"
#include "world/npc/NPCManager.h"
#include "world/npc/NPCMoveManager.h"
#include "world/npc/NPCProfileManager.h"

namespace brisora {

using platform::data::DateTime;

void FindObjectNPC::InitNPC() {
  NPC::InitNPC();
  npcName = "[" + LanguageManager::TranslateLanguage(kTitleKey) + "]\n" + LanguageManager::TranslateLanguage(npcName);
  if (!gameObject()->activeInHierarchy()) return;
  if (FindObjectPanel* panel = findObjectPanel.get()) panel->InitPanel();
  if (NPCProfileManager* profile = profileMgr.get()) {
    const NPCManager* npcs = app().FindObjectOfType<NPCManager>();
    if (!profile->addNameTag && npcs) profile->addNameTag = npcs->addNameTag;
    profile->SetNPCProfilePanel();
  }
  StartCoroutine(Wander());
}

platform::Routine FindObjectNPC::Wander() {
  for (;;) {
    co_await platform::WaitForSeconds(kWanderSeconds);
    NPCMoveManager* move = moveMgr.get();
    if (!IsMaster() || !move || move->CheckMoving() || randomMovePos.empty()) continue;
    if (platform::Random::Range(0, 10) > 3) continue;
    const platform::Vector2 to = randomMovePos[platform::Random::Range(0, static_cast<int>(randomMovePos.size()))];
    move->MoveToVec(to.x, to.y, [this] { ArriveMovePos(); });
  }
}

void FindObjectNPC::StartGame(EndAction end) {
  started = true;
  Speak(std::move(end), startMents);
}

void FindObjectNPC::PlayFindObject(const std::string& objectId) {
  FindObjectPanel* panel = findObjectPanel.get();
  const FindObjectManager* mgr = manager.get();
  if (!panel) return;
  panel->ActivePanel(true);
  panel->ShowHunt(mgr ? mgr->GetFindObject(objectId) : nullptr);
}

void FindObjectNPC::IntermissionFindObject(EndAction end) {
  ShowPanel(false);
  Speak(std::move(end), intermissionMents);
}

void FindObjectNPC::EndFindObject(EndAction end) {
  ShowPanel(false);
  Speak(std::move(end), endMents);
}

void FindObjectNPC::FinishFindObject() {
  started = false;
  ShowPanel(false);
}

void FindObjectNPC::WaitFindObject() {
  if (FindObjectPanel* panel = findObjectPanel.get()) {
    panel->ActivePanel(true);
    panel->ShowHunt(nullptr);
  }
}

void FindObjectNPC::ShowPanel(bool shown) {
  if (FindObjectPanel* panel = findObjectPanel.get()) panel->ActivePanel(shown);
}

void FindObjectNPC::Speak(EndAction end, const std::vector<std::string>& keys) {
  ProcessMents(std::move(end), keys, Interval());
}

void FindObjectNPC::ProcessMents(EndAction end, const std::vector<std::string>& keys, int value) {
  StopAllCoroutines();
  isMening = true;
  StartCoroutine(Ments(std::move(end), keys, value));
}

platform::Routine FindObjectNPC::Ments(EndAction end, std::vector<std::string> keys, int value) {
  const std::string arg = std::to_string(value);
  for (const std::string& key : keys) {
    const std::string text = ChatTexts::Format(key, arg);
    if (NPCChatManager* chat = chatMgr.get()) chat->AddChat(text);
    platform::Trace::Write("host", text);
    co_await platform::WaitForSeconds(MentSeconds(text));
  }
  isMening = false;
  if (end) end();
}

float FindObjectNPC::MentSeconds(std::string_view text) {
  return kMentBaseSeconds + kMentPerCharSeconds * static_cast<float>(platform::data::Utf16::Length(text));
}

void FindObjectNPC::OnTriggerEnter2D(platform::physics::Collider2D& other) {
  const FindObjectManager* mgr = manager.get();
  if (!ApprochInteract::OwnAvatarOf(other) || isMening || !mgr || mgr->step != FindObjectGameStep::WAIT) return;
  const DateTime now = DeviceNow();
  if (now.SecondsSince(triDateTime) <= kIdleGapSeconds) return;
  triDateTime = now;
  ProcessMents({}, idleMents, FindObjectManager::CalculateNextTime(now, Interval()).min);
}

int FindObjectNPC::Interval() const {
  const FindObjectManager* mgr = manager.get();
  return mgr ? mgr->findTheHiddenData.interval : 0;
}

bool FindObjectNPC::IsMaster() const {
  const platform::rooms::RoomClient& rooms = platform::rooms::RoomClient::Of(app());
  return rooms.InRoom() && rooms.IsMasterClient();
}

DateTime FindObjectNPC::DeviceNow() const {
  const TimeManager* time = TimeManager::Instance();
  return time ? time->deviceClock() : DateTime::Now();
}

}  // namespace brisora
