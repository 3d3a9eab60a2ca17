#pragma once
// One line an NPC says: who says it and the text. Shown in the NPC's own balloon only; it is never
// sent to other players and never enters the chat log.

#include <string>

namespace brisora {

struct NPCLine {
  std::string senderNick;
  std::string chat;
  bool isBalloon = true;

  void Clear() {
    senderNick.clear();
    chat.clear();
    isBalloon = true;
  }
};

}  // namespace brisora
