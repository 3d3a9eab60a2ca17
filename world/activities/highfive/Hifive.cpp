/*
 * Carries a high five from a click to an animation on another client. The click is handled by the
 * component on the target's avatar, which routes a request to the own avatar; DoFunction there
 * starts the wait, and its end sends a call through that avatar's view. Each client receives the
 * call on its copy of the starter's avatar, where RPCDoFunction picks out the target's client.
 */
#include "world/activities/highfive/Hifive.h"

#include "platform/core/GameObject.h"
#include "platform/rooms/NetworkView.h"
#include "platform/rooms/RoomClient.h"
#include "world/activities/core/ActivityFx.h"
#include "world/activities/core/CharFunctionManager.h"
#include "world/activities/core/CharStartFunction.h"
#include "world/activities/highfive/HifiveData.h"
#include "world/character/Character.h"

namespace brisora {

using platform::rooms::RemoteCall;

void Hifive::InitCharFunction(CharFunctionManager& mgr) {
  CharFunction::InitCharFunction(mgr);
  charFunctionType = CharFunctionType::HIFIVE;
  world::Character* c = character();
  if (!c) return;
  // The own avatar hides its button, as a player cannot be their own target; OnClickedHifiveBtn
  // refuses that case too.
  if (c->IsMine()) ActiveHifiveBtn(false);
  if (platform::rooms::NetworkView* v = c->view())
    v->On<std::string, std::string>(this, kComponent, "RPCDoFunction",
                                    [this](const RemoteCall& call, const std::string& s, const std::string& t) {
                                      const world::Character* starter = character();
                                      // Only the starting avatar's owner starts its high five.
                                      if (!starter || !starter->IsOwner(call.senderActor) || starter->userId() != s)
                                        return;
                                      RPCDoFunction(s, t);
                                    });
}

void Hifive::ActiveHifiveBtn(bool active) {
  if (platform::GameObject* btn = hifiveBtnObj.get()) btn->SetActive(active);
}

void Hifive::OnClickedHifiveBtn() {
  world::Character* me = MyCharacter();
  world::Character* target = character();
  if (!me || !target || me == target) return;
  HifiveData data;
  data.StartChar = me;
  data.TargetChar = target;
  // The command points at `data`, which lives only until this method returns, so DoFunction hands
  // on the two characters and not the request.
  CharStartFunction cmd(&data);
  CharFunctionManager::Route(*me, cmd);
}

void Hifive::DoFunction(CharFunctionData& data) {
  // The cast is unchecked: only a HifiveData may be routed here.
  auto& hifive = static_cast<HifiveData&>(data);
  StartCoroutine(ProcessMoveToTargetChar(hifive.StartChar, hifive.TargetChar));
}

// The weak pointers are taken by value because the routine outlives its caller and either avatar
// may vanish during the wait. The point and the ids are copied for the same reason.
platform::Routine Hifive::ProcessMoveToTargetChar(platform::Weak<world::Character> start,
                                                  platform::Weak<world::Character> target) {
  if (!start || !target) co_return;
  const platform::Vector2 point = ActivityFx::Flat(target->transform().position());
  const std::string startId = start->userId(), targetId = target->userId();
  // Squared distances are compared: 0.3 units give 0.09 and end the wait, 0.4 give 0.16 and
  // continue it.
  while (start && ActivityFx::Dist2(ActivityFx::Flat(start->transform().position()), point) >= kReach2)
    co_await platform::NextFrame{};
  if (!start) co_return;
  if (platform::rooms::NetworkView* v = start->view())
    v->RPC(kComponent, "RPCDoFunction", platform::rooms::RpcTarget::All, startId, targetId);
}

void Hifive::RPCDoFunction(const std::string& _startCharUId, const std::string& _targetCharUId) {
  const std::string& local = platform::rooms::RoomClient::Of(app()).LocalPlayer().userId();
  const world::Character* starter = character();
  // If A greets B while C watches, C stops here, A stops at the next test because the starter is
  // its own, and B plays the animation.
  if (local != _startCharUId && local != _targetCharUId) return;
  if (!starter || starter->IsMine()) return;
  if (world::Character* me = MyCharacter()) me->PlayAnim("Hifive");
}

}  // namespace brisora
