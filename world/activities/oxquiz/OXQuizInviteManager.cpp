/*
 * Decides whether the quiz invitation is visible. The first load and each later change of the
 * start record both end in Decide, which keeps the record, asks for the network time and judges
 * the window when the answer comes.
 */
#include "world/activities/oxquiz/OXQuizInviteManager.h"

#include "online/player/TimeManager.h"
#include "online/stores/OXQuizDB.h"
#include "util/GachaFunction.h"
#include "world/activities/oxquiz/OXQuizInvitePanel.h"

namespace brisora {

// With a start at 12:00:00 and a waitingTime of 300, the window is open from 12:00:00 and closed
// again at 12:05:00 sharp. The cast widens waitingTime before the multiplication, so large values
// do not overflow.
bool OXQuizInviteManager::InWindow(const OXQuizStartData& data, platform::data::DateTime now) {
  platform::data::DateTime start;
  if (!GachaFunction::TryParseDateTime(data.startDate, start)) return false;
  const int64_t elapsed = now.Ticks() - start.Ticks();
  return elapsed >= 0 && elapsed < static_cast<int64_t>(data.waitingTime) * platform::data::DateTime::kTicksPerSecond;
}

void OXQuizInviteManager::InitOXQuizInviteMgr() {
  if (auto* panel = invitePanel.get()) panel->InitOXQuizInvitePanel();
  OXQuizDB* db = store.get();
  if (!db) return;
  db->InitBackendDB();
  // Registered before changes are followed and before the load is asked for, so no record arrives
  // without a listener.
  db->oXQuizStartChangeCallbacks.Add(this, [this](const OXQuizStartData& r) { OXQuizStartChangeCallback(r); });
  db->EnterHandleValueChanged();
  // The answer may come after this manager is gone, hence the weak pointer.
  db->LoadOXQuizStartData([self = platform::Weak<OXQuizInviteManager>(this)](CallbackResult result,
                                                                            const OXQuizStartData& record) {
    if (OXQuizInviteManager* m = self.get()) m->LoadOXStartData(result, record);
  });
}

void OXQuizInviteManager::ShowInitPanel() {
  if (auto* panel = invitePanel.get()) panel->ActiveQuizInvitePanel(true);
}

void OXQuizInviteManager::OnClickedJoinBtn() {
  if (auto* panel = invitePanel.get()) panel->ActiveQuizInvitePanel(false);
}

void OXQuizInviteManager::OXQuizStartChangeCallback(const OXQuizStartData& record) { Decide(record); }
void OXQuizInviteManager::LoadOXStartData(CallbackResult, const OXQuizStartData& record) { Decide(record); }

void OXQuizInviteManager::Decide(const OXQuizStartData& record) {
  curOXQuizStartData = record;
  TimeManager* time = TimeManager::Instance();
  if (!time) return;
  time->GetNetTime(this, [this](platform::data::DateTime now) {
    // Judges the record held now, so if a newer one arrived while the time was awaited, the newer
    // one counts.
    if (auto* panel = invitePanel.get()) panel->ActiveQuizInvitePanel(InWindow(curOXQuizStartData, now));
  });
}

}  // namespace brisora
