#include "avatar/capture/IconCaptureBuilder.h"

#include "avatar/items/AvatarPopupsBuilder.h"
#include "avatar/capture/CharacterCaptureCamera.h"
#include "avatar/rig/CharacterDirection.h"
#include "avatar/capture/CustomIconCaptureCamera.h"
#include "avatar/capture/CustomIconCaptureCharacter.h"
#include "avatar/capture/CustomIconCaptureDropDown.h"
#include "avatar/capture/CustomIconCaptureManager.h"
#include "avatar/items/ItemIconCache.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

namespace {

using platform::GameObject;

GameObject* Widget(const char* name, GameObject* parent, platform::Vector2 size, platform::Vector2 pos) {
  GameObject* go = GameObject::Create(name, parent);
  auto* rt = go->AddComponent<platform::ui::RectTransform>();
  rt->set_sizeDelta(size);
  rt->set_anchoredPosition(pos);
  go->AddComponent<platform::ui::Image>();
  return go;
}

platform::ui::Label* Caption(GameObject* parent, const char* name, const char* text) {
  GameObject* go = GameObject::Create(name, parent);
  go->AddComponent<platform::ui::RectTransform>()->set_sizeDelta({500, 100});
  auto* label = go->AddComponent<platform::ui::Label>();
  label->set_raycastTarget(false);
  label->set_text(text);
  return label;
}

}  // namespace

CustomIconCaptureManager* IconCaptureBuilder::Build(GameObject* parent) {
  GameObject* root = GameObject::Create("CustomIconCaptureManager", parent);
  auto* manager = root->AddComponent<CustomIconCaptureManager>();

  CharacterCaptureCamera* capture = CharacterCaptureCamera::Build(root);
  auto* rig = root->AddComponent<CustomIconCaptureCharacter>();
  rig->character = capture->character->FrontCharacter();
  auto* camera = root->AddComponent<CustomIconCaptureCamera>();
  camera->characterCaptureCamera = capture;
  camera->captureCamera = capture->renderCamera.get();

  ItemIconCache* cache = AvatarPopupsBuilder::BuildItemIconCache(root);
  CustomIconCaptureManager::BindCaptureHooks(*cache, *rig, *camera);
  manager->loader = cache;

  GameObject* canvas = platform::ui::Canvas::Create("Canvas", root, 0)->gameObject();
  GameObject* listObject = Widget("captureDropDown", canvas, {500, 100}, {0, 300});
  auto* dropdown = listObject->AddComponent<platform::ui::Dropdown>();
  dropdown->set_captionText(Caption(listObject, "Label", ""));
  auto* list = listObject->AddComponent<CustomIconCaptureDropDown>();
  list->dropdown = dropdown;
  list->Init();
  manager->captureDropDown = list;

  GameObject* start = Widget("btnStartCapture", canvas, {500, 100}, {0, 0});
  Caption(start, "Text", "Capture");
  platform::Weak<CustomIconCaptureManager> owner(manager);
  start->AddComponent<platform::ui::Button>()->onClick.Add([owner] {
    if (CustomIconCaptureManager* m = owner.get()) m->StartCapture();
  });
  return manager;
}

}  // namespace brisora
