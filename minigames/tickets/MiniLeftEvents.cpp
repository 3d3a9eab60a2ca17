/*
 * Gives each App one shared instance, which GetOrCreate makes on first use.
 */
#include "minigames/tickets/MiniLeftEvents.h"

#include "platform/core/App.h"

namespace brisora {

MiniLeftEvents& MiniLeftEvents::Current() { return platform::App::Current().services().GetOrCreate<MiniLeftEvents>(); }

}  // namespace brisora
