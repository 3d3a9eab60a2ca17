/*
 * Builds the button and switches it between two looks, the add icon and the giveaway picture, of
 * which one is visible at a time. A click opens the picker, and its answer comes back later
 * through a callback. No field records the choice, so the picture is its only trace.
 */
#include "world/activities/quiz/GiveawaySlot.h"

#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "world/activities/quiz/GiveawayPicker.h"
#include "world/activities/quiz/QuizTexts.h"
#include "world/activities/quiz/QuizUi.h"

namespace brisora {

using Box = UiKit::Box;

namespace {
constexpr float kSize = 140;
const platform::Color kGiveaway{0.98f, 0.82f, 0.35f};
}  // namespace

GiveawaySlot* GiveawaySlot::Build(const std::string& name, platform::GameObject* screen, platform::Vector2 pos,
                                  bool showsPick) {
  auto* button = QuizUi::Action(name, screen, Box::Pinned({0, 0}, {kSize, kSize}, pos), "+", {});
  platform::GameObject* go = button->gameObject();
  auto* slot = go->AddComponent<GiveawaySlot>();
  slot->showsPick = showsPick;
  // The button's own "+" label serves as the add icon; the search includes inactive children.
  slot->addGiveawayIconObj = go->GetComponentInChildren<platform::ui::Label>(true)->gameObject();
  slot->imgGiveaway = UiKit::Picture("imgGiveaway", go, Box::Fill({10, 10}), kGiveaway);
  button->onClick.Add(slot, [slot] { slot->OnClickedAddGiveaway(); });
  // Puts the new slot in its empty state, with the freshly built picture hidden.
  slot->Clear();
  return slot;
}

void GiveawaySlot::OnClickedAddGiveaway() {
  QuizTexts::Click();
  // Passing the slot as owner keeps the callback from running on a destroyed slot, since the
  // answer can come long after the click. showsPick is read when the answer arrives.
  GiveawayPicker::Of(app()).Open(this, [this](const std::optional<ItemInventory::InventoryInfo>& pick) {
    if (showsPick && pick) ShowPick(pick->texture);
  });
}

void GiveawaySlot::ShowPick(const std::shared_ptr<platform::render::Texture>& icon) {
  if (platform::ui::Image* picture = imgGiveaway.get()) {
    // A pick without an icon clears the sprite but still switches the picture on.
    picture->set_sprite(icon ? platform::render::Sprite::Create(icon) : nullptr);
    picture->gameObject()->SetActive(true);
  }
  if (platform::GameObject* add = addGiveawayIconObj.get()) add->SetActive(false);
}

void GiveawaySlot::Clear() {
  if (platform::ui::Image* picture = imgGiveaway.get()) picture->gameObject()->SetActive(false);
  if (platform::GameObject* add = addGiveawayIconObj.get()) add->SetActive(true);
}

}  // namespace brisora
