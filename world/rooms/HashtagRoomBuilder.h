#pragma once
// Builds the room-change interface of the world: the list button on `canvas`; on the room-window
// canvas the world list window with its row template, the quick-or-code choice, the code panel with four boxes and its
// hidden field, and the new-world form; puts the four sub-managers under `hub` and wires every
// button. The builder keeps nothing.

#include "platform/core/GameObject.h"

namespace brisora {

class HashtagRoomManager;
class HashtagPanel;

class HashtagRoomBuilder {
 public:
  static constexpr int kCodeBoxes = 4;

  // `top`: the reference y of the canvas's usable top edge.
  static void Build(HashtagRoomManager& hub, platform::GameObject* canvas, float top);

 private:
  static HashtagPanel* BuildList(HashtagRoomManager& hub);
  static void BuildRowTemplate(HashtagPanel& panel, platform::GameObject* window);
  static void BuildSelect(HashtagRoomManager& hub);
  static void BuildCode(HashtagRoomManager& hub);
  static void BuildForm(HashtagRoomManager& hub);
};

}  // namespace brisora
