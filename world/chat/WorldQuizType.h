#pragma once
// The activity a QUIZ chat line announces, sent as an integer; NONE on every other line. It picks
// which activity the line's join button asks for.

namespace brisora {

enum class WorldQuizType { NONE = 0, MultipleChoice = 1, SubjectiveAnswer = 2, CharacterVote = 3 };

}  // namespace brisora
