#pragma once
// Places the world layout's NPCs under the NPC manager: each at the first point of its path,
// wearing its record from the common node's list, walking the path round with its lines in the
// player's language. The manager sets them up when the world starts. The layout's ambient
// decorations drift (FloatingAI) or sway (BalloonAI) under `parent`, drawn from the world atlas.

namespace platform {
class GameObject;
}

namespace brisora {

class NPCManager;
class WorldLayout;

class WorldNPCs {
 public:
  static void Place(NPCManager& manager, const WorldLayout& layout);
  static void PlaceAmbient(platform::GameObject& parent, const WorldLayout& layout);
};

}  // namespace brisora
