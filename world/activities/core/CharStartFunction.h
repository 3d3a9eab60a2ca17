#pragma once
// The start-activity command: carries the request to run (not owned; the sender keeps the record
// alive at least for the DoBehaviour call).

#include "world/activities/core/CharFunctionData.h"
#include "world/character/CharBehaviour.h"

namespace brisora {

class CharStartFunction : public CharBehaviour {
 public:
  CharStartFunction() : CharBehaviour(CharacterBehaviour::START_FUNCTION) {}
  explicit CharStartFunction(CharFunctionData* data) : CharStartFunction() { charFunctionData = data; }

  CharFunctionData* charFunctionData = nullptr;
};

}  // namespace brisora
