#pragma once
// Builds the room-change interface of the world on `canvas`: the list button, the world list
// window with its row template, the quick-or-code choice, the code panel with four boxes and its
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
  static HashtagPanel* BuildList(HashtagRoomManager& hub, platform::GameObject* canvas);
  static void BuildRowTemplate(HashtagPanel& panel, platform::GameObject* window);
  static void BuildSelect(HashtagRoomManager& hub, platform::GameObject* canvas);
  static void BuildCode(HashtagRoomManager& hub, platform::GameObject* canvas);
  static void BuildForm(HashtagRoomManager& hub, platform::GameObject* canvas);
};

}  // namespace brisora
