/*
 * Builds one emoticon cell and keeps it in step with the row it shows. Build wires the tap,
 * InitEmoticonItemPanel supplies the owner, and UpdateEmoticonItem stores the row and the lock
 * result that a later tap relies on; until both have run, a tap does nothing.
 */
#include "world/chat/EmoticonItemPanel.h"

#include "app/widgets/UiKit.h"
#include "platform/core/GameObject.h"
#include "platform/render/AtlasLibrary.h"
#include "world/chat/ChatLook.h"
#include "world/chat/EmoticonPanel.h"

namespace brisora {

using platform::GameObject;

EmoticonItemPanel* EmoticonItemPanel::Build(GameObject* grid, const std::string& name) {
  platform::ui::Button* button = UiKit::Button(name, grid, {{150, 150}, {}}, ChatLook::kCell);
  auto* cell = button->gameObject()->AddComponent<EmoticonItemPanel>();
  cell->imgEmoticon = UiKit::Picture("imgEmoticon", button->gameObject(), UiKit::Box::Fill({12, 12}),
                                     platform::Color::White());
  GameObject* heart = UiKit::Picture("hearPanel", button->gameObject(),
                                     UiKit::Box::Pinned({1, 1}, {44, 44}, {-24, -24}), ChatLook::kHeartLock)
                          ->gameObject();
  UiKit::TextLook look;
  look.size = 26;
  look.color = platform::Color::White();
  UiKit::Text("txtHeart", heart, UiKit::Box::Fill(), look, "♥");
  cell->hearPanel = heart;
  button->onClick.Add(cell, [cell] { cell->OnClickedPlayEmoticon(); });
  return cell;
}

void EmoticonItemPanel::InitEmoticonItemPanel(EmoticonPanel* p) {
  emoticonPanel = p;
  if (GameObject* h = hearPanel.get()) h->SetActive(false);
}

void EmoticonItemPanel::UpdateEmoticonItem(const EmoticonItemData& d, int selectedHearts) {
  emoticonItemData = d;
  if (platform::ui::Image* img = imgEmoticon.get())
    img->set_sprite(platform::render::AtlasLibrary::Of(app()).GetSprite("Emoticon", "thumbnail_" + d.AnimTrigger));
  // Means the row has a heart requirement, not that it is out of reach. With activeHeart 3, the
  // marker shows at 2 hearts and at 5, but only 5 makes the cell usable. The result is not
  // recomputed when hearts change; the cell must be filled again.
  const bool locked = d.activeHeart > 0;
  if (GameObject* h = hearPanel.get()) h->SetActive(locked);
  ableToUse = !locked || selectedHearts >= d.activeHeart;
}

void EmoticonItemPanel::OnClickedPlayEmoticon() {
  if (!ableToUse || !emoticonPanel) return;
  emoticonPanel->PlayEmoticon(emoticonItemData);
}

}  // namespace brisora
