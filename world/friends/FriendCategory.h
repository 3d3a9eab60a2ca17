#pragma once
// The categories of the friend screen, as its tab buttons name them (set in the scene).
// INVITE has no tab: nothing opens it.

namespace brisora {

enum class FriendCategory { LIST = 0, REQUEST = 1, INVITE = 2 };

}  // namespace brisora
