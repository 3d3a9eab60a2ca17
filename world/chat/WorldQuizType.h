#pragma once
// The activity a QUIZ chat line announces, sent as an integer; NONE on every other line.

namespace brisora {

enum class WorldQuizType { NONE = 0, MultipleChoice = 1, SubjectiveAnswer = 2, CharacterVote = 3 };

}  // namespace brisora
