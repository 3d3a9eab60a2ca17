/*
 * Gathers the avatar's activities once it is instantiated on the network, then serves as the one
 * point through which commands reach them. InitCharFunctionMgr fills charFunctions and hooks
 * DoBehaviour into the avatar's activityBehaviour, so it has to run before a command can arrive
 * that way. Start, done and success calls pick one activity by the kind in the request record,
 * while world updates and joins go to all. The list holds weak handles, so each loop skips an
 * activity that is gone.
 */
#include "world/activities/core/CharFunctionManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Owner.h"
#include "world/activities/core/CharFunction.h"
#include "world/activities/core/CharStartFunction.h"
#include "world/character/CharAnimManager.h"
#include "world/character/CharMoveManager.h"
#include "world/character/Character.h"

namespace brisora {

CharFunctionManager* CharFunctionManager::Of(const world::Character& c) {
  return c.gameObject()->GetComponentInChildren<CharFunctionManager>(true);
}

void CharFunctionManager::Route(world::Character& c, const CharBehaviour& cB) { c.DoBehaviour(cB); }

void CharFunctionManager::OnNetworkInstantiate(const platform::rooms::InstantiateInfo&) {
  if (auto* c = gameObject()->GetComponent<world::Character>()) InitCharFunctionMgr(*c);
}

void CharFunctionManager::InitCharFunctionMgr(world::Character& c) {
  character = &c;
  c.activityBehaviour = platform::Owned(this, [this](const CharBehaviour& cB) { DoBehaviour(cB); });
  // Emptied first so that a second init does not list an activity twice.
  charFunctions.clear();
  for (CharFunction* f : gameObject()->GetComponentsInChildren<CharFunction>()) charFunctions.emplace_back(f);
  // DanceStageFunction sets its charFunctionType in InitCharFunction, so GetCharFunction can be
  // relied on to find it only after this loop has reached it.
  for (auto& f : charFunctions)
    if (CharFunction* fn = f.get()) fn->InitCharFunction(*this);
}

CharFunctionData* CharFunctionManager::RecordOf(const CharBehaviour& cB) {
  if (cB.characterBehaviour != CharacterBehaviour::START_FUNCTION) return nullptr;
  // The cast is unchecked: it holds only while commands of kind START_FUNCTION are
  // CharStartFunction objects, which is why the kind is tested first. The result may still be
  // null, as a CharStartFunction can be built without a record.
  return static_cast<const CharStartFunction&>(cB).charFunctionData;
}

void CharFunctionManager::DoBehaviour(const CharBehaviour& cB) {
  for (auto& f : charFunctions)
    if (CharFunction* fn = f.get()) fn->DoCharBehaviour(cB);
  CharFunctionData* data = RecordOf(cB);
  if (!data) return;
  if (CharFunction* fn = GetCharFunction(data->charFunctionType)) fn->DoFunction(*data);
}

void CharFunctionManager::DoneFunction(const CharBehaviour& cB) {
  CharFunctionData* data = RecordOf(cB);
  if (!data) return;
  if (CharFunction* fn = GetCharFunction(data->charFunctionType)) fn->DoneFunction(*data);
}

void CharFunctionManager::SuccessFunction(CharFunctionData& data) {
  if (CharFunction* fn = GetCharFunction(data.charFunctionType)) fn->SuccessFunction(data);
}

void CharFunctionManager::UpdateWorld() {
  for (auto& f : charFunctions)
    if (CharFunction* fn = f.get()) fn->UpdateWorld();
}

CharFunction* CharFunctionManager::GetCharFunction(CharFunctionType type) const {
  for (const auto& f : charFunctions)
    if (CharFunction* fn = f.get(); fn && fn->charFunctionType == type) return fn;
  return nullptr;
}

void CharFunctionManager::JoinPlayer(const std::string& _uId) {
  for (auto& f : charFunctions)
    if (CharFunction* fn = f.get()) fn->JoinPlayer(_uId);
}

bool CharFunctionManager::CheckProcessQuiz() const {
  for (const auto& f : charFunctions)
    if (CharFunction* fn = f.get(); fn && fn->isQuizFunction && fn->CheckIsProcessingQuiz()) return true;
  return false;
}

// Uses the same test as CheckProcessQuiz and takes the first match in list order; 0 means that no
// quiz is running.
float CharFunctionManager::GetQuizPanelHeight() const {
  for (const auto& f : charFunctions)
    if (CharFunction* fn = f.get(); fn && fn->isQuizFunction && fn->CheckIsProcessingQuiz())
      return fn->GetPanelHeight();
  return 0;
}

}  // namespace brisora
