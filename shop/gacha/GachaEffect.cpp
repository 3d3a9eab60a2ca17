/*
 * Shows one of four gacha boxes and passes moves and items on to it, adding the sound that fits.
 * SetBox has to come first: it picks the current box, and the other calls act on that one alone.
 * Without a current box nothing moves, but Idle and Open still play their sounds.
 */
#include "shop/gacha/GachaEffect.h"

#include <array>
#include <utility>

#include "app/sound/SoundManager.h"
#include "platform/core/GameObject.h"
#include "shop/gacha/GachaBoxAnimationObject.h"

namespace brisora {

namespace {

void Play(SoundName name) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(name, SoundType::EFFECT);
}

SoundName OpenSound(GachaBoxType type) {
  switch (type) {
    case GachaBoxType::RUBY:
    // GACHA shares the ruby sound, while YELLOW goes through the default.
    case GachaBoxType::GACHA:
      return SoundName::Lobby_RandomBox_Open_Ruby;
    case GachaBoxType::DIA:
      return SoundName::Lobby_RandomBox_Open_Dia;
    default:
      return SoundName::Lobby_RandomBox_Open_Yellow;
  }
}

}  // namespace

void GachaEffect::SetBox(GachaBoxType type) {
  currentBoxType = type;
  const std::array<std::pair<GachaBoxType, GachaBoxAnimationObject*>, 4> boxes = {{
      {GachaBoxType::YELLOW, yellowBox.get()},
      {GachaBoxType::RUBY, rubyBox.get()},
      {GachaBoxType::DIA, diaBox.get()},
      {GachaBoxType::GACHA, gachaBox.get()},
  }};
  // Cleared first, so that a type whose box is not set leaves no current box rather than the
  // previous one.
  current_ = nullptr;
  for (const auto& [boxType, box] : boxes) {
    if (!box) continue;
    if (boxType == type) current_ = box;
    if (platform::GameObject* shown = box->BoxObject()) shown->SetActive(boxType == type);
  }
}

void GachaEffect::Idle() {
  if (GachaBoxAnimationObject* box = current_.get()) box->SetTrigger("Idle");
  Play(SoundName::Lobby_RandomBox_Idle);
}

void GachaEffect::Open() {
  if (GachaBoxAnimationObject* box = current_.get()) box->SetTrigger("Open");
  Play(OpenSound(currentBoxType));
}

void GachaEffect::SetItem(const ItemData& item) {
  if (GachaBoxAnimationObject* box = current_.get()) box->SetItem(item);
}

void GachaEffect::SetItemIcon(std::shared_ptr<platform::render::Sprite> icon) {
  GachaBoxAnimationObject* box = current_.get();
  if (platform::ui::Image* image = box ? box->ItemIcon() : nullptr) image->set_sprite(std::move(icon));
}

// The copy constructor does not take over current_, so a clone needs its own SetBox call before
// its moves show.
void GachaEffect::RemapReferences(const platform::CloneMap& map) {
  yellowBox = map.Map(yellowBox.get());
  rubyBox = map.Map(rubyBox.get());
  diaBox = map.Map(diaBox.get());
  gachaBox = map.Map(gachaBox.get());
  current_ = map.Map(current_.get());
}

}  // namespace brisora
