#pragma once
// The bus component that every tower scene holds; reached through L_Singletone<EventManager>.

#include "tower/core/events/EventManager.h"

namespace brisora {

class M_EventManager : public EventManager {};

}  // namespace brisora
