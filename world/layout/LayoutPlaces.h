#pragma once
// The plain records of the world layout: areas, colliders, drawn props and the places that the
// world's activities fill (seats, stage, beds, hide spots, goose anchors, walker paths). Read by
// WorldLayout from the layout file; positions are world units.

#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace brisora {

struct LayoutRect {
  platform::Vector2 center;
  platform::Vector2 size;
  bool Contains(platform::Vector2 p) const {
    return p.x >= center.x - size.x / 2 && p.x <= center.x + size.x / 2 && p.y >= center.y - size.y / 2 &&
           p.y <= center.y + size.y / 2;
  }
};

enum class LayoutShape { Box, Circle };

struct LayoutCollider {
  std::string name;
  LayoutShape shape = LayoutShape::Box;
  platform::Vector2 center;
  platform::Vector2 size;  // a box's
  float radius = 0;        // a circle's
  int layer = 0;
  std::string tag;
};

// Something drawn: "pond", "tree", "rock", "flowers", "lamp" (the scene builder knows the kinds).
struct LayoutProp {
  std::string kind;
  platform::Vector2 position;
  platform::Vector2 size{1, 1};
};

struct LayoutSeat {
  platform::Vector2 position;
  int direction = 0;  // the avatar's facing when seated
};

struct LayoutStage {
  LayoutRect area;
  platform::Vector2 mainSpot;
};

struct LayoutPath {
  std::string name;
  std::vector<platform::Vector2> points;
};

// A character of the world that walks one of the paths: the name of its avatar record in the common
// node's list, the name it shows, the path it walks and the text keys of the lines it says.
struct LayoutNPC {
  std::string npcIdx;
  std::string npcName;
  std::string path;
  std::vector<std::string> lines;
};

// An ambient decoration: a picture of the world atlas that drifts within `radius` of its point
// (kind "float") or sways about its depth axis (kind "balloon").
struct LayoutAmbient {
  std::string kind;
  std::string sprite;
  platform::Vector2 position;
  float radius = 0;
};

// The limits of the camera's centre while the player pans.
struct CameraBounds {
  float top = 0, bottom = 0, left = 0, right = 0;
};

}  // namespace brisora
