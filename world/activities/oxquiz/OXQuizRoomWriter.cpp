/*
 * Turns the room record into objects and back, and carries queued edits into the room. Write
 * queues an edit and Send replays the whole queue on the held record; OnRoomValue, which has to be
 * told of record changes, settles the write in flight and sends what is left. An edit may run more
 * than once, so it must work from the record passed to it and not from earlier runs.
 */
#include "world/activities/oxquiz/OXQuizRoomWriter.h"

#include <utility>

#include "platform/data/JsonArrayData.h"
#include "platform/rooms/Player.h"
#include "platform/rooms/Room.h"
#include "platform/rooms/RoomClient.h"

namespace brisora {

using platform::rooms::Value;

namespace {

std::string HeldJson(const platform::rooms::Room& room) {
  const Value* held = room.customProperties().Find(OXQuizRoomData::kProperty);
  return held ? held->AsText() : std::string();
}

}  // namespace

std::vector<OXQuizRoomUser> OXQuizRoomWriter::Users(const OXQuizRoomData& data) {
  auto users = platform::data::JsonArrayData<OXQuizRoomUser>::Read(data.joinUserList);
  return users.ok() ? std::move(users).value() : std::vector<OXQuizRoomUser>{};
}

OXQuizRoomData OXQuizRoomWriter::Read(const std::string& json) {
  auto read = platform::data::JsonRead<OXQuizRoomData>(json);
  return read.ok() ? std::move(read).value() : OXQuizRoomData{};
}

bool OXQuizRoomWriter::Write(platform::rooms::RoomClient& rooms, Edit edit) {
  if (!rooms.CurrentRoom()) return false;
  pending_.push_back(std::move(edit));
  return inFlight_ > 0 || Send(rooms);
}

void OXQuizRoomWriter::OnRoomValue(platform::rooms::RoomClient& rooms, const std::string& json) {
  if (inFlight_ == 0) return;
  // Only the first inFlight_ edits are in the sent text. With three sent and one queued meanwhile,
  // three are dropped and one stays; if another client's value arrived instead, all four stay.
  if (json == sent_) pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(inFlight_));
  inFlight_ = 0;
  sent_.clear();
  if (!pending_.empty()) Send(rooms);
}

bool OXQuizRoomWriter::Send(platform::rooms::RoomClient& rooms) {
  platform::rooms::Room* room = rooms.CurrentRoom();
  if (!room) {
    pending_.clear();
    return false;
  }
  const std::string held = HeldJson(*room);
  OXQuizRoomData data = Read(held);
  std::vector<OXQuizRoomUser> users = Users(data);
  for (const Edit& edit : pending_) edit(data, users);
  const platform::rooms::Player* master = room->masterClient();
  for (OXQuizRoomUser& u : users) u.isMaster = master && u.roomNetworkUserId == master->userId();
  data.joinUserList = platform::data::JsonArrayData<OXQuizRoomUser>::Write(users);
  sent_ = platform::data::JsonWrite(data);
  if (sent_ == held) {  // the edits change nothing
    pending_.clear();
    sent_.clear();
    return true;
  }
  inFlight_ = pending_.size();
  platform::rooms::PropertyTable changes, expected;
  changes.Set(OXQuizRoomData::kProperty, Value(sent_));
  // Empty held text means there is no record to compare with, so the write expects an empty Value
  // and not an empty string.
  expected.Set(OXQuizRoomData::kProperty, held.empty() ? Value() : Value(held));
  return room->SetCustomProperties(changes, expected);
}

}  // namespace brisora
