/*
 * Creates the studio's picture objects once, up front, so that placing one later needs no
 * construction. Build makes the drawing layer and the spawners, then fills one pool per kind: a
 * maker function wires up an object's components, the object is switched off and appended, and the
 * finished pool is given to its spawner. The selection frame is built after the pools and returned
 * with the spawners as plain pointers, for the caller to hand to the parts that need them.
 */
#include "studio/scene/StudioPoolsBuilder.h"

#include <string>

#include "app/widgets/NativeSizeImage.h"
#include "app/widgets/UiKit.h"
#include "app/widgets/UiPalette.h"
#include "studio/objects/CharacterImage.h"
#include "studio/objects/LocalPathImage.h"
#include "studio/objects/SpeechBubble.h"
#include "studio/objects/Sticker.h"
#include "studio/objects/StudioFrame.h"
#include "platform/core/GameObject.h"
#include "platform/ui/InputField.h"

namespace brisora {

namespace ui = platform::ui;
using K = UiKit;
using platform::Color;
using platform::GameObject;

namespace {

constexpr Color kClear{1, 1, 1, 0};

std::string Named(const char* kind, int i) { return kind + std::to_string(i); }

// The object's own rect takes its touches.
template <class T>
T* Root(GameObject* pool, const std::string& name, platform::Vector2 size) {
  // K::Rect has to come first: it gives the object its RectTransform, which GetComponent looks up
  // after T is added.
  GameObject* go = K::Rect(name, pool, {size});
  auto* obj = go->AddComponent<T>();
  obj->raycastedRectTransform = go->GetComponent<ui::RectTransform>();
  return obj;
}

// The loader sits on `go` but fills `target`, which may belong to a child. A sticker passes its
// own image, while a frame passes its photo child.
LocalPathImage* Loader(GameObject* go, ui::Image* target) {
  auto* loader = go->AddComponent<LocalPathImage>();
  loader->targetImage = target;
  return loader;
}

// As with Loader, the component's object and the image it resizes may differ. `size` becomes the
// fitter's target: 400 for stickers, StudioFrame::kPhotoSize for frames.
NativeSizeImage* Fitter(GameObject* go, ui::Image* target, float size) {
  auto* fitter = go->AddComponent<NativeSizeImage>();
  fitter->targetImage = target;
  fitter->targetSize = size;
  return fitter;
}

}  // namespace

// The component lives on the same object that becomes the parent of the pooled objects, which is
// why Build can pass pool->gameObject() to the makers.
StudioObjectPool* StudioPoolsBuilder::Pool(const char* name, GameObject* layer) {
  return K::Rect(name, layer, {{10, 10}})->AddComponent<StudioObjectPool>();
}

// The root itself carries the picture, so image, loader and fitter share one object. The 100 by
// 100 rect is only a starting size.
StudioObject* StudioPoolsBuilder::BuildSticker(GameObject* pool, int i) {
  auto* sticker = Root<Sticker>(pool, Named("Sticker", i), {100, 100});
  GameObject* go = sticker->gameObject();
  ui::Image* image = K::Paint(go, Color::White());
  image->set_preserveAspect(true);
  sticker->stickerImage = image;
  sticker->localPathImage = Loader(go, image);
  sticker->nativeSizeImage = Fitter(go, image, 400);
  return sticker;
}

// The root is painted clear because the visible bubble is a child. That child is created before
// the input field, so the text lies over the bubble.
StudioObject* StudioPoolsBuilder::BuildSpeechBubble(GameObject* pool, int i) {
  auto* bubble = Root<SpeechBubble>(pool, Named("SpeechBubble", i), {300, 200});
  GameObject* go = bubble->gameObject();
  K::Paint(go, kClear);
  bubble->bubbleImage = K::Picture("bubbleImage", go, {{300, 200}}, Color::White());
  GameObject* fieldGo = K::Rect("inputField", go, {{10, 10}});
  auto* field = fieldGo->AddComponent<ui::InputField>();
  field->set_lineType(ui::LineType::MultiLineNewline);
  // One label serves both as the field's text component and as the bubble's showText, so typed
  // text and shown text cannot differ. With wrap off, a line ends only where the text holds a line
  // break.
  ui::Label* label = K::Text("showText", fieldGo, {{10, 10}}, {.size = 44, .wrap = false});
  field->set_textComponent(label);
  bubble->inputField = field;
  bubble->showText = label;
  return bubble;
}

StudioObject* StudioPoolsBuilder::BuildFrame(GameObject* pool, int i) {
  auto* frame = Root<StudioFrame>(pool, Named("Frame", i), {400, 400});
  GameObject* go = frame->gameObject();
  K::Paint(go, kClear);
  // The photo is created before the frame picture so that the frame's border lies over it. Loader
  // and fitter target the photo and leave the frame picture alone.
  ui::Image* photo = K::Picture("photoImage", go, {{400, 400}}, Color::White());
  frame->frameImage = K::Picture("frameImage", go, {{400, 400}}, Color::White());
  frame->localPathImage = Loader(go, photo);
  frame->nativeSizeImage = Fitter(go, photo, StudioFrame::kPhotoSize);
  return frame;
}

StudioObject* StudioPoolsBuilder::BuildCharacterImage(GameObject* pool, int i, CharacterCaptureCamera* camera) {
  auto* image = Root<CharacterImage>(pool, Named("CharacterImage", i),
                                     {CharacterImage::CHARACTER_IMAGE_SIZE_X, CharacterImage::CHARACTER_IMAGE_SIZE_Y});
  image->characterImage = image->gameObject()->AddComponent<ui::RawImage>();
  // The character images all hold this same camera pointer, so it has to outlive the pool.
  image->characterCaptureCamera = camera;
  return image;
}

StudioObjectScaler* StudioPoolsBuilder::BuildScaler(GameObject* canvas) {
  GameObject* layer = K::Rect("scalerLayer", canvas, K::Box::Fill());
  GameObject* go = K::Rect("studioObjectScaler", layer, {{100, 100}});
  auto* scaler = go->AddComponent<StudioObjectScaler>();
  scaler->scalerRect = go->GetComponent<ui::RectTransform>();
  K::Picture("scalerFrame", go, K::Box::Fill(), UiPalette::kBrand)->set_color({0.85f, 0.3f, 0.55f, 0.18f});
  ui::Image* handle = K::Image("handle", go, {{72, 72}}, UiPalette::kBrand);
  scaler->handle = handle->gameObject()->AddComponent<StudioObjectScalerHandle>();
  struct Tool {
    const char* name;
    platform::Vector2 corner;
    void (StudioObjectScaler::*action)();
    const char* caption;
  };
  // Corners are anchors from 0 to 1, with y = 1 at the top. The pivot is the mirrored corner:
  // "deleteButton" at {0, 1} gets pivot {1, 0}, which puts its bottom right on the frame's top
  // left. {0.5, 0} gives {0.5, 1}, a button hanging centred under the bottom edge.
  const Tool tools[] = {{"deleteButton", {0, 1}, &StudioObjectScaler::SetDisable, "X"},
                        {"flipButton", {1, 1}, &StudioObjectScaler::Flip, "<>"},
                        {"layerFrontButton", {0, 0}, &StudioObjectScaler::SetLayerFront, "+"},
                        {"layerBackButton", {0.5f, 0}, &StudioObjectScaler::SetLayerBack, "-"}};
  for (const Tool& t : tools) {
    // Outside the frame at its corner, so that the tools never cover the object.
    const K::Box outside{.size = {72, 72}, .anchorMin = t.corner, .anchorMax = t.corner,
                         .pivot = {1 - t.corner.x, 1 - t.corner.y}};
    ui::Button* b = K::Button(t.name, go, outside, UiPalette::kButton, {.text = t.caption, .look = {.size = 34}});
    // The member pointer is copied into the handler because `tools` is a local array that is gone
    // by the time a button is pressed.
    b->onClick.Add(platform::Owner(scaler), [scaler, action = t.action] { (scaler->*action)(); });
  }
  return scaler;
}

StudioPoolsBuilder::Pools StudioPoolsBuilder::Build(GameObject* stickerCanvas, CharacterCaptureCamera* camera) {
  GameObject* layer = K::Rect("drawingLayer", stickerCanvas, K::Box::Fill());
  Pools out;
  // `make` takes the parent object and an index from 0 and returns a fully wired object. It is
  // deactivated only after that, and the index also matches its place in the pool.
  auto fill = [&](StudioObjectSpawner* spawner, const char* name, int count, auto make) {
    StudioObjectPool* pool = Pool(name, layer);
    for (int i = 0; i < count; ++i) {
      StudioObject* obj = make(pool->gameObject(), i);
      obj->gameObject()->SetActive(false);
      pool->pool.emplace_back(obj);
    }
    spawner->studioObjectPool = pool;
  };
  GameObject* spawners = GameObject::Create("studioSpawners", stickerCanvas);
  out.stickers = GameObject::Create("stickerSpawner", spawners)->AddComponent<StickerSpawner>();
  out.speechBubbles = GameObject::Create("speechBubbleSpawner", spawners)->AddComponent<SpeechBubbleSpawner>();
  out.frames = GameObject::Create("frameSpawner", spawners)->AddComponent<FrameSpawner>();
  out.characterImages = GameObject::Create("characterImageSpawner", spawners)->AddComponent<CharacterImageSpawner>();
  fill(out.stickers, "stickerPool", kStickers, &BuildSticker);
  fill(out.speechBubbles, "speechBubblePool", kSpeechBubbles, &BuildSpeechBubble);
  fill(out.frames, "framePool", kFrames, &BuildFrame);
  // BuildCharacterImage needs the camera as a third argument, so a lambda adapts it to the
  // two-argument form that `fill` calls.
  fill(out.characterImages, "characterImagePool", kCharacterImages,
       [camera](GameObject* pool, int i) { return BuildCharacterImage(pool, i, camera); });
  out.scaler = BuildScaler(stickerCanvas);
  return out;
}

}  // namespace brisora
