/*
 * Gives a routine its own scene object, and wraps it in Host, which destroys that object after the
 * routine's end.
 */
#include "tower/core/base/CoroutineHandler.h"

#include <utility>

#include "platform/core/App.h"
#include "platform/core/GameObject.h"

namespace brisora {

CoroutineHandler* CoroutineHandler::Start_Coroutine(platform::Routine coro) {
  auto* handler = platform::GameObject::Create("CoroutineHandler")->AddComponent<CoroutineHandler>();
  handler->Coroutine(std::move(coro));
  return handler;
}

void CoroutineHandler::Coroutine(platform::Routine coro) { running_ = StartCoroutine(Host(std::move(coro))); }

void CoroutineHandler::Stop() {
  // A stopped Host never reaches its own Destroy, so the object has to be destroyed here as well.
  running_.Stop();
  platform::Destroy(gameObject());
}

platform::Routine CoroutineHandler::Host(platform::Routine coro) {
  co_await std::move(coro);
  platform::Destroy(gameObject());
}

}  // namespace brisora
