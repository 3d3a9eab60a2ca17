#pragma once
// The steps of the find-the-hidden-object game, kept in the room as integers. The room only ever
// holds NONE, WAIT, START, PLAY and END.

namespace brisora {

enum class FindObjectGameStep {
  NONE = 0,
  WAIT = 1,
  START = 2,
  PLAY = 3,
  RESULT = 4,
  REWARD = 5,
  INTERMISSION = 6,
  END = 7
};

}  // namespace brisora
