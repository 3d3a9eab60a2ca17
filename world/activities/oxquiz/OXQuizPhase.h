#pragma once
// What the OX quiz's phase managers need of their controller: the network clock, the room
// record in force, and the steps a phase hands back when its time is up.

#include "world/activities/oxquiz/OXQuizRoomData.h"

namespace brisora {

class OXQuizPhase {
 public:
  virtual ~OXQuizPhase() = default;
  virtual double NetworkTime() const = 0;
  virtual const OXQuizRoomData& RoomData() const = 0;
  virtual void WaitTimeUp() = 0;
  virtual void DoneStartMgr() = 0;
  virtual void TimeUpQuiz() = 0;
  virtual void CheckedAnswer() = 0;
  virtual void FinishOXQuiz() = 0;
};

}  // namespace brisora
