/*
 * Assembles the icon tool's objects and wires them so that a button click runs through the manager
 * to the icon cache, whose hooks lead on to the rig and the icon camera. The capture set is built
 * first because the rig and the camera take their targets from it. The widgets come last and reach
 * the manager through a field and a weak click handler.
 */
#include "avatar/capture/IconCaptureBuilder.h"

#include "app/widgets/UiKit.h"
#include "avatar/items/AvatarPopupsBuilder.h"
#include "avatar/capture/CharacterCaptureCamera.h"
#include "avatar/rig/CharacterDirection.h"
#include "avatar/capture/CustomIconCaptureCamera.h"
#include "avatar/capture/CustomIconCaptureCharacter.h"
#include "avatar/capture/CustomIconCaptureDropDown.h"
#include "avatar/capture/CustomIconCaptureManager.h"
#include "avatar/items/ItemIconCache.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Dropdown.h"

namespace brisora {

namespace {

using platform::GameObject;
using K = UiKit;

// The tool's captions keep the label defaults: white, from the top-left corner.
constexpr K::TextLook kCaptionLook{.color = UiPalette::kCaptionLight, .align = platform::ui::TextAnchor::UpperLeft};
constexpr platform::Vector2 kWidgetSize{500, 100};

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
  // Bound before the start button exists, so that a click finds the hooks set.
  CustomIconCaptureManager::BindCaptureHooks(*cache, *rig, *camera);
  manager->loader = cache;

  GameObject* canvas = K::Canvas("Canvas", root, 0);
  GameObject* listObject =
      K::Image("captureDropDown", canvas, {kWidgetSize, {0, 300}}, UiPalette::kWindow)->gameObject();
  auto* dropdown = listObject->AddComponent<platform::ui::Dropdown>();
  dropdown->set_captionText(K::Text("Label", listObject, {kWidgetSize}, kCaptionLook));
  auto* list = listObject->AddComponent<CustomIconCaptureDropDown>();
  list->dropdown = dropdown;
  // Should Awake run inside AddComponent, the dropdown field is still unset then and Init returns
  // early; this call fills the list once the field is set.
  list->Init();
  manager->captureDropDown = list;

  const K::Caption caption{.text = "Capture", .look = kCaptionLook};
  platform::ui::Button* start = K::Button("btnStartCapture", canvas, {kWidgetSize}, UiPalette::kWindow, caption);
  // The handler holds the manager weakly, so a click after its destruction does nothing.
  platform::Weak<CustomIconCaptureManager> owner(manager);
  start->onClick.Add(owner, [owner] {
    if (CustomIconCaptureManager* m = owner.get()) m->StartCapture();
  });
  return manager;
}

}  // namespace brisora
