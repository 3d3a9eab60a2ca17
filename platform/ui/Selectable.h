#pragma once
// Base of the interactive widgets: the interactable flag (also switched off by canvas groups),
// press/hover/selected state, and a colour-tint transition on the target graphic.

#include "platform/core/Component.h"
#include "platform/core/Weak.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/Graphic.h"

namespace platform::ui {

struct ColorBlock {
  Color normalColor = Color::White();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;
};

enum class SelectionTransition { None, ColorTint };

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  Selectable() = default;
  Selectable(const Selectable& o);

  bool interactable() const { return interactable_; }
  void set_interactable(bool i);
  // Enabled, active, interactable and not switched off by a canvas group.
  bool IsInteractable() const;
  // The graphic the transition tints (the Graphic on this object unless set).
  Graphic* targetGraphic() const;
  void set_targetGraphic(Graphic* g);
  const ColorBlock& colors() const { return colors_; }
  void set_colors(const ColorBlock& c);
  SelectionTransition transition() const { return transition_; }
  void set_transition(SelectionTransition t);
  bool isPressed() const { return pressed_; }
  bool isHovered() const { return hovered_; }
  void Select();

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnSelect() override;
  void OnDeselect() override;

  void OnEnable() override;
  void OnDisable() override;
  void RemapReferences(const CloneMap& map) override;

 protected:
  void UpdateVisual();

 private:
  bool interactable_ = true;
  ColorBlock colors_;
  SelectionTransition transition_ = SelectionTransition::ColorTint;
  Weak<Graphic> target_;
  bool targetSet_ = false;
  bool pressed_ = false, hovered_ = false, selected_ = false;
};

}  // namespace platform::ui
