/*
 * Holds the renderers of a part and fills them by index. SpawnRenderers builds the list from name
 * patterns, and Show then pairs sprite i with renderer i, so it has nothing to fill before that.
 */
#include "avatar/CharacterLayeredPart.h"

#include "platform/core/GameObject.h"

namespace brisora {

using platform::render::SpriteRenderer;

SpriteRenderer* CharacterLayeredPart::Renderer(int i) const {
  return i >= 0 && i < RendererCount() ? renderers_[i].get() : nullptr;
}

void CharacterLayeredPart::SpawnRenderers(std::initializer_list<std::string_view> patterns, PartRect rect) {
  // The anchor depends on directionType, which has to be set before spawning.
  const platform::Vector2 anchor = GetPartPosition(rect, directionType);
  renderers_.clear();
  for (std::string_view pattern : patterns) {
    SpriteRenderer* r = nullptr;
    if (!pattern.empty()) SpawnSpriteRenderer(ViewName(pattern), {anchor.x, anchor.y, 0}, {}, r);
    // An empty pattern still adds a null entry, so later indexes stay in step with the sprites.
    renderers_.emplace_back(r);
  }
}

void CharacterLayeredPart::Show(const SpriteList& sprites) {
  // Renderers past the end of the list get null, which removes the previous outfit's picture;
  // surplus sprites are ignored.
  for (int i = 0; i < RendererCount(); ++i)
    PutSprite(renderers_[i].get(), i < static_cast<int>(sprites.size()) ? sprites[i] : nullptr);
}

void CharacterLayeredPart::ShowAll(bool show) {
  for (const auto& r : renderers_) ShowRenderer(r.get(), show);
}

}  // namespace brisora
