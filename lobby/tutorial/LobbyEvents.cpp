/*
 * Fetches the current App's one LobbyEvents, creating it on first use.
 */
#include "lobby/tutorial/LobbyEvents.h"

#include "platform/core/App.h"

namespace brisora {

LobbyEvents& LobbyEvents::Instance() { return platform::App::Current().services().GetOrCreate<LobbyEvents>(); }

}  // namespace brisora
