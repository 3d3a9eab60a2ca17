#pragma once
// One flat-coloured box for the box batch: a local axis-aligned box under a world matrix, a
// colour per face, an optional outline, and its place in the painter's order (boxes sharing a
// sort anchor are drawn together, lower priority first, then far to near).

#include <cstdint>

#include "platform/core/Math.h"
#include "platform/render/Color32.h"
#include "platform/scene3d/Ray3D.h"

namespace platform::scene3d {

enum class BoxFace : uint8_t { Left = 0, Right = 1, Bottom = 2, Top = 3, Back = 4, Front = 5 };  // -x +x -y +y -z +z

struct Box3D {
  Matrix4 world;
  Aabb local;
  render::Color32 faces[6];
  render::Color32 outline{0, 0, 0, 0};  // alpha 0: no outline
  Vector3 sortAnchor;                   // world point; nearer anchors draw later
  int priority = 0;
  // A slab that hides what lies behind it when seen from one side: while its local normal
  // `outside` faces the camera, the box takes `outsidePriority` (zero normal: never).
  Vector3 outside{};
  int outsidePriority = 0;
  int tag = -1;  // caller's id, returned by hit tests; negative boxes are not hit

  void SetColor(render::Color32 top, render::Color32 sides, render::Color32 front) {
    for (auto& f : faces) f = sides;
    faces[int(BoxFace::Top)] = faces[int(BoxFace::Bottom)] = top;
    faces[int(BoxFace::Front)] = faces[int(BoxFace::Back)] = front;
  }
};

}  // namespace platform::scene3d
