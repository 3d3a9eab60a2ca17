#pragma once
// One chat line as it travels in "RPCSendChat": a plain record whose JSON form has exactly these
// eight fields in this order, the enumerations as integers and absent texts as "". Reading is
// tolerant (a missing or mistyped field keeps its default); Read refuses only malformed JSON.

#include <string>
#include <string_view>

#include "platform/data/Json.h"
#include "platform/data/Result.h"
#include "world/chat/ChatType.h"
#include "world/chat/WorldQuizType.h"

namespace brisora {

struct ChatData {
  // Longest typed line, in UTF-16 units (the chat field's limit).
  static constexpr int kMaxTypedLength = 60;
  // Longest line built from texts (announcements, answers with names).
  static constexpr int kMaxBuiltLength = 160;

  std::string senderUserId;
  std::string senderNick;
  std::string receiverUserId;
  std::string receiverNick;
  std::string chat;
  bool isBalloon = false;
  ChatType chatType = ChatType::NORMAL;
  WorldQuizType worldQuizType = WorldQuizType::NONE;

  // Empties the texts (keeping their storage), no balloon, NORMAL, NONE.
  void Clear();
  // Cuts `chat` of a received line to its kind's longest: kMaxTypedLength for typed lines.
  void CapLength();
  std::string ToJson() const;
  static platform::data::Result<ChatData> Read(std::string_view json);
};
BRISORA_RECORD(ChatData, senderUserId, senderNick, receiverUserId, receiverNick, chat, isBalloon, chatType,
               worldQuizType)

}  // namespace brisora
