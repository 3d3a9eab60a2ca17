/*
 * Fills one place of the player list from a character, or paints it as free, and passes a tap on
 * to the owner's callback. The character is held weakly, so a tap after the avatar has gone finds
 * null and only makes the click sound.
 */
#include "world/rooms/WorldInfoUserPanel.h"

#include <string>

#include "world/rooms/RoomSounds.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "world/character/Character.h"

namespace brisora {

void WorldInfoUserPanel::UpdateWorldInfoUserPanel(world::Character* c, bool own) {
  character = c;
  if (platform::GameObject* content = contentObj.get()) content->SetActive(c != nullptr);
  if (!c) {
    Paint(inactiveFrameColor, inactiveBgColor);
    // Name, hearts and picture keep their old values here; they are hidden with the content object
    // and rewritten when the slot is filled again.
    return;
  }
  Paint(own ? myFrameColor : userFrameColor, activeBgColor);
  const WorldCharInfo& info = c->worldCharInfo();
  if (auto* label = txt_nick.get()) label->set_text(info.charData.name);
  if (auto* label = txt_heart.get()) label->set_text(std::to_string(info.totalHeartCount));
  // Setting null when there is no picture keeps a reused slot from showing the previous avatar's
  // face.
  if (auto* image = img_worldInfoChar.get()) image->set_sprite(faceOf ? faceOf(info.userId) : nullptr);
}

void WorldInfoUserPanel::Paint(platform::Color frame, platform::Color bg) {
  if (auto* image = imgFrame.get()) image->set_color(frame);
  if (auto* image = imgBg.get()) image->set_color(bg);
}

void WorldInfoUserPanel::OnClickedUserInfo() {
  RoomSounds::Click();
  if (world::Character* c = character.get(); c && onUserInfo) onUserInfo(*c);
}

void WorldInfoUserPanel::RemapReferences(const platform::CloneMap& map) {
  img_worldInfoChar = map.Map(img_worldInfoChar.get());
  txt_nick = map.Map(txt_nick.get());
  txt_heart = map.Map(txt_heart.get());
  imgFrame = map.Map(imgFrame.get());
  imgBg = map.Map(imgBg.get());
  contentObj = map.Map(contentObj.get());
}

}  // namespace brisora
