#pragma once
// The restore button: its tap does nothing (restores run only on Apple platforms); the answer of a
// restore, when one is asked for, gives back the advertisement-free mode.

#include "platform/core/Behaviour.h"

namespace brisora {

class RestoreButton : public platform::Behaviour<RestoreButton> {
 public:
  void OnRestore() {}
  void RestoreCallback(bool isSuccess);
};

}  // namespace brisora
