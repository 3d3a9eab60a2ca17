#pragma once
// The emoticon grid opened from the chat panel: one cell per offered emoticon in list order, made
// once when the panel starts (hidden), and a close button back to typing.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "world/chat/EmoticonItemData.h"

namespace brisora {

class EmoticonItemPanel;
class EmoticonManager;

class EmoticonPanel : public platform::Behaviour<EmoticonPanel> {
 public:
  platform::Weak<platform::GameObject> gridTr;        // the cells go in here
  platform::Weak<EmoticonManager> emoticonManager;  // set in the scene
  std::vector<platform::Weak<EmoticonItemPanel>> _itemPanelList;

  void InitEmoticonPanel();
  void ActivePanel(bool _b) { gameObject()->SetActive(_b); }
  void PlayEmoticon(const EmoticonItemData& item);
  void OnClickedCloseEmoticonPanel();
};

}  // namespace brisora
