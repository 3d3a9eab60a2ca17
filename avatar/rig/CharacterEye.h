#pragma once
// The two eyes: a normal pair by eye code, or an emotion pair for codes from 610001 up.

#include "avatar/rig/CharacterLayeredPart.h"
#include "platform/core/Behaviour.h"

namespace brisora {

class CharacterEye : public platform::Behaviour<CharacterEye, CharacterLayeredPart> {
 public:
  static constexpr int kNormalEyeStart = 140000;
  static constexpr int kEmotionEyeStart = 610000;  // codes above are emotion eyes

  platform::render::SpriteRenderer* LeftEye() const { return Renderer(0); }
  platform::render::SpriteRenderer* RightEye() const { return Renderer(1); }

  void SetPart(int code) override;
  // The emotion pair of `code` above 610000, the normal pair of a normal eye code, else of `defaultEye`.
  void SetPart(int code, int defaultEye);
  // Entry 0 to the left eye, entry 1 to the right.
  void SetPart(const SpriteList& pair) { Show(pair); }
  void SetPartSpriteRenderer() override;

  static bool IsEmotionEye(int code) { return code > kEmotionEyeStart; }
  static bool IsNormalEye(int code) { return code >= kNormalEyeStart && code < kEmotionEyeStart; }
};

}  // namespace brisora
