/*
 * Keeps a bubble's picture and text in step. SetIndex chooses the picture and font and starts
 * listening to the input field; from then on each text change runs SetRectToText, which measures
 * the label and resizes the picture. Text set by code bypasses that notification, so it is copied
 * to the label explicitly, and SetData schedules its own fit.
 */
#include "studio/objects/SpeechBubble.h"

#include <algorithm>
#include <cmath>

#include "app/labels/TextFontTable.h"
#include "studio/objects/StudioSpriteContainer.h"
#include "studio/records/SpeechBubbleData.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

void SpeechBubble::Listen() {
  // SetIndex may run many times on one bubble; a second subscription would refit it twice per
  // change.
  if (listening_) return;
  listening_ = true;
  if (platform::ui::InputField* field = inputField.get())
    field_.Add(field->onValueChanged.Subscribe(this, [this](const std::string&) { SetRectToText(); }));
}

void SpeechBubble::SetIndex(int index) {
  Listen();
  index_ = index;
  StudioSpriteContainer* container = StudioSpriteContainer::Instance();
  auto sprite = container ? container->GetSprite(StudioObjectType::SPEECH_BUBBLE, index) : nullptr;
  platform::ui::Image* image = bubbleImage.get();
  if (!image) return;
  image->set_sprite(sprite);
  image->set_type(platform::ui::ImageType::Simple);
  image->SetNativeSize();
  if (sprite) image->rectTransform()->set_pivot(sprite->normalizedPivot());
  image->transform().set_localPosition({0, 0, 0});
  if (platform::ui::Label* label = showText.get()) {
    label->transform().set_localPosition({0, 0, 0});
    label->set_font(TextFontTable::GetFontAsset(FontType::SYSTEM_LANGUAGE));
    if (auto material = TextFontTable::GetMaterial(FontType::SYSTEM_LANGUAGE, TextMaterialType::Normal))
      label->set_fontSharedMaterial(std::move(material));
  }
  if (platform::ui::InputField* field = inputField.get()) field->transform().set_localPosition({0, 0, 0});
  // A separate touch rect takes the picture's size; when it is the picture's own rect there is
  // nothing to copy.
  if (platform::ui::RectTransform* touch = raycastedRectTransform.get())
    if (touch != image->rectTransform()) touch->set_sizeDelta(image->rectTransform()->sizeDelta());
}

void SpeechBubble::CopyText() {
  platform::ui::Label* label = showText.get();
  platform::ui::InputField* field = inputField.get();
  // No copy is made when the label is the field's own text component.
  if (label && field && field->textComponent() != label) label->set_text(field->text());
}

void SpeechBubble::InitInputField() {
  if (platform::ui::InputField* field = inputField.get()) {
    field->SetTextWithoutNotify("");
    platform::Vector3 s = field->transform().localScale();
    // Clears a mirrored x scale but keeps its size: -1.5 becomes 1.5.
    s.x = std::fabs(s.x);
    field->transform().set_localScale(s);
  }
  CopyText();
  if (platform::ui::Image* image = bubbleImage.get()) image->SetNativeSize();
}

void SpeechBubble::SetRectToText() {
  CopyText();
  platform::ui::Label* label = showText.get();
  platform::ui::Image* image = bubbleImage.get();
  if (!label || !image) return;
  // Starting from native size keeps the growth from compounding with each keystroke and lets the
  // bubble shrink when text is deleted.
  image->SetNativeSize();
  const auto& sprite = image->sprite();
  if (!sprite) return;
  const float tw = label->renderedWidth(), th = label->renderedHeight();
  const auto& b = sprite->border();
  const float iw = sprite->rect().width - b.left - b.right;
  const float ih = sprite->rect().height - b.bottom - b.top;
  // One factor scales both sides, keeping the proportions. A 200 x 100 sprite with borders of 20
  // has an inner rect of 160 x 60; text of 240 x 75 needs 1.5 and 1.25, so 1.5 is used. An axis
  // whose borders leave no inner space is ignored.
  float factor = 1;
  if (iw > 0 && tw > iw) factor = tw / iw;
  if (ih > 0 && th > ih) factor = std::max(factor, th / ih);
  if (factor > 1) {
    platform::ui::RectTransform* rt = image->rectTransform();
    rt->set_sizeDelta(rt->sizeDelta() * factor);
  }
}

void SpeechBubble::TextFlip() {
  platform::ui::Label* label = showText.get();
  if (!label) return;
  platform::Vector3 s = label->transform().localScale();
  const float magnitude = std::fabs(s.x);
  // The sign is set from the bubble rather than toggled, so repeated calls give the same result:
  // with a bubble at -1, a label at 0.8 goes to -0.8 and stays there.
  s.x = transform().localScale().x < 0 ? -magnitude : magnitude;
  label->transform().set_localScale(s);
}

void SpeechBubble::Flip() {
  // The base flip must come first, because TextFlip reads the resulting sign.
  StudioObject::Flip();
  TextFlip();
}

void SpeechBubble::SetData(const StudioObjectData& data) {
  StudioObject::SetData(data);
  SetIndex(data.index);
  const auto* bubble = dynamic_cast<const SpeechBubbleData*>(&data);
  if (!bubble) return;
  if (platform::ui::InputField* field = inputField.get()) field->SetTextWithoutNotify(bubble->bubbleText);
  CopyText();
  // The fit depends on the label's rendered size, so it waits a frame after the text is set. An
  // inactive bubble gets no fit here.
  if (gameObject()->activeInHierarchy()) StartCoroutine(FitNextFrame());
}

platform::Routine SpeechBubble::FitNextFrame() {
  co_await platform::NextFrame{};
  SetRectToText();
}

void SpeechBubble::OnPointerClick(platform::ui::PointerEventData&) {
  if (platform::ui::InputField* field = inputField.get()) field->ActivateInputField();
}

}  // namespace brisora
