#pragma once
// The block puzzle's block and item kinds. They sit here, below the puzzle, because the tower's
// records and its event bus carry them as numbers (snapshots, extra items, item events).

namespace brisora {

enum class BlockType { Red = 0, Blue = 1, Yellow = 2, Green = 3, Purple = 4, Bottom = 5, Count = 6, OneHit = 7 };

enum class ItemType { None = -1, Destroy1Block = 0, ChangeColor = 1, BlockShuffle = 2, DestroyAll1Color = 3, Refill = 4 };

// The five in-game items in value order (None left out).
inline constexpr ItemType kInGameItems[] = {ItemType::Destroy1Block, ItemType::ChangeColor, ItemType::BlockShuffle,
                                            ItemType::DestroyAll1Color, ItemType::Refill};

}  // namespace brisora
