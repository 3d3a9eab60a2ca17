/*
 * Assembles the whole studio scene and connects its parts by direct pointers. BuildStudio runs in
 * dependency order: cameras and manager first, then the background and picture canvases, the
 * pointer input, the edit controls, the screenshot view, and finally saving and the popup. The
 * third argument of each canvas stacks it, from 0 for the background up to 100 for the popup.
 * Button handlers call the manager, the canvas container or the edit controls, so those objects
 * must exist before the buttons that capture them.
 */
#include "studio/scene/StudioSceneBuilder.h"

#include "app/ads/AdTopUI.h"
#include "app/base/LanguageManager.h"
#include "app/widgets/NativeSizeImage.h"
#include "app/widgets/UiKit.h"
#include "app/widgets/UiPalette.h"
#include "avatar/items/AvatarPopupsBuilder.h"
#include "studio/editing/ScalerDisableTargetImage.h"
#include "studio/editing/StudioObjectSelecter.h"
#include "studio/editing/StudioObjectTrashImage.h"
#include "studio/objects/LocalPathImage.h"
#include "studio/objects/StudioSpriteContainer.h"
#include "studio/scene/StudioButtonCanvas.h"
#include "studio/scene/StudioListsBuilder.h"
#include "studio/scene/StudioManager.h"
#include "studio/scene/StudioPoolsBuilder.h"
#include "studio/scene/StudioScreenShotBuilder.h"
#include "studio/scene/StudioSlotsBuilder.h"
#include "platform/core/App.h"
#include "platform/render/AtlasLibrary.h"
#include "platform/render/Camera.h"

namespace brisora {

namespace ui = platform::ui;
using K = UiKit;
using P = UiPalette;
using platform::Color;
using platform::GameObject;

namespace {

// Centre height of the top row. With buttons 110 high, their upper edge lies at kTopControlsTop -
// 60 + 55, which is 5 below the limit.
constexpr float kTopY = SceneKit::kTopControlsTop - 60;
constexpr platform::Vector2 kTopButton{150, 110};

// The background component sits on the canvas, while the loader and the fitter sit on the image
// they change. The fitter's target size is left at its default here, unlike in the picture pools.
StudioBackground* BuildBackground(GameObject* canvas) {
  auto* bg = canvas->AddComponent<StudioBackground>();
  ui::Image* image = K::Image("bgImage", canvas, {{1080, 1920}}, Color::White());
  image->set_preserveAspect(true);
  bg->bgImage = image;
  auto* fitter = image->gameObject()->AddComponent<NativeSizeImage>();
  fitter->targetImage = image;
  bg->loadImageNativeSize = fitter;
  auto* loader = image->gameObject()->AddComponent<LocalPathImage>();
  loader->targetImage = image;
  bg->localPathImage = loader;
  return bg;
}

// The prefix keeps object names apart, as both the edit view and the screenshot view get a bar:
// "notice" gives "noticeBar" and "noticeText", "shotNotice" gives "shotNoticeBar" and
// "shotNoticeText". The bar starts hidden. Its top edge is at kTopY - 100, 45 below the bottom of
// the top buttons.
NoticeBar* BuildNoticeBar(GameObject* canvas, const std::string& prefix = "notice") {
  ui::Image* bg = K::Picture(prefix + "Bar", canvas, {{900, 100}, {0, kTopY - 150}}, Color::White());
  bg->set_sprite(platform::render::AtlasLibrary::Of(canvas->app()).GetSprite("UI", "panel_dark"));
  // Slicing keeps the panel's corners undistorted when the sprite is stretched to the wide, low
  // bar.
  bg->set_type(ui::ImageType::Sliced);
  auto* bar = bg->gameObject()->AddComponent<NoticeBar>();
  bar->noticeBg = bg;
  bar->noticeText = K::Text(prefix + "Text", bg->gameObject(), K::Box::Fill({20, 0}), {.size = 34, .color = Color::White()});
  bg->gameObject()->SetActive(false);
  return bar;
}

StudioObjectTrashImage* BuildTrash(GameObject* canvas, StudioObjectUIMouse* mouse, StudioObjectScaler* scaler) {
  // The area spans x from -110 to 110. The nearest top buttons, centred at -280 and 280 and 150
  // wide, end at -205 and 205, so 95 stays free on either side.
  GameObject* go = K::Rect("studioObjectTrashImage", canvas, {{220, 180}, {0, kTopY - 20}});
  auto* trash = go->AddComponent<StudioObjectTrashImage>();
  ui::Image* cast = K::Paint(go, {1, 1, 1, 0});
  // The clear image marks out the area but must not take touches, or it would block whatever lies
  // under it even while the trash picture is hidden.
  cast->set_raycastTarget(false);
  trash->castImage = cast;
  auto& atlas = platform::render::AtlasLibrary::Of(canvas->app());
  ui::Image* bg = K::Picture("trashBgImage", go, K::Box::Fill(), Color::White());
  trash->disableSprite = atlas.GetSprite("Studio", "studio_trash_off");
  trash->ableSprite = atlas.GetSprite("Studio", "studio_trash_on");
  bg->set_sprite(trash->disableSprite);
  bg->set_preserveAspect(true);
  // Only the picture is switched off. The root stays active, and with it the trash component.
  bg->gameObject()->SetActive(false);
  trash->trashBgImage = bg;
  trash->studioObjectUIMouse = mouse;
  trash->studioObjectScaler = scaler;
  return trash;
}

// `key` is a translation key, not the caption, and it is translated when the button is built. `x`
// is measured from the middle of the parent, so 440 puts the right edge at 515.
ui::Button* TopButton(const char* name, GameObject* parent, float x, const char* key) {
  return K::Button(name, parent, {kTopButton, {x, kTopY}}, P::kButton,
                   {.text = LanguageManager::TranslateLanguage(key), .look = {.size = 28, .shrinkTo = 18}});
}

StudioButtonCanvas* BuildControls(GameObject* canvas, StudioManager* manager, StudioCanvasContainer* canvases) {
  auto* controls = canvas->AddComponent<StudioButtonCanvas>();
  GameObject* top = K::Rect("topBar", canvas, K::Box::Fill());
  top->AddComponent<AdTopUI>();
  // From here on `canvas` means the top bar, so the buttons below become children of the object
  // with AdTopUI. The StudioButtonCanvas component was added before this and stays on the real
  // canvas.
  canvas = top;
  ui::Button* lobby = TopButton("lobbyButton", canvas, -440, "word_leave");
  lobby->onClick.Add(platform::Owner(manager), [manager] { manager->ToLobby(); });
  controls->previosButton = lobby->gameObject();
  ui::Button* reset = TopButton("trashButton", canvas, -280, "word_reset");
  reset->onClick.Add(platform::Owner(manager), [manager] { manager->OnClickReset(); });
  controls->trashButton = reset->gameObject();
  ui::Button* shot = TopButton("screenShotButton", canvas, 440, "studio_button_screenshot");
  shot->onClick.Add(platform::Owner(canvases), [canvases, manager] {
    // The selection frame stays out of the pictures.
    if (StudioObjectScaler* scaler = manager->studioObjectScaler.get()) scaler->DisableTarget();
    canvases->SetScreenShot();
  });
  controls->screenShotButton = shot->gameObject();
  ui::Button* full = TopButton("fullScreenButton", canvas, 280, "studio_button_fullscreen");
  full->onClick.Add(platform::Owner(controls), [controls] { controls->SetFullScreenMode(); });
  controls->sceneButton = full->gameObject();
  // Takes the same place as "screenShotButton" at x = 440, so the two must not be active together.
  // This one therefore starts hidden.
  ui::Button* back = TopButton("defaultButton", canvas, 440, "studio_button_back");
  back->onClick.Add(platform::Owner(controls), [controls] { controls->SetDefault(); });
  back->gameObject()->SetActive(false);
  controls->defaultButton = back->gameObject();
  return controls;
}

void BuildScreenShotView(StudioCanvasContainer* canvases, StudioManager* manager) {
  GameObject* shot = K::Canvas("screenShotCanvas", nullptr, 3);
  GameObject* top = K::Canvas("topButtonCanvas", nullptr, 4);
  GameObject* topBar = K::Rect("shotTopBar", top, K::Box::Fill());
  topBar->AddComponent<AdTopUI>();
  ui::Button* back = TopButton("backToEditButton", topBar, -440, "studio_button_back");
  back->onClick.Add(platform::Owner(canvases), [canvases] { canvases->SetCustom(); });
  // Passing `top` as the object to hide covers everything on that canvas: the back button and also
  // the slot buttons, which the next call adds to its bar.
  StudioScreenShotBuilder::Build(shot, top, BuildNoticeBar(shot, "shotNotice"));
  StudioSlotsBuilder::Build(topBar, manager);
  canvases->screenShotCanvas = shot;
  canvases->topButtonCanvas = top;
  GameObject* scene = K::Canvas("sceneCanvas", nullptr, 5);
  canvases->sceneCanvas = scene;
  // The canvases are switched off only after their contents are built, so the scene opens in the
  // edit view. The container already holds the pointers it needs to show them.
  for (GameObject* go : {shot, top, scene}) go->SetActive(false);
}

}  // namespace

StudioManager* StudioSceneBuilder::BuildStudio(const SceneKit::MoveScene& moveScene) {
  platform::App& app = platform::App::Current();
  // Everything up to EndBuild is created inside this bracket. There is no return in between, and
  // one added later would leave the build open.
  app.BeginBuild();
  auto* cam = GameObject::Create("Main Camera")->AddComponent<platform::render::Camera>();
  cam->transform().set_localPosition({0, 0, -10});
  cam->set_backgroundColor(P::kBackgroundCustom);

  auto* sprites = GameObject::Create("StudioSpriteContainer")->AddComponent<StudioSpriteContainer>();
  sprites->atlas = platform::render::AtlasLibrary::Of(app).Get(StudioSpriteContainer::kAtlasName);
  // Made before the pools because each pooled character image receives this camera. The lists and
  // the save component get the same one.
  CharacterCaptureCamera* capture = CharacterCaptureCamera::Build(nullptr, "characterCaptureCamera");

  auto* manager = GameObject::Create("StudioManager")->AddComponent<StudioManager>();
  manager->moveScene = moveScene;
  manager->characterCaptureCamera = capture;
  // The container shares the manager's object. Both are needed early, since the button handlers
  // capture their pointers.
  auto* canvases = manager->gameObject()->AddComponent<StudioCanvasContainer>();
  manager->studioCanvasContainer = canvases;

  GameObject* bgCanvas = K::Canvas("backgroundCanvas", nullptr, 0);
  StudioBackground* background = BuildBackground(bgCanvas);
  manager->studioBackground = background;
  GameObject* stickerCanvas = K::Canvas("stickerCanvs", nullptr, 1);
  // `pools` is local to this function. StudioListsBuilder gets its address further down, so that
  // address is valid only until this function returns; the spawners and scaler it points to live
  // on in the scene.
  const StudioPoolsBuilder::Pools pools = StudioPoolsBuilder::Build(stickerCanvas, capture);
  manager->stickerSpawner = pools.stickers;
  manager->speechBubbleSpawner = pools.speechBubbles;
  manager->frameSpawner = pools.frames;
  manager->characterImageSpawner = pools.characterImages;
  manager->studioObjectScaler = pools.scaler;
  // This link has to wait until here: the background is built first, and the scaler comes into
  // being only with the pools.
  background->bgImage->gameObject()->AddComponent<ScalerDisableTargetImage>()->studioObjectScaler = pools.scaler;

  auto* mouse = GameObject::Create("studioObjectUIMouse")->AddComponent<StudioObjectUIMouse>();
  // The mouse, the selecter on the same object and the trash all receive this one scaler, so they
  // act on the same selection.
  mouse->graffitiObjectScaler = pools.scaler;
  manager->studioObjectUIMouse = mouse;
  mouse->gameObject()->AddComponent<StudioObjectSelecter>()->studioObjectScaler = pools.scaler;

  GameObject* buttonCanvas = K::Canvas("buttonCanvas", nullptr, 2);
  StudioButtonCanvas* controls = BuildControls(buttonCanvas, manager, canvases);
  NoticeBar* notice = BuildNoticeBar(buttonCanvas);
  manager->noticeBar = notice;
  // The notice bar and the background must exist by now because the lists receive both. The trash
  // follows the lists, so it lies over them.
  StudioListUIContainer* lists = StudioListsBuilder::Build(buttonCanvas, {&pools, background, notice, capture});
  manager->studioListUIContainer = lists;
  controls->buttonScroll = lists->gameObject();
  controls->studioObjectTrashImage = BuildTrash(buttonCanvas, mouse, pools.scaler)->gameObject();

  canvases->backgroundCanvas = bgCanvas;
  canvases->stickerCanvs = stickerCanvas;
  canvases->buttonCanvas = buttonCanvas;
  // Adds the three remaining canvases to the container, whose edit canvases were set just above.
  BuildScreenShotView(canvases, manager);

  auto* save = GameObject::Create("StudioSave")->AddComponent<StudioSave>();
  save->characterCaptureCamera = capture;
  manager->studioSave = save;
  // Order 100 keeps the popup over the other canvases, of which the slide show is the highest at
  // 7.
  manager->choicePopup = AvatarPopupsBuilder::BuildChoicePopup(K::Canvas("ChoicePopupCanvas", nullptr, 100));
  app.EndBuild();
  return manager;
}

GameObject* StudioSceneBuilder::Build(const SceneKit::MoveScene& moveScene) {
  StudioManager* manager = BuildStudio(moveScene);
  // Relies on BuildStudio having set both pointers; neither is checked here.
  return manager->studioCanvasContainer->buttonCanvas.get();
}

}  // namespace brisora
