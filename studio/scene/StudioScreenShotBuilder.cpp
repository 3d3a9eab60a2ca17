/*
 * Builds the controls of the screenshot view around one shared capture box. Size buttons, slide
 * area and handles change the box, while the picture controller and the GIF recorder hold a
 * pointer to it. The order of creation matters, since objects made later lie on top and get the
 * touches first: shading, then the full-screen slide area, then the handles and the button bar.
 * The GIF part has its own canvas above the view and its own recorder object.
 */
#include "studio/scene/StudioScreenShotBuilder.h"

#include "app/base/LanguageManager.h"
#include "app/widgets/UiKit.h"
#include "app/widgets/UiPalette.h"
#include "studio/capture/CaptureBoxSizeButton.h"
#include "studio/capture/StudioCaptureBox.h"
#include "studio/capture/StudioCaptureBoxSlide.h"
#include "studio/capture/StudioScreenShot.h"
#include "studio/gif/StudioGIFProgress.h"
#include "studio/gif/StudioGIFRecoderControl.h"
#include "platform/core/App.h"
#include "platform/core/Owner.h"
#include "platform/render/Screen.h"

namespace brisora {

namespace ui = platform::ui;
using K = UiKit;
using P = UiPalette;
using platform::Color;
using platform::GameObject;

namespace {

constexpr float kBarY = -820;
// Six of these share the bar, 180 apart from -450 to 450. At 170 wide they leave gaps of 10 and
// reach from -535 to 535.
constexpr platform::Vector2 kBarButton{170, 110};
constexpr Color kShade{0, 0, 0, 0.5f};
constexpr Color kHandle{1, 1, 1, 0.9f};

// Returns the rect because the capture box works with the shading as rects. Raycasts are off so
// that the dark areas do not swallow touches meant for the controls.
ui::RectTransform* Shade(const char* name, GameObject* parent, platform::Vector2 size) {
  ui::Image* image = K::Image(name, parent, {size}, kShade);
  image->set_raycastTarget(false);
  return image->gameObject()->GetComponent<ui::RectTransform>();
}

// Unlike the shading, a handle keeps its raycasts, as it has to be grabbed.
StudioCaptureBoxHandle* Handle(const char* name, GameObject* parent) {
  ui::Image* image = K::Image(name, parent, {{240, 70}}, kHandle);
  return image->gameObject()->AddComponent<StudioCaptureBoxHandle>();
}

ui::Button* BarButton(const char* name, GameObject* parent, float x, const char* key) {
  return K::Button(name, parent, {kBarButton, {x, kBarY}}, P::kButton,
                   {.text = LanguageManager::TranslateLanguage(key), .look = {.size = 28, .shrinkTo = 18}});
}

void SizeButton(const char* name, GameObject* parent, float x, const char* key, StudioCaptureBox* box,
                CaptureBoxSizeType type) {
  ui::Button* b = BarButton(name, parent, x, key);
  auto* size = b->gameObject()->AddComponent<CaptureBoxSizeButton>();
  // Despite its name, this field holds the button's image, not the ui::Button.
  size->button = b->gameObject()->GetComponent<ui::Image>();
  // The label is found by the child name "Text". If the button has no such child, buttonText
  // becomes null, so a rename in UiKit would break this link without an error.
  size->buttonText = b->gameObject()->FindChild("Text") ? b->gameObject()->FindChild("Text")->GetComponent<ui::Label>()
                                                        : nullptr;
  size->studioCaptureBox = box;
  size->captureBoxSizeType = type;
  b->onClick.Add(platform::Owner(size), [size] { size->OnClick(); });
}

// The recorder and the loading layer: a clear cover that takes the taps, the progress text below
// the square box.
StudioGIFRecoderControl* BuildGif(StudioCaptureBox* box) {
  // Order 6 puts this over the screenshot canvases, which use 3 to 5, so the cover also blocks the
  // back button while it is shown.
  GameObject* loading = K::Canvas("gifLoadingCanvas", nullptr, 6);
  K::Image("gifCover", loading, K::Box::Fill(), {1, 1, 1, 0});
  ui::Image* panel = K::Image("gifProgressPanel", loading, {{700, 110}, {0, kBarY}}, {0, 0, 0, 0.6f});
  ui::Label* text = K::Text("gifProgressText", panel->gameObject(), K::Box::Fill(), {.size = 36, .color = Color::White()});
  auto* progress = panel->gameObject()->AddComponent<StudioGIFProgress>();
  progress->progressText = text;
  // The recorder gets its own object rather than a place on the loading canvas, so it stays active
  // while that canvas is hidden.
  auto* recorder = GameObject::Create("GifRecorder")->AddComponent<GifRecorder>();
  // The path comes from the app's configuration, reached through the recorder itself, so it can be
  // set only after the component is attached.
  recorder->folder = recorder->app().config().dataDir / "Gallery" / "DCIM" / "Brisora";
  // The progress text and the control share this one recorder: the control is what the button
  // starts, and the progress component reads from the same object.
  progress->record = recorder;
  auto* control = recorder->gameObject()->AddComponent<StudioGIFRecoderControl>();
  control->recorder = recorder;
  control->studioCaptureBox = box;
  control->loadingCanvas = loading;
  loading->SetActive(false);
  return control;
}

}  // namespace

StudioScreenShot* StudioScreenShotBuilder::Build(GameObject* canvas, GameObject* hidden, NoticeBar* noticeBar) {
  const platform::Vector2 screen = platform::render::Screen::size();
  GameObject* boxGo = K::Rect("studioCaptureBox", canvas, K::Box::Fill());
  auto* box = boxGo->AddComponent<StudioCaptureBox>();
  // Both shades are as large as the screen, so either one can cover the area on its side however
  // far the box edge moves. The size is read once, at build time.
  box->topBoxRect = Shade("topBoxRect", boxGo, screen);
  box->bottomBoxRect = Shade("bottomBoxRect", boxGo, screen);

  // A clear image over the full canvas, which takes drags anywhere. It has to precede the handles
  // and the bar, or it would cover them and take their touches.
  ui::Image* slideArea = K::Image("captureBoxSlide", canvas, K::Box::Fill(), {1, 1, 1, 0});
  auto* slide = slideArea->gameObject()->AddComponent<StudioCaptureBoxSlide>();
  slide->studioCaptureBox = box;

  GameObject* scaler = K::Rect("captureBoxScaler", canvas, K::Box::Fill());
  box->upHandle = Handle("upHandle", scaler);
  box->downHandle = Handle("downHandle", scaler);

  GameObject* bar = K::Rect("screenShotBar", canvas, K::Box::Fill());
  SizeButton("squareSizeButton", bar, -450, "studio_button_square", box, CaptureBoxSizeType::SQUARE);
  SizeButton("fullSizeButton", bar, -270, "studio_button_full", box, CaptureBoxSizeType::FULL);
  SizeButton("freeSizeButton", bar, -90, "studio_button_free", box, CaptureBoxSizeType::FREE);

  auto* shot = canvas->AddComponent<StudioScreenShot>();
  shot->studioScreenShotModule = canvas->AddComponent<StudioScreenShotModule>();
  shot->studioShare = canvas->AddComponent<StudioShare>();
  shot->studioCaptureBox = box;
  shot->studioCaptureBoxSlide = slideArea->gameObject();
  shot->captureBoxScaler = scaler;
  shot->noticeBar = noticeBar;
  // Holding the containers is enough to cover their children, including the buttons added to `bar`
  // below. The shading and the slide area are not in this list; the controller reaches them
  // through its own fields.
  shot->uiObjects = {bar, scaler, hidden};
  BarButton("pictureButton", bar, 90, "studio_button_picture")
      ->onClick.Add(platform::Owner(shot), [shot] { shot->OnScreenShotMode(); });
  BarButton("shareButton", bar, 270, "studio_button_share")
      ->onClick.Add(platform::Owner(shot), [shot] { shot->OnShare(); });
  // The control is separate from `shot`: it gets only the box, and the GIF button calls it
  // directly.
  StudioGIFRecoderControl* gif = BuildGif(box);
  BarButton("gifButton", bar, 450, "studio_button_gif")
      ->onClick.Add(platform::Owner(gif), [gif] { gif->StartRecod(); });
  return shot;
}

}  // namespace brisora
