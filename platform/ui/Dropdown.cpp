/*
 * Keeps a list of options and a chosen index, mirrors the chosen option into a caption label and
 * image, and builds the open list on demand. A click runs Show, which creates a full-canvas
 * blocker and one button row per option under the root canvas; a row's click sets the value and
 * then calls Hide, which destroys both. The rows are a snapshot: options changed while the list is
 * open do not alter them.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/core/App.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

// The open list, the blocker and the listeners of onValueChanged are not copied, so a clone starts
// closed and with no subscribers.
Dropdown::Dropdown(const Dropdown& o)
    : Behaviour(o), options_(o.options_), value_(o.value_), caption_(o.caption_), captionImage_(o.captionImage_),
      itemHeight_(o.itemHeight_) {}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const auto& t : texts) options_.push_back({t, nullptr});
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<DropdownOption>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options_.clear();
  // The index goes back to 0 without onValueChanged, even if another option was chosen.
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::set_captionText(Label* l) {
  caption_.Reset(l);
  RefreshShownValue();
}

void Dropdown::set_captionImage(Image* i) {
  captionImage_.Reset(i);
  RefreshShownValue();
}

void Dropdown::Set(int v, bool notify) {
  // Out-of-range values are pulled in: with three options, 7 becomes 2 and -1 becomes 0. With no
  // options clamp would get an upper bound of -1, so 0 is used instead.
  v = options_.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options_.size()) - 1);
  if (v == value_) return;
  value_ = v;
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
  // options() hands out the vector itself, so it can shrink below value_; the caption is then
  // blanked rather than read past the end.
  const DropdownOption* o = value_ < static_cast<int>(options_.size()) ? &options_[value_] : nullptr;
  if (Label* l = caption_.get()) l->set_text(o ? o->text : std::string());
  if (Image* i = captionImage_.get()) {
    i->set_sprite(o ? o->image : nullptr);
    i->set_enabled(o && o->image);
  }
}

std::vector<GameObject*> Dropdown::items() const {
  std::vector<GameObject*> out;
  if (GameObject* list = list_.get())
    for (const auto& c : list->children()) out.push_back(c.get());
  return out;
}

GameObject* Dropdown::MakeItem(GameObject* list, int index, float width, float height) {
  auto* go = GameObject::Create("Item " + std::to_string(index) + ": " + options_[index].text, list);
  auto* rt = go->AddComponent<RectTransform>();
  rt->set_anchorMin({0, 1});
  rt->set_anchorMax({0, 1});
  rt->set_pivot({0, 1});
  rt->set_sizeDelta({width, height});
  // Rows hang from the list's top-left corner, where y grows upwards: at height 30, row 2 sits at
  // -60.
  rt->set_anchoredPosition({0, -height * index});
  auto* bg = go->AddComponent<Image>();
  bg->set_color(index == value_ ? Color(0.85f, 0.9f, 1.0f) : Color::White());
  auto* button = go->AddComponent<Button>();
  button->onClick.Add(this, [this, index] {
    set_value(index);
    Hide();
  });
  auto* label = GameObject::Create("Item Label", go)->AddComponent<Label>();
  label->rectTransform()->Stretch();
  label->rectTransform()->set_offsetMin({20, 0});
  label->set_text(options_[index].text);
  label->set_fontSize(std::max(18.0f, height * 0.45f));
  label->set_alignment(TextAnchor::MiddleLeft);
  label->set_color(Color::Black());
  label->set_raycastTarget(false);
  return go;
}

void Dropdown::Show() {
  if (IsExpanded() || !IsInteractable() || options_.empty()) return;
  Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
  if (!canvas) return;
  Canvas* root = canvas->rootCanvas();
  GameObject* rootGo = root->gameObject();
  RectTransform* self = gameObject()->GetOrAddComponent<RectTransform>();

  // A transparent full-canvas blocker closes the list on a tap outside it.
  auto* blocker = GameObject::Create("Blocker", rootGo);
  blocker->AddComponent<RectTransform>()->Stretch();
  blocker->AddComponent<Image>()->set_color(Color::Clear());
  blocker->AddComponent<Button>()->onClick.Add(this, [this] { Hide(); });
  blocker_.Reset(blocker);

  // The list hangs below the dropdown, in the root canvas's space.
  const Rect r = self->rect();
  const float h = itemHeight_ > 0 ? itemHeight_ : r.height;
  // The rect's x and y are its bottom-left corner, which goes through world space because the
  // list's parent is the root canvas and not this object.
  const Vector3 bottomLeft = self->transform().TransformPoint({r.x, r.y, 0});
  const Vector3 local = rootGo->transform().InverseTransformPoint(bottomLeft);
  auto* list = GameObject::Create("Dropdown List", rootGo);
  auto* lrt = list->AddComponent<RectTransform>();
  lrt->set_pivot({0, 1});
  lrt->set_sizeDelta({r.width, h * static_cast<float>(options_.size())});
  lrt->set_anchoredPosition({local.x, local.y});
  list->AddComponent<Image>()->set_color(Color(0.6f, 0.6f, 0.6f));
  for (int i = 0; i < static_cast<int>(options_.size()); ++i) MakeItem(list, i, r.width, h);
  list_.Reset(list);
}

void Dropdown::Hide() {
  if (GameObject* l = list_.get()) app().Destroy(l);
  if (GameObject* b = blocker_.get()) app().Destroy(b);
  list_.Reset();
  blocker_.Reset();
}

void Dropdown::OnPointerClick(PointerEventData&) { Show(); }

void Dropdown::OnDisable() {
  // The list lives under the root canvas, so disabling this object would not take it away by
  // itself.
  Hide();
  Selectable::OnDisable();
}

void Dropdown::RemapReferences(const CloneMap& map) {
  Selectable::RemapReferences(map);
  caption_.Reset(map.Map(caption_.get()));
  captionImage_.Reset(map.Map(captionImage_.get()));
}

}  // namespace platform::ui
