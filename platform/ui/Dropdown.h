#pragma once
// A choice among options: the caption shows the chosen one; a tap opens a list below it over
// the whole canvas (a tap outside closes it), and choosing an item sets value.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Weak.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace platform::ui {

struct DropdownOption {
  std::string text;
  std::shared_ptr<render::Sprite> image;
};

class Dropdown : public Behaviour<Dropdown, Selectable>, public IPointerClickHandler {
 public:
  Dropdown() = default;
  Dropdown(const Dropdown& o);

  std::vector<DropdownOption>& options() { return options_; }
  void AddOptions(const std::vector<std::string>& texts);
  void AddOptions(const std::vector<DropdownOption>& options);
  void ClearOptions();
  int value() const { return value_; }
  void set_value(int v) { Set(v, true); }
  void SetValueWithoutNotify(int v) { Set(v, false); }
  Label* captionText() const { return caption_.get(); }
  void set_captionText(Label* l);
  Image* captionImage() const { return captionImage_.get(); }
  void set_captionImage(Image* i);
  // Height of one row of the open list (canvas units; the dropdown's own height when 0).
  float itemHeight() const { return itemHeight_; }
  void set_itemHeight(float h) { itemHeight_ = h; }

  void Show();
  void Hide();
  bool IsExpanded() const { return static_cast<bool>(list_); }
  void RefreshShownValue();
  // The open list's items (empty when closed).
  std::vector<GameObject*> items() const;

  Event<int> onValueChanged;
  void OnPointerClick(PointerEventData& e) override;
  void OnDisable() override;
  void RemapReferences(const CloneMap& map) override;

 private:
  void Set(int v, bool notify);
  GameObject* MakeItem(GameObject* list, int index, float width, float height);

  std::vector<DropdownOption> options_;
  int value_ = 0;
  Weak<Label> caption_;
  Weak<Image> captionImage_;
  float itemHeight_ = 0;
  Weak<GameObject> list_, blocker_;
};

}  // namespace platform::ui
