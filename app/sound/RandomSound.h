#pragma once
// A scene component without behaviour.

#include "platform/core/Behaviour.h"

namespace brisora {

class RandomSound : public platform::Behaviour<RandomSound> {};

}  // namespace brisora
