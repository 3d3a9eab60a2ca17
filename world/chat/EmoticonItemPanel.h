#pragma once
// One cell of the emoticon grid: the thumbnail "thumbnail_<trigger>", a heart marker on locked
// rows, and whether the selected avatar's hearts reach the lock (decided when the cell is filled).
// A tap plays the emoticon when usable and does nothing otherwise.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "world/chat/EmoticonItemData.h"

namespace brisora {

class EmoticonPanel;

class EmoticonItemPanel : public platform::Behaviour<EmoticonItemPanel> {
 public:
  EmoticonItemData emoticonItemData;
  platform::Weak<platform::ui::Image> imgEmoticon;
  platform::Weak<platform::GameObject> hearPanel;
  EmoticonPanel* emoticonPanel = nullptr;  // the owning panel, which outlives its cells
  bool ableToUse = false;

  static EmoticonItemPanel* Build(platform::GameObject* grid, const std::string& name);

  void InitEmoticonItemPanel(EmoticonPanel* p);
  void UpdateEmoticonItem(const EmoticonItemData& d, int selectedHearts);
  void OnClickedPlayEmoticon();
};

}  // namespace brisora
