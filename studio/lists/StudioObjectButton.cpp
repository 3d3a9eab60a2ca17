/*
 * Draws one catalogue entry and sends a tap on it to the matching target. SetIndex stores the kind
 * and index and redraws picture, mark and icon from them; OnClick reads the stored pair later, so
 * a button reused for another kind acts on what it was last given.
 */
#include "studio/lists/StudioObjectButton.h"

#include "studio/objects/StudioSpriteContainer.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

void StudioObjectButton::Awake() {
  if (platform::ui::Button* b = button.get()) tap_ = b->onClick.Subscribe(this, [this] { OnClick(); });
}

void StudioObjectButton::ShowIcon(platform::GameObject* icon) {
  // Null matches neither icon, so passing it hides both.
  for (platform::GameObject* each : {galaryIcon.get(), emptySpeechBubbleIcon.get()})
    if (each) each->SetActive(each == icon);
}

void StudioObjectButton::SetIndex(StudioObjectType type, int entry) {
  nowType = type;
  index = entry;
  StudioSpriteContainer* container = StudioSpriteContainer::Instance();
  platform::ui::Image* image = studioObjectImage.get();
  // Background pictures are fitted smaller and then enlarged by the transform: 150 / 2.5 = 60
  // units, scaled by 2.5, is 150 on screen again. The two uses of `scale` must therefore change
  // together.
  const float scale = type == StudioObjectType::BACKGROUND && entry != 0 ? kBackgroundScale : 1;
  if (image) {
    image->set_sprite(container ? container->GetSprite(type, entry) : nullptr);
    if (NativeSizeImage* fitter = nativeSizeImage.get()) {
      fitter->SetTargetSize(kImageSize / scale);
      fitter->SetNativeSize();
    }
  }
  if (platform::GameObject* mark = specialObjectIcon.get())
    mark->SetActive(type == StudioObjectType::STICKER && container && !container->IsSingleSticker(entry));
  const bool gallery = entry == 0 && (type == StudioObjectType::BACKGROUND || type == StudioObjectType::STICKER);
  const bool emptyBubble = entry == 0 && type == StudioObjectType::SPEECH_BUBBLE;
  ShowIcon(gallery ? galaryIcon.get() : emptyBubble ? emptySpeechBubbleIcon.get() : nullptr);
  if (image) {
    // The picture gives way to the gallery or empty-bubble icon, and must be switched on again
    // when the button is reused for an ordinary entry.
    image->gameObject()->SetActive(!gallery && !emptyBubble);
    image->transform().set_localScale({scale, scale, 1});
  }
}

void StudioObjectButton::OnClick() {
  switch (nowType) {
    case StudioObjectType::BACKGROUND:
      if (StudioBackground* bg = studioBackground.get()) bg->SetBackground(index);
      break;
    case StudioObjectType::STICKER:
      if (StudioObjectSpawner* s = stickerSpawner.get()) s->Spawn(index);
      break;
    case StudioObjectType::SPEECH_BUBBLE:
      if (StudioObjectSpawner* s = speechBubbleSpawner.get()) s->Spawn(index);
      break;
    case StudioObjectType::FRAME:
      if (StudioObjectSpawner* s = frameSpawner.get()) s->Spawn(index);
      break;
    default: break;
  }
}

}  // namespace brisora
