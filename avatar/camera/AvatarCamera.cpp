/*
 * Builds a fixed orthographic camera and, when the atlas has the named picture, hangs it as a
 * child that moves with the camera.
 */
#include "avatar/camera/AvatarCamera.h"

#include <limits>

#include "platform/core/GameObject.h"
#include "platform/render/AtlasLibrary.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace brisora {

platform::render::Camera* AvatarCamera::Build(platform::Color background, std::string_view backdrop) {
  auto* cam = platform::GameObject::Create("Main Camera")->AddComponent<platform::render::Camera>();
  cam->set_orthographicSize(kHalfHeight);
  cam->transform().set_localPosition({0, 1.8f, -10});
  cam->set_backgroundColor(background);
  auto picture = backdrop.empty() ? nullptr : platform::render::AtlasLibrary::Current().GetSprite("UI", backdrop);
  if (!picture) return cam;
  // Behind everything the camera draws, scaled to cover the view's height.
  platform::GameObject* go = platform::GameObject::Create("Backdrop", cam->gameObject());
  // The camera's z of -10 plus 10 puts the picture on the avatar's plane, z 0, so depth cannot
  // separate them and the lowest sorting order must.
  go->transform().set_localPosition({0, 0, 10});
  const float height = picture->rect().height / picture->pixelsPerUnit();
  // The view is 8 units high: a picture of 1024 pixels at 100 per unit is 10.24 units high and
  // gets scale 0.78125.
  const float scale = 2 * kHalfHeight / height;
  go->transform().set_localScale({scale, scale, 1});
  auto* r = go->AddComponent<platform::render::SpriteRenderer>();
  r->set_sprite(std::move(picture));
  r->set_sortingOrder(std::numeric_limits<short>::min());
  return cam;
}

}  // namespace brisora
