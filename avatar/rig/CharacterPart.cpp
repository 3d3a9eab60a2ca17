/*
 * Gives avatar parts their shared groundwork: view letters, region anchors, tree lookup and the
 * making of picture renderers. A part asks for a renderer by name; the name is searched through
 * the whole rig, and only a miss creates a new object. The layout table row of the same name then
 * decides its parent and sorting. Sprites come from the part's own container or, failing that, the
 * scene's. Raw pointers handed out here are borrowed from the object tree.
 */
#include "avatar/rig/CharacterPart.h"

#include <algorithm>

#include "avatar/rig/Character.h"
#include "avatar/catalog/CharacterSpriteContainer.h"
#include "avatar/catalog/CharacterSpriteRenderDataContainer.h"
#include "platform/core/GameObject.h"
#include "platform/render/SkinnedSpriteRenderer.h"

namespace brisora {

using platform::GameObject;
using platform::render::SpriteRenderer;

// Must yield at least one character, because ViewName reads the first one without checking.
std::string_view CharacterPart::DriectionSmallChar() const {
  return CharacterSpriteContainer::DirectionLetter(directionType);
}

// Any view other than S uses the front anchors. A `part` outside the four cases falls through to
// the front top anchor, even in the side view.
platform::Vector2 CharacterPart::GetPartPosition(PartRect part, CharacterDirectionType view) {
  const bool side = view == CharacterDirectionType::S;
  switch (part) {
    case PartRect::FACE: return side ? SIDE_FACE_POS : FRONT_FACE_POS;
    case PartRect::HAIR: return side ? SIDE_HAIR_POS : FRONT_HAIR_POS;
    case PartRect::TOP: return side ? SIDE_TOP_POS : FRONT_TOP_POS;
    case PartRect::BOTTOM: return side ? SIDE_BOTTOM_POS : FRONT_BOTTOM_POS;
  }
  return FRONT_TOP_POS;
}

GameObject* CharacterPart::RigRoot() const {
  if (auto* rig = gameObject()->GetComponentInParent<CharacterCody::Character>()) return rig->gameObject();
  GameObject* top = gameObject();
  while (top->parent()) top = top->parent();
  return top;
}

// Tests a node before its children, so with duplicate names the first in child order wins. A null
// root gives null, which lets callers chain lookups without checking each step.
GameObject* CharacterPart::FindInTree(GameObject* root, std::string_view name) {
  if (!root) return nullptr;
  if (root->name() == name) return root;
  for (const auto& child : root->children())
    if (GameObject* found = FindInTree(child.get(), name)) return found;
  return nullptr;
}

std::string CharacterPart::ViewName(std::string_view pattern) const {
  std::string name(pattern);
  const char letter = DriectionSmallChar()[0];
  for (char& c : name)
    if (c == '#') c = letter;
  return name;
}

namespace {

// The layout row of `name`; null (silently: some renderers, like a back picture, have none).
const CharacterSpriteRenderData* LayoutRow(std::string_view name) {
  const auto& rows = CharacterSpriteRenderDataContainer::Datas();
  auto it = std::find_if(rows.begin(), rows.end(), [&](const CharacterSpriteRenderData& r) { return r.name == name; });
  return it == rows.end() ? nullptr : &*it;
}

}  // namespace

void CharacterPart::SpawnSpriteRenderer(std::string_view name, platform::Vector3 localPos,
                                        platform::Vector3 localRotate, SpriteRenderer*& outSprite, bool skinned) {
  const CharacterSpriteRenderData* row = LayoutRow(name);
  GameObject* root = RigRoot();
  auto add = [skinned](GameObject* obj) -> SpriteRenderer* {
    if (skinned) return obj->AddComponent<platform::render::SkinnedSpriteRenderer>();
    return obj->AddComponent<SpriteRenderer>();
  };
  // The search covers the whole rig, so an object made earlier, even by another part, is reused.
  // Its position and rotation stay as they are, and `skinned` matters only if it has no renderer
  // yet.
  if (GameObject* existing = FindInTree(root, name)) {
    outSprite = existing->GetComponent<SpriteRenderer>();
    if (!outSprite) outSprite = add(existing);
  } else {
    GameObject* obj = GameObject::Create(std::string(name), gameObject());
    obj->transform().set_localPosition(localPos);
    obj->transform().set_localEulerAngles(localRotate);
    // Without a row, or when the row's parent is not in the rig, the object stays under this part.
    if (row)
      if (GameObject* parent = FindInTree(root, row->parent)) obj->SetParent(parent, true);
    outSprite = add(obj);
  }
  if (row) {
    outSprite->set_sortingLayerName(row->sortLayerName);
    outSprite->set_sortingOrder(row->sortOrder);
  }
}

const CharacterSpriteContainer* CharacterPart::Sprites() const {
  if (const CharacterSpriteContainer* own = spriteContainer.get()) return own;
  return CharacterSpriteContainer::Instance();
}

// A missing renderer is ignored, but a null sprite is passed on and replaces the current picture.
void CharacterPart::PutSprite(SpriteRenderer* renderer, std::shared_ptr<platform::render::Sprite> sprite) {
  if (renderer) renderer->set_sprite(std::move(sprite));
}

void CharacterPart::ShowRenderer(SpriteRenderer* renderer, bool show) {
  if (renderer) renderer->gameObject()->SetActive(show);
}

}  // namespace brisora
