/*
 * Assembles avatar children and components in code, drawing each picture with generated
 * placeholder art. AddTo has no duplicate check, so call it once per avatar root; AddHeartEffect
 * works on the shared pool and may be called again. Both paths leave their effect objects inactive
 * once set up.
 */
#include "world/social/SocialCharacterPrefab.h"

#include "app/effects/EffectManager.h"
#include "platform/render/PlaceholderArt.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "world/social/CharBenManager.h"
#include "world/social/CharEffectManager.h"
#include "world/social/CharHeartManager.h"
#include "world/social/HeartEffect.h"
#include "world/social/PopEffect.h"

namespace brisora {

using platform::GameObject;

namespace {
constexpr const char* kLayer = "CHARACTER_ACCESORRY";
constexpr int kOrder = 1100;

platform::render::SpriteRenderer* Picture(GameObject* go, const char* art, float size, platform::Color color) {
  auto* r = go->AddComponent<platform::render::SpriteRenderer>();
  r->set_sprite(platform::render::Sprite::Create(platform::render::PlaceholderArt::Generate(art, 64, 64)));
  r->set_size({size, size});
  r->set_color(color);
  r->set_sortingLayerName(kLayer);
  r->set_sortingOrder(kOrder);
  return r;
}
}  // namespace

void SocialCharacterPrefab::AddTo(GameObject& root) {
  GameObject* start = GameObject::Create("heartStartPosition", &root);
  start->transform().set_localPosition({0, kHeartStartY, 0});
  // Needs the anchor created just above, which stays a child of the root and so moves with the
  // avatar.
  root.AddComponent<CharHeartManager>()->startPosition = start;
  root.AddComponent<CharBenManager>();
  AddPop(root, HeartEffect::kArriveEffect, {1, 0.4f, 0.55f, 1});
  AddPop(root, "Congratulate", {1, 0.85f, 0.3f, 1});
  root.AddComponent<CharEffectManager>();
}

void SocialCharacterPrefab::AddPop(GameObject& root, const char* effectName, platform::Color color) {
  GameObject* go = GameObject::Create(effectName, &root);
  go->transform().set_localPosition({0, kPopY, 0});
  // Pops are drawn at twice the flying heart's size: 1.2 * 2 = 2.4.
  Picture(go, effectName, kHeartSize * 2, color);
  go->AddComponent<PopEffect>()->effectName = effectName;
  go->SetActive(false);
}

void SocialCharacterPrefab::AddHeartEffect(EffectManager& pool) {
  // Null slots are skipped, and a template already holding this name ends the call before anything
  // is created. The match is on effectName, so the new template must have it set before joining
  // the pool.
  for (auto& t : pool.effects)
    if (t && t->effectName == HeartEffect::kName) return;
  GameObject* go = GameObject::Create(HeartEffect::kName, pool.gameObject());
  Picture(go, HeartEffect::kName, kHeartSize, {1, 0.35f, 0.5f, 1});
  auto* heart = go->AddComponent<HeartEffect>();
  heart->effectName = HeartEffect::kName;
  go->SetActive(false);
  pool.effects.emplace_back(heart);
}

}  // namespace brisora
