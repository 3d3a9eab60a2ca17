/*
 * Turns chat records into JSON and back; Clear lets one record be refilled for the next send, and
 * CapLength bounds a record read from another player.
 */
#include "world/chat/ChatData.h"

#include "platform/data/Utf16.h"

namespace brisora {

const char* ChatTypeName(ChatType t) {
  switch (t) {
    case ChatType::NORMAL: return "NORMAL";
    case ChatType::WHISPER: return "WHISPER";
    case ChatType::SYSTEM: return "SYSTEM";
    case ChatType::ALLSYSTEM: return "ALLSYSTEM";
    case ChatType::NPC: return "NPC";
    case ChatType::SUBJECTIVE_ANSWER: return "SUBJECTIVE_ANSWER";
    case ChatType::QUIZ: return "QUIZ";
  }
  // Reached by a value outside the listed kinds, so callers still get printable text.
  return "UNKNOWN";
}

void ChatData::Clear() {
  senderUserId.clear();
  senderNick.clear();
  receiverUserId.clear();
  receiverNick.clear();
  chat.clear();
  isBalloon = false;
  chatType = ChatType::NORMAL;
  worldQuizType = WorldQuizType::NONE;
}

void ChatData::CapLength() {
  const bool typed = chatType == ChatType::NORMAL || chatType == ChatType::WHISPER;
  // A NORMAL line of 75 units is cut to its first 60, while a QUIZ line of 75 stays whole.
  const int limit = typed ? kMaxTypedLength : kMaxBuiltLength;
  if (platform::data::Utf16::Length(chat) > limit) chat = platform::data::Utf16::Substring(chat, 0, limit);
}

std::string ChatData::ToJson() const { return platform::data::JsonWrite(*this); }

platform::data::Result<ChatData> ChatData::Read(std::string_view json) {
  return platform::data::JsonRead<ChatData>(json);
}

}  // namespace brisora
