/*
 * Shows a bought piece and announces the purchase on the event bus. OpenPopUp reads the furniture
 * id, starts the flash, posts the event and colours the pictures before the base opens the dialog.
 * The isClicked flag, cleared by each valid opening, lets a single close through.
 */
#include "tower/building/store/UI_PopUp_GainFurniture.h"

#include "platform/anim/Tweens.h"
#include "platform/core/Log.h"
#include "tower/building/store/UI_StoreItemElement.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/events/EventManager.h"
#include "tower/core/widgets/TowerPopUpKit.h"

namespace brisora {

namespace {

using K = UiKit;
using Kit = TowerPopUpKit;
using platform::Color;

}  // namespace

UI_PopUp_GainFurniture* UI_PopUp_GainFurniture::Build(platform::GameObject* popUps) {
  platform::GameObject* window = nullptr;
  auto* self = Kit::Make<UI_PopUp_GainFurniture>(popUps, kId, {760, 820}, "tower_furniture_gain_title", &window);
  self->itemBackImage = K::Picture("itemBackImage", window, {{420, 420}, {0, 40}}, Color::White());
  self->itemThumbnail = K::Picture("itemThumbnail", window, {{260, 260}, {0, 40}}, Color::White());
  Kit::Bind(Kit::ActionButton("btnConfirm", window, {{360, 120}, {0, -300}}, "tower_ok"), self,
            &UI_PopUp_GainFurniture::ClosePopUp);
  // Made last and on the popup's root, so the flash lies over the whole window; it starts fully
  // transparent.
  self->fadeImage = K::Picture("fadeImage", self->gameObject(), K::Box::Fill(), {1, 1, 1, 0});
  return self;
}

void UI_PopUp_GainFurniture::OpenPopUp(const SendData& sendData) {
  // The pointer form of any_cast gives null for empty data or another type, so such an opening
  // posts no event and shows nothing.
  const int* id = std::any_cast<int>(&sendData);
  if (!id) {
    platform::Log::Error("GainFurniture: opened without a furniture id");
    return;
  }
  isClicked = false;
  if (platform::ui::Image* fade = fadeImage.get()) {
    fade->gameObject()->SetActive(true);
    fade->set_color(Color::White());
    // Ends a flash left from an earlier opening, which would otherwise fade the same image
    // alongside the new one.
    platform::anim::KillTweens(fade);
    platform::anim::TweenFade(*fade, 0, kFlashSeconds);
  }
  if (EventManager* bus = EventManager::Instance()) bus->PostNotification(EVENT_TYPE::BUY_FURNITURE, this, *id);
  const M_DataManager* data = M_DataManager::Instance();
  // An unknown id or a missing data manager leaves this null; the background is then white and the
  // popup still opens.
  const C_ItemStaticInfo* info = data ? data->catalog.Item(*id) : nullptr;
  if (platform::ui::Image* back = itemBackImage.get())
    back->set_color(info && info->brandType == BrandType::Brand0 ? builderBrandBackColor : Color::White());
  if (platform::ui::Image* thumb = itemThumbnail.get()) thumb->set_color(UI_StoreItemElement::ThumbnailColor(*id));
  UI_PopUp::OpenPopUp(sendData);
}

void UI_PopUp_GainFurniture::ClosePopUp() {
  if (isClicked) return;
  isClicked = true;
  UI_PopUp::ClosePopUp();
}

}  // namespace brisora
