#pragma once
// The tabs of the friend screen. INVITE has no tab: nothing opens it.

namespace brisora {

enum class FriendCategory { LIST = 0, REQUEST = 1, INVITE = 2 };

}  // namespace brisora
