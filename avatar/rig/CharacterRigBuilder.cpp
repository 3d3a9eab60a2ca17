/*
 * Builds one view of an avatar as a tree of objects: bones first, then body pictures, then parts
 * that create their renderers, then hair bones and decorations. The Character component is the
 * shared state, as each step stores its results there and later steps read them. Renderers are
 * hung on bones by the layout table, and stragglers are moved there by name. Only then is every
 * known picture placed relative to its bone, and the skinned ones are bound last, so the order of
 * calls in Build matters.
 */
#include "avatar/rig/CharacterRigBuilder.h"

#include <string>
#include <string_view>
#include <vector>

#include "avatar/rig/Character.h"
#include "avatar/rig/CharacterAccBackground.h"
#include "avatar/rig/CharacterAccBody.h"
#include "avatar/rig/CharacterAccEar.h"
#include "avatar/rig/CharacterAccHand.h"
#include "avatar/rig/CharacterAccHead.h"
#include "avatar/rig/CharacterAccSingle.h"
#include "avatar/rig/CharacterBackHair.h"
#include "avatar/rig/CharacterBone.h"
#include "avatar/rig/CharacterEmoge.h"
#include "avatar/rig/CharacterEye.h"
#include "avatar/rig/CharacterEyebrow.h"
#include "avatar/rig/CharacterFace.h"
#include "avatar/rig/CharacterFrontHair.h"
#include "avatar/sort/CharacterFrontSpriteSort.h"
#include "avatar/rig/CharacterHairMovement.h"
#include "avatar/rig/CharacterInner.h"
#include "avatar/rig/CharacterMouth.h"
#include "avatar/rig/CharacterOnepiece.h"
#include "avatar/rig/CharacterOuter.h"
#include "avatar/rig/CharacterOutline.h"
#include "avatar/rig/CharacterPant.h"
#include "avatar/rig/CharacterShoes.h"
#include "avatar/sort/CharacterSideSpriteSort.h"
#include "avatar/rig/CharacterSkin.h"
#include "avatar/rig/CharacterSkirt.h"
#include "avatar/rig/CharacterSocks.h"
#include "avatar/catalog/CharacterSpriteContainer.h"
#include "avatar/catalog/CharacterSpriteRenderDataContainer.h"
#include "platform/render/AtlasLibrary.h"
#include "platform/render/Texture.h"

namespace brisora {

using platform::GameObject;
using platform::Vector3;
using platform::render::SpriteRenderer;
using CharacterCody::Character;
using B = CharacterBone;

namespace {

// One joint with its offset from the parent joint in both views. Offsets add up along the chain:
// in front view the left thigh sits at 1.7 - 0.1 = 1.6, the shin at 1.6 - 0.8 = 0.8, and another
// 0.8 reaches the ground at 0. A parent must be listed before its children, because BuildSkeleton
// looks it up among the bones already made.
struct BoneSpec {
  B::Index bone;
  int parent;  // -1: the rig
  Vector3 front, side;
};

// Placeholder skeleton in units (feet at y = 0), local to the parent bone.
constexpr BoneSpec kBones[] = {
    {B::HIP, -1, {0, 1.7f, 0}, {0.02f, 1.7f, 0}},
    {B::TORSO, B::HIP, {0, 0.15f, 0}, {0, 0.15f, 0}},
    {B::HEAD, B::TORSO, {0, 0.96f, 0}, {0.02f, 0.96f, 0}},
    {B::L_UPPERARM, B::TORSO, {0.56f, 0.88f, 0}, {-0.04f, 0.88f, 0}},
    {B::L_FOREARM, B::L_UPPERARM, {0, -0.62f, 0}, {0, -0.62f, 0}},
    {B::L_HAND, B::L_FOREARM, {0, -0.62f, 0}, {0, -0.62f, 0}},
    {B::R_UPPERARM, B::TORSO, {-0.56f, 0.88f, 0}, {0.04f, 0.88f, 0}},
    {B::R_FOREARM, B::R_UPPERARM, {0, -0.62f, 0}, {0, -0.62f, 0}},
    {B::R_HAND, B::R_FOREARM, {0, -0.62f, 0}, {0, -0.62f, 0}},
    {B::L_THIGH, B::HIP, {0.22f, -0.1f, 0}, {-0.06f, -0.1f, 0}},
    {B::L_SHIN, B::L_THIGH, {0, -0.8f, 0}, {0, -0.8f, 0}},
    {B::R_THIGH, B::HIP, {-0.22f, -0.1f, 0}, {0.06f, -0.1f, 0}},
    {B::R_SHIN, B::R_THIGH, {0, -0.8f, 0}, {0, -0.8f, 0}},
};

// Position and scale of a picture relative to the bone it hangs on. Only x differs between views;
// y and scale are shared. Limb pictures sit midway between joints: the shin joint is 0.8 below the
// thigh joint, so the thigh picture is placed at -0.4. Since the first matching key wins, order
// matters: "renderer_f_skirt_hip" contains both "skirt" and "hip", and takes -0.2 from the earlier
// "skirt" instead of -0.05.
struct Place {
  std::string_view key;  // renderer name after "renderer_<v>_" / "layer_<v>_"
  float x, y, sideX;
  float scale = 1;
};

// Renderer places on their bones; the first key contained in the name wins.
constexpr Place kPlaces[] = {
    {"eye_left", 0.2f, 0.42f, 0.34f},      {"eye_right", -0.2f, 0.42f, 0.12f},
    {"eyebrow_left", 0.2f, 0.6f, 0.34f},   {"eyebrow_right", -0.2f, 0.6f, 0.12f},
    {"mouth", 0, 0.16f, 0.3f},             {"face", 0, 0.3f, 0.2f},
    {"front_hair", 0, 0.85f, -0.05f, 0.6f}, {"back_hair", 0, 0.55f, -0.2f, 0.8f},
    {"acc_head", 0, 1.05f, 0},             {"accessory_ear", 0.56f, 0.45f, -0.05f},
    {"accessory_eye", 0, 0.5f, 0.25f},     {"accessory_mouth", 0, 0.22f, 0.3f},
    {"accessory_face", 0, 0.36f, 0.2f},    {"accessory_neck", 0, 0.9f, 0},
    {"accessory_background", 0, 0.9f, 0},  {"accessory_body", 0, 0.48f, 0},
    {"neck", 0, 0.98f, 0},                 {"head", 0, 0.5f, 0},
    {"torso", 0, 0.48f, 0},                {"skirt", 0, -0.2f, 0},
    {"hip", 0, -0.05f, 0},                 {"upperarm", 0, -0.31f, 0},
    {"forearm", 0, -0.31f, 0},             {"hand", 0, -0.1f, 0},
    {"thigh", 0, -0.4f, 0},                {"shin", 0, -0.4f, 0},
};

// Size in pixels of the plain white box that stands in for a body picture the skin atlas lacks.
// The table also drives the loop in BuildSkin, so an index left out of it would get no object at
// all.
struct SkinSize {
  CharacterSkin::Index index;
  int w, h;
};
constexpr SkinSize kSkinSizes[] = {
    {CharacterSkin::HEAD, 110, 110},         {CharacterSkin::BODY, 90, 96},
    {CharacterSkin::HIP, 90, 60},            {CharacterSkin::NECK, 30, 30},
    {CharacterSkin::ARM_LEFT_TOP, 30, 64},   {CharacterSkin::ARM_LEFT_BOTTOM, 28, 64},
    {CharacterSkin::ARM_RIGHT_TOP, 30, 64},  {CharacterSkin::ARM_RIGHT_BOTTOM, 28, 64},
    {CharacterSkin::LEG_LEFT_TOP, 38, 80},   {CharacterSkin::LEG_LEFT_BOTTOM, 36, 80},
    {CharacterSkin::LEG_RIGHT_TOP, 38, 80},  {CharacterSkin::LEG_RIGHT_BOTTOM, 36, 80},
};

// Replaces the first '#' only, and the pattern must contain one, since the result of find is used
// as an index unchecked. "layer_#_head" becomes "layer_s_head" for S and "layer_f_head" for any
// other view.
std::string ViewName(std::string_view pattern, CharacterDirectionType view) {
  std::string name(pattern);
  name[name.find('#')] = view == CharacterDirectionType::S ? 's' : 'f';
  return name;
}

// Puts the part on the rig's own object, so renderers it creates start out as direct children of
// the rig. View and container are set here because the part needs them later, when AddParts asks
// it for its renderers.
template <class T>
T* AddPart(Character& rig, CharacterSpriteContainer* container) {
  T* part = rig.gameObject()->AddComponent<T>();
  part->directionType = rig.directionType;
  part->spriteContainer = container;
  return part;
}

// One class serves several accessory slots, so the slot type is stored on the part before its
// renderers are requested.
template <class T = CharacterAccSingle>
T* AddSingle(Character& rig, CharacterSpriteContainer* container, CharacterPartType type) {
  auto* part = AddPart<T>(rig, container);
  part->accPartType = type;
  return part;
}

// Reads rig.characterBone unchecked, so Build must have set it before any step that calls this.
GameObject* Bone(Character& rig, B::Index i) { return rig.characterBone->Get(i); }

// The layout row named `name`, or null (quietly: names beyond the table are looked up on purpose).
const CharacterSpriteRenderData* RowNamed(std::string_view name) {
  for (const CharacterSpriteRenderData& row : CharacterSpriteRenderDataContainer::Datas())
    if (row.name == name) return &row;
  return nullptr;
}

}  // namespace

void CharacterRigBuilder::BuildSkeleton(GameObject* rig, CharacterDirectionType view) {
  // Indexed by bone, not by table position, so a row can name its parent by bone index.
  GameObject* made[B::kCount] = {};
  for (const BoneSpec& b : kBones) {
    GameObject* parent = b.parent < 0 ? rig : made[b.parent];
    made[b.bone] = GameObject::Create(ViewName(B::kNames[b.bone], view), parent);
    made[b.bone]->transform().set_localPosition(view == CharacterDirectionType::S ? b.side : b.front);
  }
}

void CharacterRigBuilder::BuildSkin(Character& rig) {
  auto* skin = rig.gameObject()->AddComponent<CharacterSkin>();
  skin->characterDirection = rig.directionType;
  for (const SkinSize& s : kSkinSizes) {
    const std::string name = ViewName(CharacterSkin::kNames[s.index], rig.directionType);
    const CharacterSpriteRenderData* row = CharacterSpriteRenderDataContainer::GetDataToName(name);
    // The picture hangs on the bone its layout row names, so it moves with that bone. Without a
    // row or a matching bone it falls back to the rig itself.
    GameObject* bone = row ? CharacterPart::FindInTree(rig.gameObject(), row->parent) : nullptr;
    GameObject* obj = GameObject::Create(name, bone ? bone : rig.gameObject());
    auto* r = obj->AddComponent<SpriteRenderer>();
    // The atlas is asked for the full name including the view letter, so front and side have
    // separate pictures.
    auto sprite = platform::render::AtlasLibrary::Current().GetSprite(CharacterRigBuilder::kSkinAtlas, name);
    r->set_sprite(sprite ? sprite
                         : platform::render::Sprite::Create(platform::render::Texture::Create(s.w, s.h, {255, 255, 255, 255})));
  }
  // Has to follow the loop: it finds the objects just created by name, stores their renderers and
  // applies the sorting from the layout table.
  skin->SetSkinSpriteRenderer();
  rig.characterSkin = skin;
}

// Works in two passes: first every part is added and stored in the rig, then each one creates its
// renderers. By the second pass all parts are reachable through the rig and carry their view,
// container and accessory type.
void CharacterRigBuilder::AddParts(Character& rig, CharacterSpriteContainer* c) {
  rig.characterBackHair = AddPart<CharacterBackHair>(rig, c);
  rig.characterFrontHair = AddPart<CharacterFrontHair>(rig, c);
  rig.characterEye = AddPart<CharacterEye>(rig, c);
  rig.characterEyebrow = AddPart<CharacterEyebrow>(rig, c);
  rig.characterMouth = AddPart<CharacterMouth>(rig, c);
  rig.characterFace = AddPart<CharacterFace>(rig, c);
  rig.characterInner = AddPart<CharacterInner>(rig, c);
  rig.characterOuter = AddPart<CharacterOuter>(rig, c);
  rig.characterPant = AddPart<CharacterPant>(rig, c);
  rig.characterSkirt = AddPart<CharacterSkirt>(rig, c);
  rig.characterOnepiece = AddPart<CharacterOnepiece>(rig, c);
  rig.characterShoes = AddPart<CharacterShoes>(rig, c);
  rig.characterSocks = AddPart<CharacterSocks>(rig, c);
  rig.characterAccHead = AddPart<CharacterAccHead>(rig, c);
  rig.characterAccEye = AddSingle(rig, c, CharacterPartType::ACCESSORY_EYE);
  rig.characterAccEar = AddPart<CharacterAccEar>(rig, c);
  rig.characterAccMouth = AddSingle(rig, c, CharacterPartType::ACCESSORY_MOUTH);
  rig.characterAccNeck = AddSingle(rig, c, CharacterPartType::ACCESSORY_NECK);
  rig.characterAccHand = AddPart<CharacterAccHand>(rig, c);
  rig.characterAccBody = AddPart<CharacterAccBody>(rig, c);
  rig.characterAccFace = AddSingle(rig, c, CharacterPartType::ACCESSORY_FACE);
  rig.characterAccBackground = AddSingle<CharacterAccBackground>(rig, c, CharacterPartType::ACCESSORY_BACKGROUND);
  // Walks the part types from 1 up to and including ACCESSORY_BACKGROUND and skips those for which
  // the rig returns no part. A type added after ACCESSORY_BACKGROUND would not be reached.
  for (int t = 1; t <= static_cast<int>(CharacterPartType::ACCESSORY_BACKGROUND); ++t)
    if (CharacterPart* part = rig.GetCharacterPart(static_cast<CharacterPartType>(t))) part->SetPartSpriteRenderer();
}

// Needs the bones and the back hair part, so it runs after both exist. The component goes on the
// head bone, which is where BindSkins looks for it.
void CharacterRigBuilder::AddHairMovement(Character& rig) {
  GameObject* head = Bone(rig, B::HEAD);
  const std::string v(rig.characterBone->DirectionSmallChar());
  // The chains hang through both hair pictures: the lower ends of the front hair and the lower
  // half of the back hair bend with the lower bones.
  auto chain = [&](const char* side, float x) {
    // Each chain is three bones, one under the other. With steps of -0.35 they lie at 1.3, 0.95
    // and 0.6 above the head bone, and a front left chain starts with "bone_f_hair_left".
    GameObject* top = GameObject::Create("bone_" + v + "_hair_" + side, head);
    top->transform().set_localPosition({x, 1.3f, 0});
    GameObject* b1 = GameObject::Create("bone_" + v + "_hair_" + side + "_bottom1", top);
    b1->transform().set_localPosition({0, -0.35f, 0});
    GameObject* b2 = GameObject::Create("bone_" + v + "_hair_" + side + "_bottom2", b1);
    b2->transform().set_localPosition({0, -0.35f, 0});
    // The lowest bone is not returned, because it is the only child of the middle one and is
    // reached with GetChild(0).
    return std::pair{top, b1};
  };
  auto* move = head->AddComponent<CharacterHairMovement>();
  move->characterHair = rig.characterBackHair.get();
  move->headBone = head;
  auto [left, left1] = chain("left", 0.45f);
  auto [right, right1] = chain("right", -0.45f);
  auto [center, center1] = chain("center", 0);
  move->hairLeftBone = left;
  move->hairLeftBoneBottom1 = left1;
  move->hairLeftBoneBottom2 = left1->GetChild(0);
  move->hairRightBone = right;
  move->hairRightBoneBottom1 = right1;
  move->hairRightBoneBottom2 = right1->GetChild(0);
  // Only the middle bone of the centre chain is stored. BindSkins gets the upper one as its parent
  // and the lower one as its first child.
  move->centerBoneBottom1 = center1;
  (void)center;
}

void CharacterRigBuilder::BindSkins(Character& rig) {
  GameObject* head = Bone(rig, B::HEAD);
  const auto* move = head ? head->GetComponent<CharacterHairMovement>() : nullptr;
  if (move) {
    // Ten bones in a fixed order: the head, then the left, right and centre chains from top to
    // bottom. Both hair pictures receive the same list. The centre chain is guarded because its
    // outer bones are derived from the stored middle one, so a missing middle bone leaves three
    // null entries.
    GameObject* const hairBones[] = {
        head, move->hairLeftBone.get(), move->hairLeftBoneBottom1.get(), move->hairLeftBoneBottom2.get(),
        move->hairRightBone.get(), move->hairRightBoneBottom1.get(), move->hairRightBoneBottom2.get(),
        move->centerBoneBottom1.get() ? move->centerBoneBottom1->parent() : nullptr, move->centerBoneBottom1.get(),
        move->centerBoneBottom1.get() ? move->centerBoneBottom1->GetChild(0) : nullptr};
    for (CharacterHair* hair : {static_cast<CharacterHair*>(rig.characterBackHair.get()),
                                static_cast<CharacterHair*>(rig.characterFrontHair.get())})
      if (hair) hair->BindSkins(hairBones);
  }
  // The skirt brings its own bones, so it is bound even when the head has no hair movement.
  if (CharacterSkirt* skirt = rig.characterSkirt.get()) skirt->BindSkirtSkin();
}

// Runs after BuildSkin and AddParts, because the outline takes its handles to skin, hair and
// garments from the rig's fields as they stand at this moment.
void CharacterRigBuilder::AddDecorations(Character& rig) {
  GameObject* obj = rig.gameObject();
  if (rig.directionType == CharacterDirectionType::S)
    rig.characterSpriteSort = obj->AddComponent<CharacterSideSpriteSort>();
  else
    rig.characterSpriteSort = obj->AddComponent<CharacterFrontSpriteSort>();

  auto* outline = obj->AddComponent<CharacterOutline>();
  outline->characterSkin = rig.characterSkin.get();
  outline->characterBackHair = rig.characterBackHair.get();
  outline->characterFrontHair = rig.characterFrontHair.get();
  outline->characterOuter = rig.characterOuter.get();
  outline->characterPant = rig.characterPant.get();
  outline->characterSkirt = rig.characterSkirt.get();
  outline->characterShoes = rig.characterShoes.get();
  outline->characterSocks = rig.characterSocks.get();
  outline->outlineMaterial = platform::render::Material::Create("CharacterOutline");
  rig.characterOutline = outline;

  auto* emoge = obj->AddComponent<CharacterEmoge>();
  emoge->spriteContainer = rig.spriteContainer;
  GameObject* bubble = GameObject::Create(ViewName("renderer_#_emoge", rig.directionType), Bone(rig, B::HEAD));
  // This position survives Layout, since no key in the place table occurs in "renderer_f_emoge" or
  // its side counterpart.
  bubble->transform().set_localPosition({0.9f, 1.3f, 0});
  auto* bubbleRenderer = bubble->AddComponent<SpriteRenderer>();
  bubbleRenderer->set_sortingLayerName(CharacterSpriteSort::CHARACTER_CODY_LAYER_NAME);
  // Layer and order are set by hand because this renderer is created directly, without
  // SpawnSpriteRenderer and its table lookup.
  bubbleRenderer->set_sortingOrder(80);
  emoge->emogeSpriteRenderer = bubbleRenderer;
  rig.characterEmoge = emoge;
}

void CharacterRigBuilder::AttachExtraRenderers(GameObject* rig) {
  // Candidates are gathered first because SetParent changes the rig's child list, which must not
  // happen while that list is being walked.
  std::vector<GameObject*> extras;
  for (const auto& child : rig->children())
    if (child->GetComponent<SpriteRenderer>() && !RowNamed(child->name()))
      extras.push_back(child.get());
  for (GameObject* obj : extras) {
    std::string_view base = obj->name();
    // Cuts the name at the last underscore until a table row matches, so the longest known prefix
    // wins. A name "renderer_f_x_back" tries "renderer_f_x", then "renderer_f", then "renderer".
    // With no match the object stays on the rig.
    for (size_t cut = base.rfind('_'); cut != std::string_view::npos; cut = base.rfind('_')) {
      base = base.substr(0, cut);
      const CharacterSpriteRenderData* row = RowNamed(base);
      if (!row) continue;
      // The search ends at the first matching row even if its bone is absent; shorter prefixes are
      // not tried.
      if (GameObject* bone = CharacterPart::FindInTree(rig, row->parent)) obj->SetParent(bone, false);
      break;
    }
  }
}

// Visits the whole tree below `root` but moves only objects with a SpriteRenderer, so bones keep
// the offsets they were given. A renderer whose name matches no key keeps its current position and
// scale.
void CharacterRigBuilder::Layout(GameObject* root, CharacterDirectionType view) {
  const bool side = view == CharacterDirectionType::S;
  for (const auto& child : root->children()) {
    GameObject* obj = child.get();
    if (obj->GetComponent<SpriteRenderer>()) {
      const std::string_view name = obj->name();
      for (const Place& p : kPlaces) {
        if (name.find(p.key) == std::string_view::npos) continue;
        // Overwrites whatever position the renderer was created with. It is relative to the
        // parent, so the renderer must already hang on its final bone.
        obj->transform().set_localPosition({side ? p.sideX : p.x, p.y, 0});
        obj->transform().set_localScale({p.scale, p.scale, 1});
        break;
      }
    }
    Layout(obj, view);
  }
}

Character* CharacterRigBuilder::Build(GameObject* parent, const char* name, CharacterDirectionType view,
                                      CharacterSpriteContainer* container) {
  GameObject* obj = GameObject::Create(name, parent);
  auto* rig = obj->AddComponent<Character>();
  // View and container are set before any building step, since the skin, parts and decorations
  // read the view from the rig.
  rig->directionType = view;
  rig->spriteContainer = container;
  BuildSkeleton(obj, view);
  auto* bone = obj->AddComponent<CharacterBone>();
  bone->direction = view;
  // Runs once the skeleton exists and before anything asks the rig for a bone.
  bone->FindBoneObject();
  rig->characterBone = bone;
  BuildSkin(*rig);
  AddParts(*rig, container);
  AddHairMovement(*rig);
  AddDecorations(*rig);
  // Comes before Layout, because the places are offsets from a bone and would be wrong for
  // pictures still hanging on the rig.
  AttachExtraRenderers(obj);
  Layout(obj, view);
  // Comes last so that the bones are bound with every picture already at its final place and
  // scale. Moving or scaling a picture after this would no longer match the bound pose.
  BindSkins(*rig);
  return rig;
}

}  // namespace brisora
