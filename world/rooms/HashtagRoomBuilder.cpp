/*
 * Creates the interface of the hashtag worlds in code: one button on the given canvas and four
 * windows on the shared window canvas, all hidden at first. Managers for join choice, code entry,
 * making and searching become child objects of the hub, while the list and the form are components
 * of their own windows. Taps are bound straight to the methods of these components. The list's row
 * is only a template here, which HashtagPanel clones later.
 */
#include "world/rooms/HashtagRoomBuilder.h"

#include <string>

#include "app/base/LanguageManager.h"
#include "app/widgets/UiKit.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "world/rooms/CodeHashtagRoomManager.h"
#include "world/rooms/CodeInputFieldPanel.h"
#include "world/rooms/HashtagPanel.h"
#include "world/rooms/HashtagRoom.h"
#include "world/rooms/HashtagRoomJoinSelectManager.h"
#include "world/rooms/HashtagRoomManager.h"
#include "world/rooms/MakeHashtagRoomManager.h"
#include "world/rooms/MaskHashtagRoomPanel.h"
#include "world/rooms/RoomWindow.h"
#include "world/rooms/SearchHashtagRoomManager.h"

namespace brisora {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
using K = UiKit;
using P = UiPalette;

namespace {

constexpr Color kHeart{0.95f, 0.35f, 0.45f};
const K::TextLook kCaption{.size = 36, .color = P::kCaptionDark, .shrinkTo = 22};
const K::TextLook kBody{.size = 40, .color = P::kInk, .shrinkTo = 24};

// Gives the widgets finished text at build time, not the key.
std::string Tr(const char* key) { return LanguageManager::TranslateLanguage(key); }

// The manager's object goes under the hub's, so it is not switched off together with the window it
// drives.
template <class T>
T* Sub(HashtagRoomManager& hub, const char* name) {
  return GameObject::Create(name, hub.gameObject())->AddComponent<T>();
}

// A captioned button calling `click` on `owner`.
template <class T, class F>
platform::ui::Button* Action(const char* name, GameObject* parent, const K::Box& box, const std::string& text, T* owner,
                             F click, Color color = P::kButton) {
  auto* b = K::Button(name, parent, box, color, {.text = text, .look = kCaption});
  // `click` is a pointer to a member function without arguments, so it needs `owner` captured for
  // the call.
  b->onClick.Add(owner, [owner, click] { (owner->*click)(); });
  return b;
}

// Starts hidden; its contents can still be built under it while it is inactive.
GameObject* Window(const char* name, Vector2 size) {
  GameObject* window = K::Image(name, RoomWindow::WindowCanvas(), {size, {0, 0}}, P::kWindow)->gameObject();
  window->SetActive(false);
  return window;
}

}  // namespace

void HashtagRoomBuilder::Build(HashtagRoomManager& hub, GameObject* canvas, float top) {
  // Only this button goes on the caller's canvas. It follows `top` at a distance of 330: a top of
  // 960 puts it at y 630, with x at 410.
  Action("btnHashtagRoomList", canvas, {{220, 100}, {540 - 130, top - 330}}, Tr("word_channel"), &hub,
         &HashtagRoomManager::OnClickedHashtagRoomList);
  hub.hashtagPanel = BuildList(hub);
  BuildSelect(hub);
  BuildCode(hub);
  BuildForm(hub);
}

// The list window: title, close, make and search at the top, the rows below, the not-found area.
HashtagPanel* HashtagRoomBuilder::BuildList(HashtagRoomManager& hub) {
  GameObject* window = Window("hashtagPanel", {960, 1200});
  auto* panel = window->AddComponent<HashtagPanel>();
  panel->rectTr = window;
  K::Text("txtHashtagListTitle", window, {{600, 80}, {0, 530}}, kBody, Tr("word_channel"));
  // Close goes to the hub, while make, search and return go to the panel.
  Action("btnCloseHashtagRoomList", window, {{100, 100}, {400, 530}}, "X", &hub,
         &HashtagRoomManager::OnClickedCloseHashtagRoomList);
  Action("btnMakeRoom", window, {{260, 90}, {-300, 420}}, Tr("word_make_world"), panel, &HashtagPanel::OnClickedMakeRoom);
  K::Image("inputSearchBg", window, {{400, 90}, {60, 420}}, P::kInputField);
  panel->inputSearch = K::Input("inputSearch", window, {{400, 90}, {60, 420}}, kBody, {16, 4});
  Action("btnSearch", window, {{150, 90}, {360, 420}}, Tr("word_search"), panel, &HashtagPanel::OnClickedSearchBtn);
  // Has the same box as failToSearchPanel below, because ShowList shows one of the two at a time.
  GameObject* list = K::Rect("hashtagListPanel", window, {{900, 900}, {0, -110}});
  panel->hashtagListPanel = list;
  GameObject* rows = K::Rect("parentTr", list, K::Box::Fill());
  auto* layout = rows->AddComponent<platform::ui::VerticalLayoutGroup>();
  layout->set_spacing(16);
  // MakeRow puts its copies here, where the layout spaces them 16 units apart.
  panel->parentTr = rows;
  GameObject* fail = K::Rect("failToSearchPanel", window, {{900, 900}, {0, -110}});
  K::Text("txtFailToSearch", fail, {{800, 100}, {0, 100}}, kBody, Tr("word_search"));
  Action("btnReturn", fail, {{260, 90}, {0, -50}}, Tr("word_go_back"), panel, &HashtagPanel::OnClickedReturn);
  fail->SetActive(false);
  BuildRowTemplate(*panel, window);
  return panel;
}

// The template hangs under the window, not under the row parent, so the layout holds only copies.
// It must exist before InitHashtagPanel runs, since MakeRow gives no row without it.
void HashtagRoomBuilder::BuildRowTemplate(HashtagPanel& panel, GameObject* window) {
  GameObject* go = K::Image("hashtagRoom", window, {{880, 140}}, P::kPanelMist)->gameObject();
  auto* row = go->AddComponent<HashtagRoom>();
  row->imgHashtag = K::Picture("imgHashtag", go, {{100, 100}, {-370, 0}}, P::kBrand);
  row->txtHashtag = K::Text("txtHashtag", go, {{300, 80}, {-150, 0}}, {.size = 40, .color = P::kInk,
                                                                         .align = platform::ui::TextAnchor::MiddleLeft, .shrinkTo = 24});
  GameObject* heart = K::Picture("heartPanel", go, {{150, 80}, {90, 0}}, kHeart)->gameObject();
  row->heartPanel = heart;
  row->textHeartCount = K::Text("textHeartCount", heart, K::Box::Fill(), {.size = 34, .color = P::kCaptionLight});
  // Neither button gets a listener here: MakeRow adds them on each copy, so that a tap reaches the
  // copy's row.
  row->btnCode = K::Button("btnCode", go, {{130, 90}, {250, 0}}, P::kButton, {.text = Tr("word_code"), .look = kCaption});
  row->btnJoin = K::Button("btnJoin", go, {{130, 90}, {380, 0}}, P::kButton, {.text = Tr("word_join"), .look = kCaption});
  panel.hashtagRoom = row;
  go->SetActive(false);
}

void HashtagRoomBuilder::BuildSelect(HashtagRoomManager& hub) {
  auto* select = Sub<HashtagRoomJoinSelectManager>(hub, "HashtagRoomJoinSelectManager");
  GameObject* window = Window("joinSelectPanel", {760, 480});
  // The manager sits under the hub and reaches the window and its label through these references;
  // the three taps below go to the manager.
  select->joinSelectPanel = window;
  select->txtHashtag = K::Text("txtHashtag", window, {{600, 90}, {0, 150}}, kBody);
  Action("btnQuickJoin", window, {{300, 120}, {-170, -40}}, Tr("word_quick_join"), select,
         &HashtagRoomJoinSelectManager::OnClickedQuick);
  Action("btnCodeJoin", window, {{300, 120}, {170, -40}}, Tr("word_code_join"), select,
         &HashtagRoomJoinSelectManager::OnClickedCode);
  Action("btnCloseJoinSelect", window, {{90, 90}, {320, 190}}, "X", select, &HashtagRoomJoinSelectManager::OnClickedClose);
}

// Four digit boxes over one tap area, the hidden field that takes the keyboard, done and close.
void HashtagRoomBuilder::BuildCode(HashtagRoomManager& hub) {
  auto* code = Sub<CodeHashtagRoomManager>(hub, "CodeHashtagRoomManager");
  GameObject* window = Window("codePanel", {760, 560});
  code->panelRectTr = window;
  GameObject* boxes = K::Rect("codeInputFieldPanel", window, {{640, 170}, {0, 60}});
  auto* field = boxes->AddComponent<CodeInputFieldPanel>();
  code->codeInputFieldPanel = field;
  // A 1 by 1 field 400 units below the centre of a window 560 high, so past its lower edge at 280:
  // it only takes the keyboard, and the boxes show what was typed.
  field->codeInputField = K::Input("codeInputField", window, {{1, 1}, {0, -400}}, kBody);
  // One button fills the whole area instead of one per box, as typing starts at the first box
  // anyway.
  Action("btnCodeBoxes", boxes, K::Box::Fill(), "", field, &CodeInputFieldPanel::OnClickedStartCodeInput, P::kPanelMist);
  field->codeInputField->onValueChanged.Add(field, [field](const std::string& t) { field->OnChangeValue(t); });
  for (int i = 0; i < kCodeBoxes; ++i) {
    // Steps of 160 with boxes 130 wide leave gaps of 30: x is -240, -80, 80 and 240 for i from 0
    // to 3.
    const float x = -240.0f + 160.0f * static_cast<float>(i);
    K::Picture("codeBox" + std::to_string(i), boxes, {{130, 150}, {x, 0}}, P::kInputField);
    // Added left to right, the order in which OnChangeValue fills them and CodeText joins them.
    field->codeInputText.emplace_back(
        K::Text("codeInputText" + std::to_string(i), boxes, {{130, 150}, {x, 0}}, {.size = 72, .color = P::kInk}, "0"));
  }
  Action("btnCompleteCode", window, {{300, 110}, {0, -170}}, Tr("word_ok"), code, &CodeHashtagRoomManager::OnClickedCompleteCode);
  Action("btnCloseCode", window, {{90, 90}, {320, 230}}, "X", code, &CodeHashtagRoomManager::OnClickedCloseCodeHashtagRoomPane);
}

void HashtagRoomBuilder::BuildForm(HashtagRoomManager& hub) {
  auto* make = Sub<MakeHashtagRoomManager>(hub, "MakeHashtagRoomManager");
  // The search manager gets no window here; the word to search comes from the list window's field.
  Sub<SearchHashtagRoomManager>(hub, "SearchHashtagRoomManager");
  GameObject* window = Window("makeHashtagRoomPanel", {760, 520});
  auto* form = window->AddComponent<MaskHashtagRoomPanel>();
  form->panelRectTr = window;
  // The manager reaches the form through this reference, while the done and close taps go to the
  // form itself.
  make->makeHashtagRoomPanel = form;
  K::Text("txtMakeRoomTitle", window, {{600, 80}, {0, 180}}, kBody, Tr("word_make_world"));
  K::Image("txtHashtagBg", window, {{600, 100}, {0, 40}}, P::kInputField);
  form->txt_hashtag = K::Input("txt_hashtag", window, {{600, 100}, {0, 40}}, kBody, {16, 4});
  Action("btnDoneMakeRoom", window, {{300, 110}, {0, -150}}, Tr("word_ok"), form, &MaskHashtagRoomPanel::OnClickedDoneMakeRoom);
  Action("btnCloseMakeRoom", window, {{90, 90}, {320, 210}}, "X", form,
         &MaskHashtagRoomPanel::OnClickedCloseMakeHashtagRoomPanel);
}

}  // namespace brisora
