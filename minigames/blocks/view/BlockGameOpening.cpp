/*
 * Collapses the tracks' pieces before a coroutine starts, so none is seen in its final place
 * first; then one coroutine runs per track, and track 0 alone ends the opening.
 */
#include "minigames/blocks/view/BlockGameOpening.h"

namespace brisora {

void BlockGameOpening::Start() {
  for (const RevealSequence& track : tracks) track.Collapse();
  for (size_t i = 0; i < tracks.size(); ++i) StartCoroutine(Run(i));
  // With no tracks, Run(0) still waits firstWait and then takes the cover away, so Done() turns
  // true here as well.
  if (tracks.empty()) StartCoroutine(Run(0));
}

platform::Routine BlockGameOpening::Run(size_t track) {
  co_await platform::WaitForSeconds(firstWait);
  if (track < tracks.size()) co_await tracks[track].Play();
  if (track != 0) co_return;
  if (platform::GameObject* cover = notTouchCover.get()) cover->SetActive(false);
  done_ = true;
}

}  // namespace brisora
