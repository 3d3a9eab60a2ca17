/*
 * Gives the popup kinds their delayed hide, their sound and their trace line. The hide goes
 * through the virtual ActivePopUp, so it has an effect only in a kind that overrides it.
 */
#include "app/popup/PopUp.h"

#include <string>

#include "app/sound/SoundCue.h"
#include "platform/core/App.h"

namespace brisora {

void PopUp::ProcessTimer(float seconds) { StartCoroutine(Timer(seconds)); }

platform::Routine PopUp::Timer(float seconds) {
  co_await platform::WaitForSeconds(seconds);
  ActivePopUp(false);
}

void PopUp::PlayPopUpSound() {
  SoundCue::Play(SoundName::PopUp, SoundType::EFFECT);
}

void PopUp::TraceShow(std::string_view title, std::string_view contents) const {
  std::string line = PopUpTypeName(popupType);
  line.append(" \"").append(title).append("\" \"").append(contents).append("\"");
  platform::Trace::Write("popup", line);
}

}  // namespace brisora
