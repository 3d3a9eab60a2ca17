/*
 * Turns the typed room code into a join request. Opening stores the world and resets the boxes;
 * the done tap reads them back, compares world and number with the player's present room, and
 * passes the request to the hub. Without a stored world a done tap only plays the click sound.
 */
#include "world/rooms/CodeHashtagRoomManager.h"

#include <algorithm>
#include <charconv>

#include "app/base/LanguageManager.h"
#include "app/popup/PopUpManager.h"
#include "online/player/User.h"
#include "world/rooms/CodeInputFieldPanel.h"
#include "world/rooms/HashtagRoomManager.h"
#include "world/rooms/RoomSounds.h"
#include "world/rooms/RoomWindow.h"

namespace brisora {

namespace {

// Accepts text only if it is a number to its last character; `out` may be written even when this
// returns false, so callers use it only on success.
bool ParseInt(std::string_view text, int& out) {
  const char* end = text.data() + text.size();
  const auto [at, ec] = std::from_chars(text.data(), end, out);
  return !text.empty() && ec == std::errc() && at == end;
}

}  // namespace

int CodeHashtagRoomManager::RoomCodeOf(const std::string& roomName) {
  const size_t first = roomName.find(':');
  if (first == std::string::npos) return 0;
  const size_t second = roomName.find(':', first + 1);
  int code = 0;
  // "park:0012:x" gives 12; without a second ':' the field runs to the end of the name.
  return ParseInt(std::string_view(roomName).substr(first + 1, second - first - 1), code) ? code : 0;
}

std::pair<std::string, int> CodeHashtagRoomManager::ReadCode(std::string text) {
  int number = 0;
  // The digit check turns away a minus sign, which the parse would accept; empty text passes here
  // and fails in the parse.
  const bool digits = std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!digits || !ParseInt(text, number)) return {"0000", 0};
  return {std::move(text), number};
}

void CodeHashtagRoomManager::InitCodeHashtagRoomMgr(HashtagRoomManager& hub) {
  roomMgr = &hub;
  RoomWindow::Close(panelRectTr.get());
  if (auto* boxes = codeInputFieldPanel.get()) boxes->ResetBoxes();
  const User* user = User::Instance();
  curCode = user ? RoomCodeOf(user->worldServerIdx) : 0;
}

void CodeHashtagRoomManager::OpenCodePanel(std::shared_ptr<WorldData> world) {
  curHashtagRoomData = std::move(world);
  if (auto* boxes = codeInputFieldPanel.get()) boxes->ResetBoxes();
  RoomWindow::Open(panelRectTr.get());
}

void CodeHashtagRoomManager::OnClickedCompleteCode() {
  RoomSounds::Click();
  const CodeInputFieldPanel* boxes = codeInputFieldPanel.get();
  if (!boxes || !curHashtagRoomData) return;
  const auto [text, number] = ReadCode(boxes->CodeText());
  const User* user = User::Instance();
  const bool sameWorld = user && user->worldData && user->worldData->Hashtag == curHashtagRoomData->Hashtag;
  // Numbers are compared, not texts, so "0012" matches room 12.
  if (number == curCode && sameWorld) {
    PopUpManager::ShowPopUp(PopUpType::TOAST, LanguageManager::TranslateLanguage("message_already_join_channel"));
    return;
  }
  // The text is passed on instead of the number, so "0012" keeps its leading zeros.
  if (HashtagRoomManager* hub = roomMgr.get()) hub->JoinCodeHashtagRoom(curHashtagRoomData, text);
}

void CodeHashtagRoomManager::OnClickedCloseCodeHashtagRoomPane() {
  RoomSounds::Click();
  if (auto* boxes = codeInputFieldPanel.get()) boxes->ResetBoxes();
  RoomWindow::Close(panelRectTr.get());
}

}  // namespace brisora
