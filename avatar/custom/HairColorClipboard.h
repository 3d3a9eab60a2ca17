#pragma once
// The hair colour copied in the colour popup, kept for the rest of the run (per App), so that it
// can be pasted in a later visit of the scene, for either hair.

#include "platform/core/App.h"
#include "platform/core/Math.h"
#include "platform/core/ServiceRegistry.h"

namespace brisora {

struct HairColorClipboard : platform::Service {
  platform::Color copyColor = platform::Color::White();
  bool CanPaste = false;

  static HairColorClipboard& Instance() { return platform::App::Current().services().GetOrCreate<HairColorClipboard>(); }
};

}  // namespace brisora
