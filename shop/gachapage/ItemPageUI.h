#pragma once
// A paged list of item codes over a fixed row of icons: "page / pages", next and previous wrap
// around. A tap on an icon reports its item (the try-on preview).

#include <optional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"
#include "records/avatar/ItemData.h"

namespace brisora {

class GachaItemIcon;

class ItemPageUI : public platform::Behaviour<ItemPageUI> {
 public:
  ItemPageUI() = default;
  ItemPageUI(const ItemPageUI& o) : Behaviour(o), gachaItemIcons(o.gachaItemIcons), pageText(o.pageText) {}

  std::vector<platform::Weak<GachaItemIcon>> gachaItemIcons;  // scene
  platform::Weak<platform::ui::Label> pageText;               // scene
  platform::Event<const ItemData&> OnClickItemEvent;

  int nowPage = 1;
  int maxPage = 0;
  std::vector<int> itemDatas;

  void SetItemData(std::vector<int> data);
  void SetPageText();
  void SetPageImage();
  void OnNextPage();
  void OnPrePage();

  void Start() override;
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  int PerPage() const { return static_cast<int>(gachaItemIcons.size()); }
  platform::SubscriptionSet taps_;
};

}  // namespace brisora
