#pragma once
// Makes the chat's screen objects on their own canvas: the chat panel (log with pooled lines, input
// row, start and send buttons, whisper bar, height button, emoticon switch) and the emoticon panel,
// wired to `manager` and `emoticons`. Objects are named after the fields they fill, so tests and
// scripts tap them by name ("chatStartBtnTr", "chatInputField", "sendBtn", "btnEmoticon", ...).

#include "platform/core/GameObject.h"

namespace brisora {

class ChatManager;
class ChatPanel;
class EmoticonManager;

class ChatPanelBuilder {
 public:
  static constexpr int kNormalLines = 24;
  static constexpr int kQuizLines = 4;
  static constexpr int kSortingOrder = 15;

  static constexpr int kChatViewId = 2;  // the chat manager's scene view

  // Sets manager->chatPanel; the canvas is a root (parent null) or under `parent`.
  static ChatPanel* Build(platform::GameObject* parent, ChatManager& manager, EmoticonManager* emoticons);
  // The world scene's chat: the manager's scene view (kChatViewId) and its panel on a root canvas.
  static ChatPanel* BuildWorldChat(ChatManager& manager, EmoticonManager* emoticons);

 private:
  static void BuildLog(platform::GameObject* panelObject, ChatPanel& panel, ChatManager& manager);
  static void BuildInputRow(platform::GameObject* panelObject, ChatPanel& panel);
  static void BuildBars(platform::GameObject* panelObject, ChatPanel& panel, ChatManager& manager);
  static void BuildEmoticons(platform::GameObject* canvas, ChatPanel& panel, EmoticonManager* emoticons);
};

}  // namespace brisora
