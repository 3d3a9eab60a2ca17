#pragma once
// A seat for one: a Chair with nothing added.

#include "world/activities/chairs/Chair.h"

namespace brisora {

class SingleChair : public platform::Behaviour<SingleChair, Chair> {};

}  // namespace brisora
