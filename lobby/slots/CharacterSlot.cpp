/*
 * Shows one character's portrait in a button and marks it while selected. Build makes it inactive,
 * CharacterSlotList activates and initialises it, and from then on the mark follows the selection
 * event.
 */
#include "lobby/slots/CharacterSlot.h"

#include <string>

#include "app/sound/SoundManager.h"
#include "app/widgets/UiKit.h"
#include "avatar/items/CharacterSlots.h"
#include "lobby/player/PlayerSlots.h"
#include "online/player/User.h"

namespace brisora {

void CharacterSlot::Awake() {
  if (auto* button = GetComponent<platform::ui::Button>()) button->onClick.Add(this, [this] { OnClick(); });
}

// Later calls return at once, even with another portrait or index. A null portrait leaves the
// image as built.
void CharacterSlot::Init(std::shared_ptr<platform::render::Texture> portrait, int index) {
  if (isInit) return;
  isInit = true;
  slotIndex = index;
  if (auto* image = characterImage.get(); image && portrait) image->set_texture(std::move(portrait));
  CharacterSlots* slots = PlayerSlots::Get();
  if (!slots) return;
  selection_ = slots->OnChangeSelectSlot.Subscribe(this, [this](int selected) { SetSeletedImage(selected); });
  // The event reports later changes, so the current selection is applied by hand once.
  SetSeletedImage(slots->SelectSlot());
}

void CharacterSlot::SetSeletedImage(int selected) {
  if (platform::GameObject* frame = selectedImage.get()) frame->SetActive(selected == slotIndex);
}

// The mark is not touched here; it moves when OnChangeSelectSlot arrives.
void CharacterSlot::OnClick() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SoundName::Lobby_CharacterSweep, SoundType::EFFECT);
  if (CharacterSlots* slots = PlayerSlots::Get()) slots->SelectSlot(slotIndex);
}

CharacterSlot* CharacterSlot::Build(platform::GameObject* parent, int index, float side, platform::Vector2 pos) {
  using K = UiKit;
  platform::ui::Button* button =
      K::Button("slot" + std::to_string(index), parent, {{side, side}, pos}, UiPalette::kWindow);
  platform::GameObject* go = button->gameObject();
  auto* slot = go->AddComponent<CharacterSlot>();
  platform::GameObject* picture = K::Rect("characterImage", go, K::Box::Fill({4, 4}));
  slot->characterImage = picture->AddComponent<platform::ui::RawImage>();
  // Lets taps through to the button underneath.
  slot->characterImage->set_raycastTarget(false);
  // For side 92 the mark is 80 by 8 at y = -38, along the bottom edge.
  slot->selectedImage = K::Picture("selectedImage", go, {{side - 12, 8}, {0, -side / 2 + 8}}, UiPalette::kSelectMark)->gameObject();
  go->SetActive(false);
  return slot;
}

}  // namespace brisora
