/*
 * Gathers the local player's properties in tables and hands them to the room client. The setters
 * refill the shared table hash with just the keys being written before Publish sends it, so it
 * holds the latest update and not the full set of properties.
 */
#include "online/rooms/RoomPlayerManager.h"

#include "online/player/PlayerHooks.h"
#include "online/player/User.h"
#include "platform/rooms/RoomClient.h"

namespace brisora {

using platform::rooms::RoomClient;

void RoomPlayerManager::Publish() { RoomClient::Of(app()).LocalPlayer().SetCustomProperties(hash); }

void RoomPlayerManager::SetPlayerProperty(std::string_view key, Value value) {
  hash = PropertyTable{};
  hash.Set(key, std::move(value));
  Publish();
}

void RoomPlayerManager::SetPlayerProperty(const PropertyTable& table) {
  hash.Clear();
  for (const auto& e : table) hash.Set(e.key, e.value);
  Publish();
}

void RoomPlayerManager::SaveCharacterPos(float x, float y) {
  hash = PropertyTable{{"CharPosX", Value(x)}, {"CharPosY", Value(y)}};
  Publish();
}

void RoomPlayerManager::FillWorldCharInfo() {
  User* user = User::Instance();
  // Without a player state worldCharInfo keeps its earlier contents, and SaveWorldCharInfo
  // publishes those.
  if (!user) return;
  UserData& data = user->userData;
  worldCharInfo.userId = data.userId;
  worldCharInfo.slot = data.selectSlot;
  // A slot outside the list leaves charData as it was.
  if (data.selectSlot >= 0 && data.selectSlot < static_cast<int>(data.slotsData.size()))
    worldCharInfo.charData = data.slotsData[data.selectSlot];
  worldCharInfo.totalHeartCount = user->GetTotalHeartCount(true);
  worldCharInfo.profileText = data.profileText;
  worldCharInfo.profileImgCount = data.profileImgCount;
  worldCharInfo.userNick = data.name;
  const auto& emblem = PlayerHooks::Current().emblemCode;
  // The hook may be unset; the emblem is then 0.
  worldCharInfo.emblem = emblem ? emblem() : 0;
}

void RoomPlayerManager::SaveWorldCharInfo() {
  FillWorldCharInfo();
  User* user = User::Instance();
  PropertyTable table;
  table.Set("WorldCharInfo", Value(platform::data::JsonWrite(worldCharInfo)));
  table.Set("HeartCount", Value(worldCharInfo.totalHeartCount));
  // The position restarts at the origin with each join, until SaveCharacterPos sends a new one.
  table.Set("CharPosX", Value(0.0f));
  table.Set("CharPosY", Value(0.0f));
  table.Set("BenCount", Value(user ? user->benData.benCount : 0));
  initWorldHash = table;
  SetPlayerProperty(table);
}

void RoomPlayerManager::RemovePlayerProperty(const std::vector<std::string>& keys) {
  PropertyTable removal;
  // An empty value requests the key's removal; hash is not changed.
  for (const auto& k : keys) removal.Set(k, Value());
  RoomClient::Of(app()).LocalPlayer().SetCustomProperties(removal);
}

}  // namespace brisora
