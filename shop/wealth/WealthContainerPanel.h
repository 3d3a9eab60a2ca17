#pragma once
// The canvas of a scene's counters: registers itself with the manager when it starts and puts its
// sorting order back at the end of every effect (popups raise it above themselves meanwhile).

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Canvas.h"

namespace brisora {

class WealthContainerPanel : public platform::Behaviour<WealthContainerPanel> {
 public:
  platform::Weak<platform::ui::Canvas> canvas;  // scene
  int initOrder = 0;

  void Start() override;
  void SetCanvaseOrder(int order);

  void RemapReferences(const platform::CloneMap& map) override { canvas = map.Map(canvas.get()); }
};

}  // namespace brisora
