#pragma once
// Where one placed object of a studio picture sits: its kind and catalogue index, its screen
// position, rotation, scale (negative x when mirrored) and its place among the drawing layer's
// children. The kinds add their own fields after these.

#include "studio/records/StudioObjectType.h"
#include "studio/records/StudioQuaternionData.h"
#include "studio/records/StudioVector2Data.h"
#include "platform/data/Json.h"

namespace brisora {

struct StudioObjectData {
  StudioObjectType studioObjectType = StudioObjectType::BACKGROUND;
  int index = 0;
  StudioVector2Data position;
  StudioQuaternionData rotation;
  StudioVector2Data scale{1, 1};
  int siblingIndex = 0;

  StudioObjectData() = default;
  StudioObjectData(const StudioObjectData&) = default;
  StudioObjectData& operator=(const StudioObjectData&) = default;
  virtual ~StudioObjectData() = default;
};
BRISORA_RECORD(StudioObjectData, studioObjectType, index, position, rotation, scale, siblingIndex)

}  // namespace brisora
