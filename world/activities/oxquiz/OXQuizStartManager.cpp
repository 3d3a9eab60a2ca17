/*
 * Plays the host's opening lines against the shared start time, so a client that joins late picks
 * up at the line due now. StartOpening only clears the text and restarts the loop; showing the
 * panel takes a separate Show(true).
 */
#include "world/activities/oxquiz/OXQuizStartManager.h"

#include "app/base/LanguageManager.h"
#include "platform/core/GameObject.h"
#include "world/activities/oxquiz/OXQuizPhase.h"

namespace brisora {

void OXQuizStartManager::Init(OXQuizPhase* owner) {
  owner_ = owner;
  Show(false);
}

void OXQuizStartManager::Show(bool show) {
  if (!show) opening_.Stop();
  if (auto* p = panel.get()) p->SetActive(show);
}

void OXQuizStartManager::StartOpening() {
  opening_.Stop();
  if (auto* t = txtComment.get()) t->set_text("");
  opening_ = StartCoroutine(RunOpening());
}

const OXQuizComment* OXQuizStartManager::DueComment(double elapsed) const {
  const OXQuizComment* due = nullptr;
  // The last match in list order wins and the test is strict: with showSec 0 and 3, elapsed 3
  // still gives the first comment and 3.5 the second.
  for (const OXQuizComment& c : startComments)
    if (c.showSec < elapsed) due = &c;
  return due;
}

bool OXQuizStartManager::Opening(double elapsed) const {
  const OXQuizComment* due = DueComment(elapsed);
  return !due || !due->isEnd;
}

platform::Routine OXQuizStartManager::RunOpening() {
  const platform::WaitForSecondsRealtime half(0.5f);
  while (owner_ && owner_->RoomData().oxQuizState == OXQuizState::START) {
    const OXQuizComment* due = DueComment(owner_->NetworkTime() - owner_->RoomData().startQuizTime);
    if (due && due->isEnd) break;
    if (due)
      if (auto* t = txtComment.get()) t->set_text(LanguageManager::TranslateLanguage(due->comment));
    co_await half;
  }
  // Show(false) would stop opening_, the handle of this very routine, so the panel is hidden
  // directly and DoneStartMgr still follows.
  if (auto* p = panel.get()) p->SetActive(false);
  if (owner_) owner_->DoneStartMgr();
}

}  // namespace brisora
