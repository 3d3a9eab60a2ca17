#pragma once
// The kind of a chat line, sent as an integer. NPC lines only ever show in a balloon; QUIZ lines
// announce a player-run activity and show with a join button.

namespace brisora {

enum class ChatType { NORMAL = 0, WHISPER = 1, SYSTEM = 2, ALLSYSTEM = 3, NPC = 4, SUBJECTIVE_ANSWER = 5, QUIZ = 6 };

const char* ChatTypeName(ChatType t);

}  // namespace brisora
