/*
 * Assembles the chat's object tree in code and stores each finished piece in the ChatPanel's
 * fields. Build makes the canvas and the panel component first, because the steps after it write
 * into that panel and hang their objects under it; the emoticon panel goes beside it on the canvas
 * instead. Clicks are forwarded to the panel, the manager or the emoticon panel, which hold the
 * behaviour. Nothing here sets an object's active state, even for pieces that share one place.
 * BuildWorldChat prepares the manager's network view and then takes the same path.
 */
#include "world/chat/ChatPanelBuilder.h"

#include "app/sound/SoundCue.h"
#include "app/widgets/UiKit.h"
#include "platform/rooms/NetworkView.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "world/chat/ChatData.h"
#include "world/chat/ChatLineNormal.h"
#include "world/chat/ChatLineQuiz.h"
#include "world/chat/ChatLook.h"
#include "world/chat/ChatManager.h"
#include "world/chat/ChatPanel.h"
#include "world/chat/ChatScrollRect.h"
#include "world/chat/ChatTexts.h"
#include "world/chat/EmoticonManager.h"
#include "world/chat/EmoticonPanel.h"

namespace brisora {

using platform::GameObject;
using platform::Vector2;
using platform::ui::RectTransform;
using Box = UiKit::Box;

namespace {

constexpr float kWidth = 1080;
constexpr float kRowY = 20, kRowHeight = 120;
// The strips stack upwards with gaps of 8: the input row spans 20 to 140, the whisper bar 148 to
// 212, and the log starts at 220. A change to kRowHeight therefore shifts everything above the
// row, the emoticon panel included.
constexpr float kWhisperY = kRowY + kRowHeight + 8, kWhisperHeight = 64;
constexpr float kLogY = kWhisperY + kWhisperHeight + 8;

// A box across the parent's width, `height` tall, its bottom `y` above the parent's bottom.
Box BottomStrip(float y, float height, float inset = 0) {
  // Anchored to both bottom corners, so the width is relative to the parent: inset 20 gives -40,
  // which leaves 1040 of a 1080 parent, 20 free on each side. The bottom-centre pivot is what
  // makes `y` the height of the lower edge.
  return {{-2 * inset, height}, {0, y}, {0, 0}, {1, 0}, {0.5f, 0}};
}

// A plain lookup that adds nothing, for objects whose rect already exists; the canvas needs
// GetOrAddComponent in Build instead.
RectTransform* RectOf(GameObject* go) { return go->GetComponent<RectTransform>(); }

UiKit::Caption Caption(std::string text, float size = 36) {
  UiKit::Caption c{std::move(text)};
  c.look.size = size;
  c.look.color = platform::Color::White();
  return c;
}

}  // namespace

ChatPanel* ChatPanelBuilder::Build(GameObject* parent, ChatManager& manager, EmoticonManager* emoticons) {
  GameObject* canvas = UiKit::Canvas("ChatCanvas", parent, kSortingOrder);
  GameObject* panelObject = UiKit::Rect("ChatPanel", canvas, BottomStrip(0, 900));
  auto* panel = panelObject->AddComponent<ChatPanel>();
  panel->chatCanvasTr = canvas->GetOrAddComponent<platform::ui::RectTransform>();  // the canvas makes it lazily
  panel->chatPanelRectTr = RectOf(panelObject);
  BuildLog(panelObject, *panel, manager);
  BuildInputRow(panelObject, *panel);
  BuildBars(panelObject, *panel, manager);
  BuildEmoticons(canvas, *panel, emoticons);
  // Published last, so a manager that reaches the panel through this field finds the builder's
  // fields already filled.
  manager.chatPanel = panel;
  return panel;
}

// Gives the view its fixed id and stores it on the manager before any panel exists. The null
// parent makes the chat canvas a root.
ChatPanel* ChatPanelBuilder::BuildWorldChat(ChatManager& manager, EmoticonManager* emoticons) {
  auto* view = manager.gameObject()->GetOrAddComponent<platform::rooms::NetworkView>();
  view->SetViewId(kChatViewId);
  manager.view = view;
  return Build(nullptr, manager, emoticons);
}

void ChatPanelBuilder::BuildLog(GameObject* panelObject, ChatPanel& panel, ChatManager& manager) {
  // 1920 * 0.225 is 432, so the log starts out spanning 220 to 652 inside the 900-tall panel.
  GameObject* log = UiKit::Rect("scrollChatPanelTr", panelObject, BottomStrip(kLogY, 1920 * 0.225f, 20));
  panel.scrollChatPanelTr = RectOf(log);
  UiKit::Picture("bg", log, Box::Fill(), ChatLook::kLogBack);
  auto* scroll = log->AddComponent<ChatScrollRect>();
  scroll->set_horizontal(false);
  scroll->set_movementType(platform::ui::ScrollRect::MovementType::Clamped);
  GameObject* viewport = UiKit::Rect("Viewport", log, Box::Fill({0, 8}));
  viewport->AddComponent<platform::ui::RectMask2D>();
  // Takes drags anywhere over the log, lines or not.
  UiKit::Image("dragArea", viewport, Box::Fill(), {0, 0, 0, 0});
  // Starts with no height; the fitter below grows it to the summed height of its lines, which is
  // what gives the scroll view something to scroll.
  GameObject* content = UiKit::Rect("Content", viewport, Box::TopStrip(0));
  auto* layout = content->AddComponent<platform::ui::VerticalLayoutGroup>();
  layout->set_childControlHeight(true);
  // Lines keep the width they are built with, while the layout sets their height from their
  // content and does not stretch them to fill spare room.
  layout->set_childControlWidth(false);
  layout->set_childForceExpandHeight(false);
  layout->set_spacing(4);
  content->AddComponent<platform::ui::ContentSizeFitter>()->set_verticalFit(platform::ui::FitMode::PreferredSize);
  scroll->set_viewport(RectOf(viewport));
  scroll->set_content(RectOf(content));
  // The scroll view's own chatManager stays null here; its drag handlers cope with that until the
  // panel's start-up sets it.
  panel.chatScrollRect = scroll;
  // Equals the log's inner width, 1080 less the inset of 20 on both sides. Keep it in step with
  // the inset passed for the log strip.
  const float lineWidth = kWidth - 40;
  // Both pools are created in full up front under the same content object, so lines of either kind
  // can be ordered together in one log. The 24 normal lines exceed the 20 that may be visible.
  for (int i = 0; i < kNormalLines; ++i) panel.normalChatList.emplace_back(ChatLineNormal::Build(content, i, lineWidth));
  for (int i = 0; i < kQuizLines; ++i) panel.quizChatList.emplace_back(ChatLineQuiz::Build(content, i, lineWidth));

  // A child of the log, not of the viewport, so the mask does not clip it and it does not scroll
  // with the lines. Anchored to the top right corner, it follows the log's edge when the height
  // changes.
  platform::ui::Button* height = UiKit::Button("btnChatHeight", log, Box::Pinned({1, 1}, {90, 70}, {-55, 45}),
                                               ChatLook::kButtonSoft);
  UiKit::TextLook arrow;
  arrow.size = 40;
  arrow.color = platform::Color::White();
  // The arrow's own rect is stored rather than the button's, so it can be turned without turning
  // the button.
  panel.chatHeightSizeCtrIconTr = RectOf(UiKit::Text("chatHeightSizeCtrIconTr", height->gameObject(), Box::Fill(),
                                                     arrow, "▲")->gameObject());
  ChatManager* m = &manager;
  height->onClick.Add(m, [m] { m->OnClickedChangeChatHeight(); });
}

void ChatPanelBuilder::BuildInputRow(GameObject* panelObject, ChatPanel& panel) {
  // An empty rect with the row's starting box. It is the row's sibling, not its parent, so moving
  // one leaves the other where it was.
  panel.initInputFieldTr = RectOf(UiKit::Rect("initInputFieldTr", panelObject, BottomStrip(kRowY, kRowHeight)));
  GameObject* row = UiKit::Rect("realChatPanelTr", panelObject, BottomStrip(kRowY, kRowHeight));
  panel.realChatPanelTr = RectOf(row);
  UiKit::Picture("bg", row, Box::Fill(), ChatLook::kBar);
  // Leaves 180 on the left for the switch buttons and 220 on the right for the send button: 680
  // wide, from 180 to 860. Background, field and start button share this box and must stay
  // aligned.
  const Box fieldBox{{kWidth - 180 - 220, 96}, {180, 0}, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}};
  UiKit::Picture("inputBg", row, fieldBox, ChatLook::kInputBack);
  UiKit::TextLook look;
  look.size = 38;
  look.color = ChatLook::kInputInk;
  look.align = platform::ui::TextAnchor::MiddleLeft;
  look.wrap = false;
  platform::ui::InputField* input = UiKit::Input("chatInputField", row, fieldBox, look, {20, 0});
  input->set_characterLimit(ChatData::kMaxTypedLength);
  // Copied from the field's look and given the same inset of 20, so the hint sits where typed text
  // will appear; only the colour differs.
  UiKit::TextLook hint = look;
  hint.color = {0.55f, 0.55f, 0.6f};
  input->set_placeholder(UiKit::Text("Placeholder", input->gameObject(), Box::Fill({20, 0}), hint,
                                     ChatTexts::Text("message_chat_placeholder")));
  panel.chatInputField = input;

  platform::ui::Button* send = UiKit::Button("sendBtn", row, Box::Pinned({1, 0.5f}, {190, 96}, {-20, 0}),
                                             ChatLook::kButton, Caption(ChatTexts::Text("word_send")));
  panel.sendBtn = send;
  panel.imgSendBtn = send->gameObject()->GetComponent<platform::ui::Image>();

  // Over the field at rest: a tap starts typing.
  platform::ui::Button* start = UiKit::Button("chatStartBtnTr", row, fieldBox, {0, 0, 0, 0});
  panel.chatStartBtnTr = RectOf(start->gameObject());
  ChatPanel* p = &panel;
  start->onClick.Add(p, [p] { p->OnClickedStartChat(); });

  platform::ui::Button* emoticon = UiKit::Button("btnEmoticon", row, Box::Pinned({0, 0.5f}, {140, 96}, {20, 0}),
                                                 ChatLook::kButtonSoft, Caption("^^", 44));
  emoticon->onClick.Add(p, [p] { p->OnClickedEmoticonPanel(true); });
  // Occupies exactly the box of btnEmoticon, so only one of the two should show at a time. The
  // separate lists filled below let the panel switch them.
  platform::ui::Button* chat = UiKit::Button("btnChat", row, Box::Pinned({0, 0.5f}, {140, 96}, {20, 0}),
                                             ChatLook::kButtonSoft, Caption("Aa", 40));
  chat->onClick.Add(p, [p] { p->OnClickedEmoticonPanel(false); });
  panel.emoticonBtnObjs.emplace_back(emoticon->gameObject());
  panel.chatBtnObjs.emplace_back(chat->gameObject());
}

void ChatPanelBuilder::BuildBars(GameObject* panelObject, ChatPanel& panel, ChatManager& manager) {
  GameObject* bar = UiKit::Image("whisperInfoPanel", panelObject, BottomStrip(kWhisperY, kWhisperHeight, 20),
                                 ChatLook::kWhisperBar)
                        ->gameObject();
  panel.whisperInfoPanel = bar;
  UiKit::TextLook look;
  look.size = 32;
  look.color = platform::Color::White();
  look.align = platform::ui::TextAnchor::MiddleLeft;
  panel.whisperInfoText = UiKit::Text("whisperInfoText", bar, Box::Fill({24, 0}), look);
  platform::ui::Button* cancel = UiKit::Button("btnCancelWhisper", bar, Box::Pinned({1, 0.5f}, {64, 56}, {-40, 0}),
                                               ChatLook::kButtonSoft, Caption("×", 40));
  ChatManager* m = &manager;
  cancel->onClick.Add(m, [m] {
    SoundCue::Play(SoundName::Click, SoundType::EFFECT);
    m->CancelWhisper();
  });
  // Hangs below the panel, from -60 up to its bottom edge, so it continues the bar's colour
  // underneath when the panel is raised.
  GameObject* safe = UiKit::Picture("chatBottomSafeZonePanel", panelObject, BottomStrip(-60, 60), ChatLook::kBar)
                         ->gameObject();
  panel.chatBottomSafeZonePanel = safe;
}

void ChatPanelBuilder::BuildEmoticons(GameObject* canvas, ChatPanel& panel, EmoticonManager* emoticons) {
  // Parented to the canvas, so moving the chat panel does not carry it along. It starts just above
  // the resting input row and spans 148 to 788.
  platform::ui::Image* back = UiKit::Image("emoticonPanel", canvas, BottomStrip(kRowY + kRowHeight + 8, 640, 20),
                                          ChatLook::kEmoticonBack);
  GameObject* root = back->gameObject();
  auto* emoticonPanel = root->AddComponent<EmoticonPanel>();
  emoticonPanel->emoticonManager = emoticons;
  // Below a header strip that holds the close button.
  GameObject* grid = UiKit::Rect("gridTr", root, {{-48, -120}, {0, -36}, {0, 0}, {1, 1}, {0.5f, 0.5f}});
  auto* layout = grid->AddComponent<platform::ui::GridLayoutGroup>();
  layout->set_cellSize({150, 150});
  layout->set_spacing({12, 12});
  emoticonPanel->gridTr = grid;
  platform::ui::Button* close = UiKit::Button("btnCloseEmoticon", root, Box::Pinned({1, 1}, {72, 72}, {-12, -12}),
                                              ChatLook::kButtonSoft, Caption("×", 44));
  ChatPanel* p = &panel;
  close->onClick.Add(p, [p, emoticonPanel] {
    p->CharMove();
    emoticonPanel->OnClickedCloseEmoticonPanel();
  });
  panel.emoticonPanel = emoticonPanel;
}

}  // namespace brisora
