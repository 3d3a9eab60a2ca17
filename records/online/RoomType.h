#pragma once
// The kind of room join under way or last done.

namespace brisora {

enum class RoomType { NONE = 0, LOBBY = 1, HASHTAG_QUICK = 2, HASHTAG_CODE = 3, HASHTAG_FRIEND = 4, OX_QUIZ = 5 };

}  // namespace brisora
