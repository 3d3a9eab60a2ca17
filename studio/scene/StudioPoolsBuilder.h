#pragma once
// Builds the studio's picture layer: the drawing layer "drawingLayer" with the four pool
// containers ("stickerPool", "speechBubblePool", "framePool", "characterImagePool") and their
// objects ("Sticker<i>", "SpeechBubble<i>", "Frame<i>", "CharacterImage<i>", all inactive), the
// four spawners, and the selection frame "studioObjectScaler" above the layer with its handle
// "handle" and the buttons "flipButton", "deleteButton", "layerFrontButton", "layerBackButton".

#include "avatar/capture/CharacterCaptureCamera.h"
#include "studio/editing/StudioObjectScaler.h"
#include "studio/objects/CharacterImageSpawner.h"
#include "studio/objects/FrameSpawner.h"
#include "studio/objects/SpeechBubbleSpawner.h"
#include "studio/objects/StickerSpawner.h"

namespace brisora {

class StudioPoolsBuilder {
 public:
  static constexpr int kStickers = 10, kSpeechBubbles = 5, kFrames = 4, kCharacterImages = 4;

  struct Pools {
    StickerSpawner* stickers = nullptr;
    SpeechBubbleSpawner* speechBubbles = nullptr;
    FrameSpawner* frames = nullptr;
    CharacterImageSpawner* characterImages = nullptr;
    StudioObjectScaler* scaler = nullptr;
  };

  static Pools Build(platform::GameObject* stickerCanvas, CharacterCaptureCamera* camera);

 private:
  static StudioObjectPool* Pool(const char* name, platform::GameObject* layer);
  static StudioObject* BuildSticker(platform::GameObject* pool, int i);
  static StudioObject* BuildSpeechBubble(platform::GameObject* pool, int i);
  static StudioObject* BuildFrame(platform::GameObject* pool, int i);
  static StudioObject* BuildCharacterImage(platform::GameObject* pool, int i, CharacterCaptureCamera* camera);
  static StudioObjectScaler* BuildScaler(platform::GameObject* canvas);
};

}  // namespace brisora
