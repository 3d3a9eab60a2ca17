/*
 * Fixes the numbers behind the room, furniture, skill and input kinds, and declares the name
 * lookup for walls.
 */
#pragma once
// Kinds of the tower's rooms and furniture, and the tower lobby's input state (the bus carries it).

#include <string_view>

namespace brisora {

enum class WallType {
  None = 0, Left = 1, Right = 2, Bottom = 3, LeftRight = 4, LeftBottom = 5, RightBottom = 6,
  AllPossible = 7, AllImpossible = 8, EmptyWall = 9,
};
// Sizes the name table, so it must stay one above the highest wall value (9), with names in value
// order.
inline constexpr int kWallTypeCount = 10;
std::string_view WallTypeName(WallType type);

enum class ItemLayer { EMPTY = 0, Floor = 1, Wall = 2, AerialFurniture = 3, GroundFurniture = 4 };

// The values skip 9 and start at -1, so they do not form a dense index.
enum class BrandType {
  None = -1, Brand0 = 0, Brand1 = 1, Brand2 = 2, Brand3 = 3, Brand4 = 4, Brand5 = 5, Brand6 = 6,
  Brand7 = 7, Brand8 = 8, Brand10 = 10, Brand11 = 11,
};

enum class SkillType {
  AddScore_RedBlock = 0, AddScore_BlueBlock = 1, AddScore_YellowBlock = 2, AddScore_GreenBlock = 3,
  AddScore_PurpleBlock = 4, AddScore_AllBlock = 5, AddScore_RemainBlock = 6, AddMove = 7,
  AddItem_Destroy1Block = 8, AddItem_ChangeColor = 9, AddItem_BlockShuffle = 10,
  AddItem_DestroyAll1Color = 11, AddItem_Refill = 12,
};

// Five exclusive states; one value is held at a time, not a mask.
enum class InputState { SHOW_TOWER = 0, EDIT_TOWER = 1, EDIT_WAll = 2, EDIT_ROOM = 3, SELECTED_FURNITURE = 4 };

enum class TutorialProgress { MainGamePlay = 0, CreateRoom = 1, Complete = 2 };

}  // namespace brisora
