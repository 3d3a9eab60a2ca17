#pragma once
// The hair colour popup: a preview of one hair (its colourable layer tinted, its coloured layer
// over it), the colour editor, copy and paste of a colour, and apply, which dyes that hair.

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"

namespace brisora {

class RGBPasteButton;
class RGBProgress;

class CustomHairColorPopup : public platform::Behaviour<CustomHairColorPopup> {
 public:
  static constexpr int kBackHairBase = 130000;

  platform::Weak<RGBProgress> rgbProgress;              // scene
  platform::Weak<platform::ui::Image> colorableImage;   // scene
  platform::Weak<platform::ui::Image> coloredImage;     // scene
  platform::Weak<RGBPasteButton> rgbPasteButton;        // scene
  bool isFrontHair = true;

  void SetTargetHair(int itemCode, platform::Color color);
  void SetColor();
  void CopyColor();
  void PasteColor();
  void Apply();
  void Close() { gameObject()->SetActive(false); }

  void Start() override;
  void OnDestroy() override { editorChanged_ = {}; }

  static CustomHairColorPopup* Build(platform::GameObject* parent);

 private:
  platform::Subscription editorChanged_;
};

}  // namespace brisora
