/*
 * Runs the trash area from press to release: LateUpdate starts Arm, the pointer handlers keep
 * isEnter while armed, and Update decides on the release. Arm and Exit are delayed coroutines, so
 * the flags they will change must be put right when they are stopped.
 */
#include "studio/editing/StudioObjectTrashImage.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"

namespace brisora {

void StudioObjectTrashImage::ShowSprite(bool able) {
  if (platform::ui::Image* bg = trashBgImage.get()) bg->set_sprite(able ? ableSprite : disableSprite);
}

void StudioObjectTrashImage::OnPointerEnter(platform::ui::PointerEventData&) {
  if (!armed_) return;
  isEnter = true;
  ShowSprite(true);
}

void StudioObjectTrashImage::OnPointerExit(platform::ui::PointerEventData&) {
  if (!armed_ || isExitInvoke) return;
  isExitInvoke = true;
  StartCoroutine(Exit());
}

// isEnter holds until the delay ends, so a release 0.05 s after leaving still deletes the object.
platform::Routine StudioObjectTrashImage::Exit() {
  co_await platform::WaitForSeconds(kDelay);
  isEnter = false;
  isExitInvoke = false;
  ShowSprite(false);
}

platform::Routine StudioObjectTrashImage::Arm() {
  co_await platform::WaitForSeconds(kDelay);
  armed_ = true;
  if (platform::ui::Image* cast = castImage.get()) cast->set_raycastTarget(true);
  if (platform::ui::Image* bg = trashBgImage.get()) bg->gameObject()->SetActive(true);
  isEnter = false;
  isExitInvoke = false;
  ShowSprite(false);
}

void StudioObjectTrashImage::Disarm() {
  armed_ = false;
  if (platform::ui::Image* cast = castImage.get()) cast->set_raycastTarget(false);
  if (platform::ui::Image* bg = trashBgImage.get()) bg->gameObject()->SetActive(false);
  isEnter = false;
}

void StudioObjectTrashImage::Update() {
  if (!platform::input::Input::Of(app()).GetMouseButtonUp(0)) return;
  StudioObjectScaler* scaler = studioObjectScaler.get();
  if (isEnter && scaler && scaler->Target()) scaler->SetDisable();
  else StopAllCoroutines();
  // A stopped Exit can't clear this itself, and left true it would block every later exit.
  isExitInvoke = false;
  Disarm();
}

void StudioObjectTrashImage::LateUpdate() {
  if (!platform::input::Input::Of(app()).GetMouseButtonDown(0)) return;
  StudioObjectScaler* scaler = studioObjectScaler.get();
  StudioObjectUIMouse* mouse = studioObjectUIMouse.get();
  // Checked in LateUpdate, after the frame's Update calls, so a grab that the controller took up
  // in this frame already counts as a drag.
  if (scaler && scaler->Target() && mouse && mouse->IsDrag()) StartCoroutine(Arm());
}

}  // namespace brisora
