#pragma once
// One slot of the slot list: its number and preview, and an info page that loads the slot into
// the editor, overwrites it with the current picture or empties it. An empty slot shows its
// number, no picture and a load button that cannot be pressed. The preview is decoded again only
// when its slot changed, on a worker thread; the picture shows in the frame after it is ready.

#include <cstdint>
#include <functional>
#include <future>
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Weak.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RawImage.h"
#include "studio/slots/StudioSlotAdd.h"
#include "studio/slots/StudioSlotDataContainer.h"

namespace brisora {

class StudioSlotPreview : public platform::Behaviour<StudioSlotPreview> {
 public:
  StudioSlotPreview() = default;
  StudioSlotPreview(const StudioSlotPreview&) = delete;

  platform::Weak<platform::ui::RawImage> previewRawImage;  // scene
  platform::Weak<platform::ui::Label> countText;           // scene
  platform::Weak<platform::GameObject> infoImage;          // scene
  platform::Weak<platform::ui::Button> loadButton;         // scene
  StudioSlotDataContainer* slots = nullptr;                // scene
  std::function<void(int)> loadSlot;                       // scene: into the editor, then the editing view
  std::function<void()> afterOverride;                     // scene: the automatic advertisement
  platform::Event<int> OnSlotSelectEvent;

  void SetPreviewData(int index, const StudioSlotData& slotData, StudioSlotAdd* studioSlotAdd);
  void OnClick();
  void LoadData();
  void OverrideData();
  void RemoveData();
  void CloseInfo();
  bool IsShowInfo() const { return isShowInfo_; }
  void Update() override;
  int Index() const { return index_; }

 private:
  void SetLoadable(bool loadable);

  int index_ = 0;
  bool isShowInfo_ = false;
  bool empty_ = true;
  uint32_t shownVersion_ = UINT32_MAX;
  std::future<std::shared_ptr<platform::render::Texture>> decoding_;
  platform::Weak<StudioSlotAdd> studioSlotAdd_;
};

}  // namespace brisora
