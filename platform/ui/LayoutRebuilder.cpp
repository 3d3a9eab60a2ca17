/*
 * Lays out a subtree in two passes: first from the leaves up, so that sizes depending on content
 * settle, then from the root down, so that children are arranged in their parents' settled rects.
 * Both passes go through ApplyTo, which handles a single object.
 */
#include "platform/ui/LayoutRebuilder.h"

#include "platform/core/GameObject.h"
#include "platform/ui/ComponentKinds.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

namespace {

void Rebuild(GameObject& go) {
  // An inactive object ends the walk here, its whole subtree included.
  if (!go.activeInHierarchy()) return;
  LayoutRebuilder::ApplyTo(go);
  for (const auto& child : go.children()) Rebuild(*child);
}

// A fitter at the root may depend on the layout below it, so the children go first once.
void Settle(GameObject& go) {
  for (const auto& child : go.children())
    if (child->activeInHierarchy()) Settle(*child);
  LayoutRebuilder::ApplyTo(go);
}

}  // namespace

void LayoutRebuilder::ApplyTo(GameObject& go) {
  uint8_t kinds = 0;
  for (const auto& c : go.components()) kinds |= ComponentKinds::Of(*c);
  ApplyTo(go, kinds);
}

void LayoutRebuilder::ApplyTo(GameObject& go, uint8_t kinds) {
  // Fitters run before groups, so a group arranges its children in the size just fitted. The kind
  // bits spare objects without such components the casts.
  if (kinds & ComponentKinds::kContentSizeFitter)
    for (const auto& c : go.components())
      if (auto* f = dynamic_cast<ContentSizeFitter*>(c.get()); f && f->isActiveAndEnabled()) f->Fit();
  if (kinds & ComponentKinds::kLayoutGroup)
    for (const auto& c : go.components())
      if (auto* g = dynamic_cast<LayoutGroup*>(c.get()); g && g->isActiveAndEnabled()) g->Arrange();
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
  if (!root) return;
  Settle(*root->gameObject());
  Rebuild(*root->gameObject());
}

}  // namespace platform::ui
