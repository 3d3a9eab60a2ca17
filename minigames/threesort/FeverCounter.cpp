/*
 * Counts the pops that OnAddPopCountEvent reports; at MAX_FEVER_STACK it opens hammer time through
 * UseHammer and starts again from zero.
 */
#include "minigames/threesort/FeverCounter.h"

#include "minigames/threesort/ArrangeBoxPopControl.h"

namespace brisora {

FeverCounter::FeverCounter(ArrangeBoxPopControl& popControl)
    : popControl_(popControl), onPop_(popControl.OnAddPopCountEvent.Subscribe([this] { AddFeverCount(); })) {}

void FeverCounter::AddFeverCount() {
  ++nowFeverStack;
  if (nowFeverStack < MAX_FEVER_STACK) return;
  popControl_.UseHammer();
  nowFeverStack = 0;
}

}  // namespace brisora
