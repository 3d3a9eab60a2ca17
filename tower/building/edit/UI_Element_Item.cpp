/*
 * Draws one reusable furniture row and turns its taps into new pieces. SetLook and SetData only
 * store what to show, so they must come before UpdateData, which draws it and starts the routine
 * that fits the name. HideInCamera stops that routine and empties the row for its next use.
 */
#include "tower/building/edit/UI_Element_Item.h"

#include "platform/anim/TargetTweens.h"
#include "platform/anim/Tweens.h"
#include "platform/core/GameObject.h"
#include "tower/core/events/EventManager.h"

namespace brisora {

namespace anim = platform::anim;

namespace {

template <class G>
void SetAlpha(G* graphic, float alpha) {
  if (!graphic) return;
  // A fade still running would overwrite the alpha set here.
  anim::KillTweens(graphic);
  platform::Color c = graphic->color();
  c.a = alpha;
  graphic->set_color(c);
}

template <class G>
void FadeIn(G* graphic, float seconds) {
  if (!graphic) return;
  anim::KillTweens(graphic);
  anim::TweenFade(*graphic, 1, seconds);
}

// Where the UTF-8 character ending at `end` starts.
size_t CharStart(const std::string& s, size_t end) {
  if (end == 0) return 0;
  // Steps back over continuation bytes to the lead byte: for a one-byte letter followed by a
  // two-byte one, `end` 3 goes to 2, then to 1, so a cut does not split a character.
  --end;
  while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
  return end;
}

}  // namespace

void UI_Element_Item::SetLook(std::string name, platform::Color swatch) {
  name_ = std::move(name);
  swatch_ = swatch;
}

void UI_Element_Item::SetData(const C_ItemStaticInfo* data) {
  itemInfo = data;
  if (data) gameObject()->set_name(rowName + std::to_string(data->id));
  Bind();
}

void UI_Element_Item::SetData(const C_ItemStaticInfo* data, int itemCount) {
  addictionalData = itemCount;
  SetData(data);
}

void UI_Element_Item::Bind() {
  // a copied row does not keep the template's listeners
  if (auto* b = button.get(); b && !bound_) {
    // SetData runs again when a row is reused; the flag keeps one tap from making several pieces.
    bound_ = true;
    b->onClick.Add(this, [this] { ClickThumbnail(); });
  }
}

void UI_Element_Item::UpdateData(bool isAddictionalData) {
  if (isAddictionalData) Init(addictionalData);
  else Init();
  if (!itemInfo) return;
  if (auto* thumb = itemThumbnail.get()) {
    thumb->gameObject()->SetActive(true);
    FadeIn(thumb, 0.5f);
  }
  if (auto* label = itemNameText.get()) label->set_text(name_);
  // Two routines running at once would both write the label, the older one with the former kind's
  // name.
  overflow_.Stop();
  overflow_ = StartCoroutine(SetTextOverFlow());
}

void UI_Element_Item::Init() {
  if (!itemInfo) return;
  // Only the colour changes; the alpha belongs to the fades.
  if (auto* thumb = itemThumbnail.get()) thumb->set_color({swatch_.r, swatch_.g, swatch_.b, thumb->color().a});
  if (auto* back = itemBackImage.get())
    back->set_color(itemInfo->brandType == BrandType::Brand0 ? builderBrandBackColor : kWhite);
}

void UI_Element_Item::Init(int) {
  Init();
  if (auto* count = itemCountText.get()) count->set_text(std::to_string(addictionalData));
}

void UI_Element_Item::HideInCamera() {
  // With no kind, a tap or an UpdateData on the cleared row has no effect on what it shows.
  itemInfo = nullptr;
  overflow_.Stop();
  SetAlpha(itemThumbnail.get(), 0);
  SetAlpha(itemNameText.get(), 0);
}

platform::Routine UI_Element_Item::SetTextOverFlow() {
  co_await platform::NextFrame{};
  platform::ui::Label* label = itemNameText.get();
  if (!label) co_return;
  full_ = label->text();
  size_t cut = full_.size();
  // Each round cuts the full name, not the dotted text: "Chair" becomes "Chai...", then "Cha...".
  // At `cut` 0 the loop ends even if the dots alone are too wide.
  while (cut > 0 && label->preferredWidth() > maxTextWidth) {
    cut = CharStart(full_, cut);
    shortened_.assign(full_, 0, cut);
    shortened_ += "...";
    label->set_text(shortened_);
    co_await platform::NextFrame{};
  }
  FadeIn(label, 0.5f);
}

void UI_Element_Item::ClickThumbnail() {
  if (!itemInfo || !itemCreate) return;
  const int id = itemInfo->id;
  if (!itemCreate(id)) return;
  // Posted only after a piece was made, because an open furniture list takes one from its count on
  // this event.
  if (EventManager* bus = EventManager::Instance()) bus->PostNotification(EVENT_TYPE::CREATE_ITEM_IN_ROOM, this, id);
}

void UI_Element_Item::RemapReferences(const platform::CloneMap& map) {
  // Points a copied row at its own parts instead of the template's.
  itemThumbnail = map.Map(itemThumbnail.get());
  itemBackImage = map.Map(itemBackImage.get());
  itemNameText = map.Map(itemNameText.get());
  itemCountText = map.Map(itemCountText.get());
  button = map.Map(button.get());
}

}  // namespace brisora
