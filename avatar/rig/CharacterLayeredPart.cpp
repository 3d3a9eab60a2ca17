/*
 * Keeps a part's renderers in a numbered list and feeds them pictures by position. SpawnRenderers
 * builds the list and has to run first, because showing, skin binding and visibility all walk it.
 * The renderers are held weakly, so an entry can become null while its number stays valid.
 */
#include "avatar/rig/CharacterLayeredPart.h"

#include "avatar/catalog/CharacterSpriteContainer.h"
#include "platform/core/GameObject.h"
#include "platform/render/SkinnedSpriteRenderer.h"

namespace brisora {

using platform::GameObject;
using platform::render::SpriteRenderer;

SpriteRenderer* CharacterLayeredPart::Renderer(int i) const {
  return i >= 0 && i < RendererCount() ? renderers_[i].get() : nullptr;
}

void CharacterLayeredPart::SpawnRenderers(std::initializer_list<std::string_view> patterns, PartRect rect,
                                          bool skinned) {
  const platform::Vector2 anchor = GetPartPosition(rect, directionType);
  renderers_.clear();
  for (std::string_view pattern : patterns) {
    SpriteRenderer* r = nullptr;
    if (!pattern.empty()) SpawnSpriteRenderer(ViewName(pattern), {anchor.x, anchor.y, 0}, {}, r, skinned);
    // An entry with an empty pattern is stored as null rather than left out, so the entries after
    // it keep their numbers.
    renderers_.emplace_back(r);
  }
}

void CharacterLayeredPart::BindSkins(std::span<GameObject* const> bones) {
  for (const auto& weak : renderers_) {
    // Renderers spawned without skinning fail this cast and are skipped, as are those already
    // gone.
    if (auto* skin = dynamic_cast<platform::render::SkinnedSpriteRenderer*>(weak.get())) {
      skin->SetBones(bones);
      skin->Bind();
    }
  }
}

// Runs over the renderers, not the pictures: with 2 renderers and 1 picture, renderer 1 gets null
// and can't keep the previous item's picture. Surplus pictures are ignored.
void CharacterLayeredPart::Show(std::span<const SpritePtr> sprites) {
  for (int i = 0; i < RendererCount(); ++i)
    PutSprite(renderers_[i].get(), i < static_cast<int>(sprites.size()) ? sprites[i] : nullptr);
}

CharacterLayeredPart::SpriteList CharacterLayeredPart::Find(Lookup lookup, int code) const {
  const CharacterSpriteContainer* c = Sprites();
  return c ? (c->*lookup)(code, directionType) : SpriteList{};
}

// With view letter "f" and word "hip", "a_{0}_{1}" becomes "a_f_hip". Each search resumes after
// the inserted value, so a word that contains its own placeholder can't cause an endless loop.
std::string CharacterLayeredPart::TemplateName(std::string_view tmpl, std::string_view word) const {
  std::string name(tmpl);
  const std::pair<std::string_view, std::string_view> keys[] = {{"{0}", DriectionSmallChar()}, {"{1}", word}};
  for (const auto& [key, value] : keys)
    for (size_t at = name.find(key); at != std::string::npos; at = name.find(key, at + value.size()))
      name.replace(at, key.size(), value);
  return name;
}

void CharacterLayeredPart::ShowAll(bool show) {
  for (const auto& r : renderers_) ShowRenderer(r.get(), show);
}

}  // namespace brisora
