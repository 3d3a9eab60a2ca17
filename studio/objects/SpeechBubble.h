#pragma once
// A speech bubble: a catalogue bubble picture with an editable text. The bubble grows from its
// native size so that the text fits the sprite's inner rect (the picture less its nine-slice
// borders), and its text keeps reading left to right when the bubble is mirrored. A tap (a press
// without a drag) opens the text for typing; each change refits the bubble.

#include "studio/objects/StudioObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

namespace brisora {

class SpeechBubble : public platform::Behaviour<SpeechBubble, StudioObject>,
                     public platform::ui::IPointerClickHandler {
 public:
  SpeechBubble() = default;
  SpeechBubble(const SpeechBubble&) = delete;
  platform::Weak<platform::ui::Label> showText;          // scene
  platform::Weak<platform::ui::InputField> inputField;   // scene
  platform::Weak<platform::ui::Image> bubbleImage;       // scene

  int Index() const { return index_; }
  platform::ui::InputField* InputField() const { return inputField.get(); }
  platform::ui::Image* BubbleImage() const { return bubbleImage.get(); }

  void SetIndex(int index);
  void InitInputField();
  // Native size, grown by the larger of text width / inner width and text height / inner height
  // when the text is larger.
  void SetRectToText();
  // The text's x scale takes the bubble's sign.
  void TextFlip();

  void Flip() override;
  void SetData(const StudioObjectData& data) override;
  void OnPointerClick(platform::ui::PointerEventData& e) override;

 private:
  void Listen();
  void CopyText();
  platform::Routine FitNextFrame();

  int index_ = 0;
  bool listening_ = false;
  platform::SubscriptionSet field_;
};

}  // namespace brisora
