/*
 * Builds four popups in code: the player info window, the heart advertisement, the chat user popup
 * and the item picker. The method for each makes a canvas, hangs pictures, texts and buttons under
 * it, adds the panel component and stores the result in the manager it was given. Button presses
 * are connected here. The advertisement and the picker are left showing, so InitHeartAdMgr and
 * InitInventoryMgr have to run after their build; the chat popup's manager is started right here.
 */
#include "world/social/SocialBuilder.h"

#include <string>
#include <utility>

#include "app/base/LanguageManager.h"
#include "app/widgets/UiKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "world/social/CharacterInfoManager.h"
#include "world/social/CharacterInfoPanel.h"
#include "world/social/CharacterItemButton.h"
#include "world/social/ChatUserProfileManager.h"
#include "world/social/ChatUserProfilePanel.h"
#include "world/social/HeartAdManager.h"
#include "world/social/HeartAdPanel.h"
#include "world/social/HeartBurst.h"
#include "world/social/InventoryManager.h"
#include "world/social/InventoryPanel.h"
#include "world/social/ItemCategoryBtn.h"

namespace brisora {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
using K = UiKit;
using P = UiPalette;

namespace {

constexpr Color kHeart{1, 0.35f, 0.5f};
// kBurstHearts matches HeartAdPanel::kRewardHearts: a burst flies no more hearts than the set
// holds, so a larger reward needs a larger set to show in full. Twelve cells make three rows of
// four.
constexpr int kBurstHearts = 5, kPickerCells = 12;

std::string Tr(const char* key) { return LanguageManager::TranslateLanguage(key); }

const K::TextLook kButtonLook{.size = 32, .color = P::kCaptionDark, .shrinkTo = 20};
const K::TextLook kBodyLook{.size = 34, .color = P::kInkBody, .shrinkTo = 22};
constexpr float kHeartsRowSpacing = 16;

// Makes a captioned button and connects its press. In the calls below, owner is the same component
// that fn captures, so keep the two together when adding a button.
template <class Fn>
platform::ui::Button* Button(const char* name, GameObject* parent, const K::Box& box, Color color, const char* key,
                             platform::Component* owner, Fn fn) {
  auto* b = K::Button(name, parent, box, color, {.text = Tr(key), .look = kButtonLook});
  b->onClick.Add(owner, std::move(fn));
  return b;
}

platform::ui::RawImage* Raw(const char* name, GameObject* parent, const K::Box& box) {
  GameObject* go = K::Rect(name, parent, box);
  return go->AddComponent<platform::ui::RawImage>();
}

}  // namespace

void SocialBuilder::BuildCharacterInfo(CharacterInfoManager& m) {
  GameObject* canvas = K::Canvas("characterInfoCanvas", nullptr, kInfoOrder);
  K::Panel("characterInfoDim", canvas, P::kDim);
  GameObject* panel = K::Picture("characterInfoPanel", canvas, {{900, 1300}}, P::kWindow)->gameObject();
  auto* p = panel->AddComponent<CharacterInfoPanel>();
  p->panelRectTr = panel;
  p->imgCharacter = Raw("imgCharacter", panel, {{360, 560}, {-220, 260}});
  BuildInfoTexts(panel, *p);
  BuildInfoPhoto(panel, *p);
  BuildInfoButtons(panel, *p);
  m.characterInfoCanvas = canvas;
  m.characterInfoPanel = p;
}

void SocialBuilder::BuildInfoTexts(GameObject* panel, CharacterInfoPanel& p) {
  // The right column, 460 wide around x 200, runs from -30 to 430, clear of the avatar picture
  // that ends at -40. Its rows are 80 apart: 500, 420 and the hearts row at 340.
  p.userNickText = K::Text("userNickText", panel, {{460, 70}, {200, 500}}, kBodyLook);
  p.charNickText = K::Text("charNickText", panel, {{460, 70}, {200, 420}}, kBodyLook);
  BuildHeartsRow(panel, p);
  p.txtProfile = K::Text("txtProfile", panel, {{800, 220}, {0, -140}}, kBodyLook);
}

// The heart and the number side by side, the row as wide as they are and centred where it stands.
void SocialBuilder::BuildHeartsRow(GameObject* panel, CharacterInfoPanel& p) {
  GameObject* hearts = K::Rect("heartLayoutGroup", panel, {{460, 70}, {200, 340}});
  auto* layout = hearts->AddComponent<platform::ui::HorizontalLayoutGroup>();
  layout->set_spacing(kHeartsRowSpacing);
  layout->set_childAlignment(platform::ui::TextAnchor::MiddleCenter);
  // The group sizes the children by what they prefer and does not stretch them, so heart and
  // number stay together instead of spreading over the row.
  layout->set_childControlWidth(true);
  layout->set_childControlHeight(true);
  layout->set_childForceExpandWidth(false);
  layout->set_childForceExpandHeight(false);
  hearts->AddComponent<platform::ui::ContentSizeFitter>()->set_horizontalFit(platform::ui::FitMode::PreferredSize);
  p.heartLayoutGroup = layout;
  auto* heartImage = K::Picture("heartImage", hearts, {{60, 60}}, kHeart);
  // Since the group controls sizes, the picture has to state its 60 by 60 as preferred; the box
  // size alone would not hold.
  auto* size = heartImage->gameObject()->AddComponent<platform::ui::LayoutElement>();
  size->set_preferredWidth(60);
  size->set_preferredHeight(60);
  p.heartImageRectTr = heartImage->gameObject()->GetComponent<platform::ui::RectTransform>();
  p.userHeartText = K::Text("userHeartText", hearts, {{300, 70}}, kBodyLook);
  p.heartForAnim = K::Picture("heartForAnim", hearts, {{60, 60}}, kHeart)->gameObject();
  // Kept out of the layout, so this second heart neither widens the row nor is put back in place
  // by the group when it is moved.
  p.heartForAnim->AddComponent<platform::ui::LayoutElement>()->set_ignoreLayout(true);
}

void SocialBuilder::BuildInfoPhoto(GameObject* panel, CharacterInfoPanel& p) {
  // Frame, loading text and block picture share one 240 square and cover each other, so what is
  // seen depends on which of them are active.
  GameObject* area = K::Rect("photoArea", panel, {{240, 240}, {200, 140}});
  p.profileImagePanel = K::Picture("profileImagePanel", area, {{240, 240}}, P::kPanelMist)->gameObject();
  // A child of the frame, so it hides with it; 230 inside 240 leaves a border of 5 on each side.
  p.profileImage = Raw("profileImage", p.profileImagePanel.get(), {{230, 230}});
  p.loadingProfileImagePanel = K::Text("loadingProfileImagePanel", area, {{240, 240}}, kBodyLook, "...")->gameObject();
  p.blockProfileImagePanel = K::Picture("blockProfileImagePanel", area, {{240, 240}}, P::kButtonMuted)->gameObject();
}

void SocialBuilder::BuildInfoButtons(GameObject* panel, CharacterInfoPanel& p) {
  const float y = -480;
  // p refers to the component itself, so handlers that capture it by reference stay valid after
  // this method returns, for as long as the component lives.
  p.heartBtnObj = Button("heartBtnObj", panel, {{190, 110}, {-315, y}}, kHeart, "word_heart", &p,
                         [&p] { p.OnClickHeartBtn(); })->gameObject();
  p.addFriendlistBtn = Button("addFriendlistBtn", panel, {{190, 110}, {-105, y}}, P::kButtonGames,
                              "word_add_friend", &p, [&p] { p.OnClickedAddFriend(); })->gameObject();
  p.addBlacklistBtn = Button("addBlacklistBtn", panel, {{190, 110}, {105, y}}, P::kButtonNo, "word_block", &p,
                             [&p] { p.OnClickedAddBlackList(); })->gameObject();
  // Stands exactly where addBlacklistBtn does, so the two are alternatives and should not be
  // active together.
  p.removeBlacklistBtn = Button("removeBlacklistBtn", panel, {{190, 110}, {105, y}}, P::kButtonNo, "word_unblock",
                                &p, [&p] { p.OnClickedRemoveBlackList(); })->gameObject();
  // 260 wide around 0, it reaches from -130 to 130 and overlaps the friend and block buttons, so
  // it cannot share the row with them.
  p.okBtn = Button("okBtn", panel, {{260, 110}, {0, y}}, P::kButtonConfirm, "word_ok", &p,
                   [&p] { p.OnClickedCloseChracterInfo(); })->gameObject();
  // Top right corner: 395 + 45 = 440 and 595 + 45 = 640, each 10 inside the panel's edges at 450
  // and 650.
  Button("btnCloseCharacterInfo", panel, {{90, 90}, {395, 595}}, P::kButtonClose, "word_close", &p,
         [&p] { p.OnClickedCloseChracterInfo(); });
}

void SocialBuilder::BuildHeartAd(HeartAdManager& m) {
  GameObject* canvas = K::Canvas("heartAdCanvas", nullptr, kAdOrder);
  GameObject* holder = K::Rect("heartAdPanel", canvas, K::Box::Fill());
  // The component sits on the holder and only the window below it is switched, so the panel stays
  // active while its window is hidden.
  auto* p = holder->AddComponent<HeartAdPanel>();
  GameObject* window = K::Rect("heartAdWindow", holder, K::Box::Fill());
  K::Panel("heartAdDim", window, P::kDim);
  GameObject* box = K::Picture("heartAdBox", window, {{800, 640}}, P::kWindow)->gameObject();
  K::Text("txtHeartAd", box, {{700, 200}, {0, 150}}, kBodyLook, Tr("popup_heart_ad_contents"));
  auto* heart = K::Picture("heartImageTr", box, {{120, 120}, {0, 0}}, kHeart);
  // The burst starts from this anchored position although the flyers have another parent. That
  // fits because the box is centred in a full-size window and the burst layer is full-size too; a
  // moved box would need its offset added.
  p->heartImageTr = heart->gameObject()->GetComponent<platform::ui::RectTransform>();
  Button("btnPlayRewardAd", box, {{360, 120}, {0, -200}}, P::kButtonConfirm, "word_watch_ad", p,
         [p] { p->OnClickedPlayRewardAd(); });
  Button("btnCloseHeartAd", box, {{90, 90}, {345, 265}}, P::kButtonClose, "word_close", p, [p] { p->OnClickedClose(); });
  p->rectTr = window;
  BuildHeartBurst(canvas, *p);
  m.heartAdPanel = p;
}

// The flying hearts sit beside the window, so that they fly on after it closes.
void SocialBuilder::BuildHeartBurst(GameObject* canvas, HeartAdPanel& p) {
  GameObject* layer = K::Rect("heartBurst", canvas, K::Box::Fill());
  auto* burst = layer->AddComponent<HeartBurst>();
  burst->counter = {-380, 860};
  for (int i = 0; i < kBurstHearts; ++i) {
    auto* image = K::Picture("flyingHeart" + std::to_string(i), layer, {{70, 70}}, kHeart);
    image->gameObject()->SetActive(false);
    burst->hearts.push_back({.rect = image->gameObject()->GetComponent<platform::ui::RectTransform>()});
  }
  p.burst = burst;
}

void SocialBuilder::BuildChatUserProfile(ChatUserProfileManager& m) {
  GameObject* canvas = K::Canvas("chatUserProfileCanvas", nullptr, kChatPopupOrder);
  GameObject* holder = K::Rect("chatUserProfilePanel", canvas, K::Box::Fill());
  auto* p = holder->AddComponent<ChatUserProfilePanel>();
  // The background is itself a button, so a press beside the four actions closes the popup.
  auto* bg = K::Button("chatUserProfilePanelBgTr", holder, {{560, 300}}, P::kWindow);
  bg->onClick.Add(p, [p] { p->OnPointerDown(); });
  p->chatUserProfilePanelBgTr = bg->gameObject();
  GameObject* b = bg->gameObject();
  p->txtNick = K::Text("txtChatUserNick", b, {{520, 70}, {0, 100}}, kBodyLook);
  Button("btnChatProfile", b, {{125, 125}, {-201, -40}}, P::kButton, "word_profile", p, [p] { p->OnClickedCheckProfile(); });
  p->whisperBtnObj = Button("btnChatWhisper", b, {{125, 125}, {-67, -40}}, P::kButton, "word_whisper", p,
                            [p] { p->OnClickedWhisper(); })->gameObject();
  p->heartBtnObj = Button("btnChatHeart", b, {{125, 125}, {67, -40}}, kHeart, "word_heart", p,
                          [p] { p->OnClickedHeart(); })->gameObject();
  p->benBtnObj = Button("btnChatBen", b, {{125, 125}, {201, -40}}, P::kButtonNo, "word_block", p,
                        [p] { p->OnClickedBen(); })->gameObject();
  m.chatUserProfilePanel = p;
  m.InitChatUserProfileMgr();
}

void SocialBuilder::BuildInventory(InventoryManager& m) {
  GameObject* canvas = K::Canvas("inventoryCanvas", nullptr, kPickerOrder);
  // The manager switches this root, so the dimming, the window and the panel component go on and
  // off together.
  GameObject* root = K::Rect("inventoryObj", canvas, K::Box::Fill());
  K::Panel("inventoryDim", root, P::kDim);
  GameObject* window = K::Picture("inventoryPanel", root, {{960, 1300}}, P::kWindow)->gameObject();
  auto* p = window->AddComponent<InventoryPanel>();
  p->imgItemThumbnail = K::Picture("imgItemThumbnail", window, {{160, 160}, {0, 520}}, P::kCell)->gameObject();
  // Tabs and cells get their link to the panel later, when InitInventoryPanel walks the lists
  // filled here; until then a tab press does nothing.
  BuildPickerTabs(window, *p);
  BuildPickerCells(window, *p);
  Button("btnCompleteItem", window, {{300, 110}, {-170, -560}}, P::kButtonConfirm, "word_ok", p, [p] { p->OnClickedComplete(); });
  Button("btnCloseInventory", window, {{300, 110}, {170, -560}}, P::kButtonNo, "word_close", p, [p] { p->OnClickedClose(); });
  m.inventoryObj = root;
  m.inventoryPanel = p;
}

void SocialBuilder::BuildPickerTabs(GameObject* window, InventoryPanel& p) {
  const std::pair<CharacterPartType, const char*> tabs[] = {{CharacterPartType::SKIN, "word_part_skin"},
                                                            {CharacterPartType::HAIR_FRONT, "word_part_hair_front"},
                                                            {CharacterPartType::HAIR_BACK, "word_part_hair_back"},
                                                            {CharacterPartType::EYE, "word_part_eye"}};
  // Centres at -330, -110, 110 and 330 leave gaps of 20 between the 200 wide tabs; a fifth at 550
  // would lie outside the window, which ends at 480.
  float x = -330;
  for (auto [type, key] : tabs) {
    const std::string name = "itemCategoryBtn" + std::to_string(static_cast<int>(type));
    auto* b = K::Button(name, window, {{200, 90}, {x, 400}}, P::kTab, {.text = Tr(key), .look = kButtonLook});
    auto* tab = b->gameObject()->AddComponent<ItemCategoryBtn>();
    tab->characterPartType = type;
    b->onClick.Add(tab, [tab] { tab->OnClickedItemCategoryBtn(); });
    p.itemCategoryBtns.emplace_back(tab);
    x += 220;
  }
}

void SocialBuilder::BuildPickerCells(GameObject* window, InventoryPanel& p) {
  for (int i = 0; i < kPickerCells; ++i) {
    // Four cells to a row, 220 apart: cell 0 stands at (-330, 220), cell 5 at (-110, 0) and cell
    // 11 at (330, -220). i / 4 has to stay an integer division to give the row.
    const Vector2 at{-330.0f + 220.0f * static_cast<float>(i % 4), 220.0f - 220.0f * static_cast<float>(i / 4)};
    auto* b = K::Button("characterItemButton" + std::to_string(i), window, {{190, 190}, at}, P::kCell);
    auto* cell = b->gameObject()->AddComponent<CharacterItemButton>();
    cell->imgItem = b->gameObject()->GetComponent<platform::ui::Image>();
    cell->imgIcon = Raw("imgIcon", b->gameObject(), {{150, 150}, {0, 15}});
    cell->imgIcon->set_raycastTarget(false);
    cell->txtItemCount = K::Text("txtItemCount", b->gameObject(), {{180, 50}, {0, -60}}, kButtonLook);
    b->onClick.Add(cell, [cell] { cell->OnClickedItemBtn(); });
    // The order counts: ShowItemList puts entry k into cell k.
    p.characterItemButtons.emplace_back(cell);
  }
}

}  // namespace brisora
