/*
 * Shows a captured picture under a fading white flash and passes taps on save and share to
 * S_Capture, which holds the picture. OpenPopUp puts the texture in place before the base class
 * opens the dialog. ClosePopUp starts the fade and shrink, and its completion step hides the
 * object and releases the picture. isClosed stops repeated close taps, while isNowOpen tells a
 * finishing fade whether the dialog has been opened again.
 */
#include "tower/building/capture/UI_PopUp_Capture.h"

#include <string>

#include "app/base/LanguageManager.h"
#include "platform/anim/Tweens.h"
#include "tower/core/dialogs/UI_PopUp_SimpleNotice.h"
#include "tower/core/widgets/TowerPopUpKit.h"

namespace brisora {

namespace {

using Kit = TowerPopUpKit;
namespace anim = platform::anim;

constexpr float kPictureHeight = 760;

void SetAlpha(platform::ui::Graphic* g, float a) {
  if (!g) return;
  platform::Color c = g->color();
  c.a = a;
  g->set_color(c);
}

}  // namespace

UI_PopUp_Capture* UI_PopUp_Capture::Build(platform::GameObject* popUps) {
  platform::GameObject* window = nullptr;
  auto* self = Kit::Make<UI_PopUp_Capture>(popUps, kId, {820, 1180}, "tower_capture", &window);
  // The shot is 760 * 0.85 = 646 wide, the same shape as the capture region, so the picture is not
  // stretched.
  platform::GameObject* shot = UiKit::Rect("captureImage", window, {{kPictureHeight * 0.85f, kPictureHeight}, {0, 20}});
  self->captureImage = shot->AddComponent<platform::ui::RawImage>();
  Kit::Bind(Kit::ActionButton("btnCaptureSave", window, {{300, 120}, {-170, -490}}, "tower_capture_save"), self,
            &UI_PopUp_Capture::ClickSave);
  Kit::Bind(Kit::ActionButton("btnCaptureShare", window, {{300, 120}, {170, -490}}, "tower_capture_share"), self,
            &UI_PopUp_Capture::ClickShare);
  // The window's close button goes through ClickClosePopUp, so that its once-only check applies.
  Kit::RebindClose(window, self, &UI_PopUp_Capture::ClickClosePopUp);
  // the camera's flash over the whole screen, taking no taps
  self->fadeImage = UiKit::Picture("captureFlash", self->gameObject(), UiKit::Box::Fill(), {1, 1, 1, 1});
  return self;
}

void UI_PopUp_Capture::Awake() {
  UI_PopUp::Awake();
  // Build sets fadeImage only after Make returns, so an Awake that runs inside Make finds it empty
  // and skips this.
  if (platform::ui::Image* flash = fadeImage.get()) {
    anim::KillTweens(flash);
    SetAlpha(flash, 1);
  }
}

void UI_PopUp_Capture::OpenPopUp(const SendData& sendData) {
  isClosed = false;
  Kit::Sfx(SFX::Capture);
  if (platform::ui::Image* flash = fadeImage.get()) {
    // A tween left from an earlier opening would go on changing the alpha and spoil the new flash.
    anim::KillTweens(flash);
    SetAlpha(flash, 1);
    anim::TweenFade(*flash, 0.0f, kFlashSeconds);
  }
  if (platform::ui::RawImage* image = captureImage.get()) {
    // The pointer form of any_cast gives null instead of throwing when the data is empty or of
    // another type; the image is then cleared rather than left with an old picture.
    const auto* picture = std::any_cast<std::shared_ptr<S_Capture::Texture>>(&sendData);
    image->set_texture(picture ? *picture : nullptr);
  }
  UI_PopUp::OpenPopUp(sendData);
}

void UI_PopUp_Capture::ClickClosePopUp() {
  if (isClosed) return;
  isClosed = true;
  Kit::Sfx(SFX::ButtonClick);
  ClosePopUp();
}

void UI_PopUp_Capture::ClosePopUp() {
  // Cleared before the fade starts, so that `done` can tell a reopened dialog from one still
  // closing.
  isNowOpen = false;
  const auto done = [self = platform::Weak<UI_PopUp_Capture>(this)] {
    UI_PopUp_Capture* p = self.get();
    if (!p || p->isNowOpen) return;  // opened again meanwhile
    SetAlpha(p->fadeImage.get(), 1);
    p->gameObject()->SetActive(false);
    // The image drops its texture before S_Capture destroys the picture, so nothing on screen
    // still refers to it.
    if (platform::ui::RawImage* image = p->captureImage.get()) image->set_texture(nullptr);
    if (S_Capture* capture = S_Capture::Instance()) capture->DestroyCaptureImage();
  };
  if (platform::ui::Image* back = popUpBackImage.get()) {
    anim::KillTweens(back);
    anim::TweenFade(*back, 0, kFadeSeconds).OnComplete(done);
  } else {
    // Without a back image there is no fade to wait for, so the cleanup runs at once.
    done();
  }
  if (platform::GameObject* window = popUpTrans.get()) {
    anim::KillTweens(&window->transform());
    // Lasts as long as the back image's fade, so both end together.
    anim::TweenScale(window->transform(), HiddenScale(), kFadeSeconds).SetEase(anim::Ease::InBack);
  }
}

void UI_PopUp_Capture::ClickSave() {
  S_Capture* capture = S_Capture::Instance();
  if (!capture || !capture->createdTexture) return;
  Kit::Sfx(SFX::ButtonClick);
  // The callback captures nothing of this dialog, so it may be closed before the save finishes.
  capture->SaveImage([](bool saved) {
    // the notice only once the file is written
    if (saved)
      Kit::Open(UI_PopUp_SimpleNotice::kId, SendData(LanguageManager::TranslateLanguage("tower_capture_saved")));
  });
}

void UI_PopUp_Capture::ClickShare() {
  S_Capture* capture = S_Capture::Instance();
  if (!capture || !capture->createdTexture) return;
  Kit::Sfx(SFX::ButtonClick);
  capture->ShareImage();
}

}  // namespace brisora
