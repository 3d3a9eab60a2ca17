#pragma once
// The OX quiz's steps, as the room record stores them (integers).

namespace brisora {

enum class OXQuizState { NONE = 0, WAIT = 1, START = 2, QUIZ = 3, RESULT = 4, CHECK_RESULT = 5, FINISH = 6 };

}  // namespace brisora
