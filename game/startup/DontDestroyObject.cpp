/*
 * Marks its object on waking to survive every scene load.
 */
#include "game/startup/DontDestroyObject.h"

#include "platform/core/App.h"

namespace brisora {

void DontDestroyObject::Awake() { app().DontDestroyOnLoad(gameObject()); }

}  // namespace brisora
