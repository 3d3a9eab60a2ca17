/*
 * Shows a text with growing dots from one endless routine; each start stops the previous routine,
 * so two never edit `str` together.
 */
#include "app/overlay/DataProcessingText.h"

namespace brisora {

void DataProcessingText::StartDataProcessing(std::string_view text) {
  str.assign(text);
  routine_.Stop();
  routine_ = StartCoroutine(Dots());
}

void DataProcessingText::DoneProcessingData() { routine_.Stop(); }

void DataProcessingText::Show() {
  if (auto* label = txtInfo.get()) label->set_text(str);
}

platform::Routine DataProcessingText::Dots() {
  const platform::WaitForSeconds wait(kStepSeconds);
  for (;;) {
    Show();
    co_await wait;
    for (int i = 0; i < 3; ++i) {
      str.push_back('.');
      Show();
      co_await wait;
    }
    // Back to the base text: "Wait..." has 7 characters and is cut to 4.
    str.resize(str.size() - 3);
  }
}

}  // namespace brisora
