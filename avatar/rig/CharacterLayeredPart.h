#pragma once
// A part drawn by a fixed list of renderers: entry i of a lookup goes to renderer i.

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "avatar/rig/CharacterPart.h"
#include "platform/core/Weak.h"

namespace brisora {

class CharacterSpriteContainer;

class CharacterLayeredPart : public CharacterPart {
 public:
  using SpritePtr = std::shared_ptr<platform::render::Sprite>;
  using SpriteList = std::vector<SpritePtr>;

  // Renderer `i`; null when the entry has none or it is gone.
  platform::render::SpriteRenderer* Renderer(int i) const;
  int RendererCount() const { return static_cast<int>(renderers_.size()); }
  // Entry `i`, or null past the end.
  static SpritePtr At(std::span<const SpritePtr> sprites, size_t i) {
    return i < sprites.size() ? sprites[i] : nullptr;
  }

  // Binds every skinned renderer of this part to `bones` in their current pose (end of rig build).
  void BindSkins(std::span<platform::GameObject* const> bones);

  void ActiveRender() override { ShowAll(true); }
  void DisableRender() override { ShowAll(false); }

 protected:
  // Spawns one renderer per name pattern ('#' = view letter; an empty pattern leaves that entry
  // without a renderer) at the anchor of `rect`; `skinned` ones bend with bones (BindSkins).
  void SpawnRenderers(std::initializer_list<std::string_view> patterns, PartRect rect, bool skinned = false);
  // Entry i to renderer i; renderers past the entries are emptied.
  void Show(std::span<const SpritePtr> sprites);
  using Lookup = SpriteList (CharacterSpriteContainer::*)(int, CharacterDirectionType) const;
  // The pictures `lookup` gives for `code` in this view; empty without a container.
  SpriteList Find(Lookup lookup, int code) const;
  // `tmpl` with "{0}" replaced by the view letter and "{1}" by `word`.
  std::string TemplateName(std::string_view tmpl, std::string_view word = {}) const;
  void ShowAll(bool show);

 private:
  std::vector<platform::Weak<platform::render::SpriteRenderer>> renderers_;
};

}  // namespace brisora
