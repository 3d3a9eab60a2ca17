#pragma once
// An empty placeholder component: does nothing at start or on any frame.

#ifdef BRISORA_DEVELOPER

#include "platform/core/Behaviour.h"

namespace brisora {

class Test123 : public platform::Behaviour<Test123> {};

}  // namespace brisora

#endif
