/*
 * Shows a name strip with an emblem that follows an anchor object. SetCharacter, SetNPC and Follow
 * record whom the tag is for, then share Bind, which sets the text, shows the tag and places it.
 * Later calls of UpdateProfileInfoPosition move it, or hide it once the anchor is gone. The canvas
 * kind read in InitProfileInfo decides whether placing moves the tag at all.
 */
#include "world/portrait/ProfileInfoPanel.h"

#include "app/widgets/UiKit.h"
#include "avatar/catalog/SubPartsLoader.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "world/character/Character.h"
#include "world/npc/NPC.h"
#include "world/portrait/ScreenAnchor.h"

namespace brisora {

using platform::GameObject;
using K = UiKit;

namespace {
constexpr platform::Vector2 kStrip{260, 56}, kEmblem{52, 52};
constexpr float kEmblemGap = 6;
}  // namespace

ProfileInfoPanel* ProfileInfoPanel::Build(GameObject* parent) {
  GameObject* tag = K::Picture("profileInfoPanel", parent, {kStrip}, platform::Color{0, 0, 0, 0.45f})->gameObject();
  auto* panel = tag->AddComponent<ProfileInfoPanel>();
  panel->txtNick = K::Text("txtNick", tag, K::Box::Fill({8, 2}),
                           {.size = 32, .color = UiPalette::kCaptionLight, .shrinkTo = 20});
  // The emblem sits outside the strip's left edge: its offset is -52 / 2 - 6 = -32, half its width
  // plus the gap.
  const K::Box emblemBox = K::Box::Pinned({0, 0.5f}, kEmblem, {-kEmblem.x * 0.5f - kEmblemGap, 0});
  panel->imgEmblem = K::Picture("imgEmblem", tag, emblemBox, platform::Color{1, 1, 1});
  // Runs once the emblem exists, because it hides it, and once the tag is under its parent,
  // because it looks upward for the canvas.
  panel->InitProfileInfo();
  // Stays hidden until Bind gives it a name and an anchor.
  tag->SetActive(false);
  return panel;
}

void ProfileInfoPanel::InitProfileInfo() {
  tr = &transform();
  const auto* canvas = gameObject()->GetComponentInParent<platform::ui::Canvas>();
  // Read once and kept, so a tag moved to a canvas of another kind needs InitProfileInfo again.
  worldSpace_ = canvas && canvas->renderMode() == platform::ui::RenderMode::WorldSpace;
  if (platform::ui::Image* emblem = imgEmblem.get()) emblem->gameObject()->SetActive(false);
}

void ProfileInfoPanel::Bind(GameObject* anchor, const std::string& nick) {
  anchor_ = anchor;
  if (platform::ui::Label* label = txtNick.get()) label->set_text(nick);
  // Shown before it is placed, because placing hides the tag again when the anchor is null.
  gameObject()->SetActive(true);
  UpdateProfileInfoPosition();
}

void ProfileInfoPanel::SetCharacter(world::Character& _c) {
  targetChar = &_c;
  targetNPC = nullptr;
  // Kept so that LeavePlayer can tell whether this tag belongs to the player who left.
  curUserId = _c.userId();
  ShowEmblem(_c.worldCharInfo().emblem);
  isForCharacter = true;
  Bind(_c.profileInfoTr.get(), _c.worldCharInfo().charData.name);
}

void ProfileInfoPanel::SetNPC(NPC& _n) {
  targetChar = nullptr;
  targetNPC = &_n;
  curUserId.clear();
  isForCharacter = false;
  // An NPC without its own tag anchor is followed at its object.
  Bind(_n.profileInfoTr ? _n.profileInfoTr.get() : _n.gameObject(), _n.npcName);
}

// Follows a bare object under a given name, with no avatar or NPC recorded as the target.
void ProfileInfoPanel::Follow(GameObject* anchor, const std::string& nick) {
  targetChar = nullptr;
  targetNPC = nullptr;
  curUserId.clear();
  isForCharacter = false;
  Bind(anchor, nick);
}

void ProfileInfoPanel::ShowEmblem(int code) {
  platform::ui::Image* emblem = imgEmblem.get();
  if (!emblem) return;
  const SubPartsLoader& catalogue = SubPartsLoader::Instance();
  // Code 0 stands for no emblem. An unknown code or a missing thumbnail also ends in a null
  // sprite, which hides the image instead of leaving a plain white square.
  const SubPartsInfo* info = code != 0 ? catalogue.GetEmblemParts(code) : nullptr;
  auto sprite = info ? catalogue.GetThumbnail(*info) : nullptr;
  emblem->set_sprite(sprite);
  emblem->gameObject()->SetActive(sprite != nullptr);
}

bool ProfileInfoPanel::CheckAblePanel() const { return anchor_.get() != nullptr; }

// False tells the caller that the anchor is gone and the tag has just been hidden.
bool ProfileInfoPanel::UpdateProfileInfoPosition() {
  const GameObject* anchor = anchor_.get();
  if (!anchor) {
    gameObject()->SetActive(false);
    return false;
  }
  Place(anchor->transform().position());
  return true;
}

void ProfileInfoPanel::Place(platform::Vector3 world) {
  // Recorded for both canvas kinds, hence ahead of the early return.
  profilePos = world;
  // A world-space tag hangs under its avatar at the anchor's height and moves with it.
  if (worldSpace_) return;
  if (auto* rect = gameObject()->GetComponent<platform::ui::RectTransform>()) ScreenAnchor::Place(*rect, world);
}

// Swaps both widget references for their counterparts in the clone, so that text set on the copy
// does not land on the source's label.
void ProfileInfoPanel::RemapReferences(const platform::CloneMap& map) {
  txtNick = map.Map(txtNick.get());
  imgEmblem = map.Map(imgEmblem.get());
}

void ProfileInfoPanel::LeavePlayer(const std::string& _uId) {
  // NPCs and followed objects leave the id empty; the first test keeps their tags from matching an
  // empty `_uId`.
  if (curUserId.empty() || curUserId != _uId) return;
  if (platform::ui::Label* label = txtNick.get()) label->set_text({});
  // With the anchor dropped, a later UpdateProfileInfoPosition keeps the tag hidden.
  anchor_ = nullptr;
  gameObject()->SetActive(false);
}

}  // namespace brisora
