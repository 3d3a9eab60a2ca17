#pragma once
// A row of item icons with its frame: shows items one per icon (the rest hidden) and pops in, the
// frame widening and the shown icons growing one after another.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"
#include "records/avatar/ItemData.h"

namespace brisora {

class GachaItemIcon;

class GachaItemIconList : public platform::Behaviour<GachaItemIconList> {
 public:
  static constexpr float kTitleGrow = 0.6f, kBackGrow = 0.7f;
  static constexpr float kIconsDelay = 0.2f, kIconGrow = 0.1f, kIconGap = 0.06f;

  GachaItemIconList() = default;
  GachaItemIconList(const GachaItemIconList& o) : Behaviour(o), icons(o.icons), titleImage(o.titleImage), backImage(o.backImage) {}

  std::vector<platform::Weak<GachaItemIcon>> icons;  // scene
  platform::Weak<platform::ui::Image> titleImage, backImage;  // scene: the row's frame

  void SetIconImage(const std::vector<ItemData>& itemDatas);

  void RemapReferences(const platform::CloneMap& map) override;

 private:
  static void GrowWidth(platform::ui::Image* image, float duration);
};

}  // namespace brisora
