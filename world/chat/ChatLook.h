#pragma once
// Colours and sizes of the chat's widgets (panel, lines, balloons, emoticon cells), in one place so
// that the art pass can restyle the chat without touching its builders.

#include "platform/core/Math.h"

namespace brisora {

struct ChatLook {
  static constexpr platform::Color kNormal{1, 1, 1};
  static constexpr platform::Color kSystem{1.0f, 0.85f, 0.35f};
  static constexpr platform::Color kWhisper{0.75f, 0.6f, 1.0f};
  static constexpr platform::Color kLogBack{0, 0, 0, 0.35f};
  static constexpr platform::Color kBar{0.18f, 0.16f, 0.26f, 0.92f};
  static constexpr platform::Color kInputBack{1, 1, 1};
  static constexpr platform::Color kInputInk{0.12f, 0.12f, 0.2f};
  static constexpr platform::Color kButton{0.85f, 0.3f, 0.55f};
  static constexpr platform::Color kButtonSoft{0.45f, 0.42f, 0.6f};
  static constexpr platform::Color kWhisperBar{0.42f, 0.3f, 0.7f, 0.95f};
  static constexpr platform::Color kQuizLine{0.2f, 0.45f, 0.75f, 0.85f};
  static constexpr platform::Color kBalloon{1, 1, 1};
  static constexpr platform::Color kBalloonWhisper{0.93f, 0.88f, 1};
  static constexpr platform::Color kBalloonInk{0.1f, 0.1f, 0.16f};
  static constexpr platform::Color kEmoticonBack{0.16f, 0.14f, 0.22f, 0.95f};
  static constexpr platform::Color kCell{0.32f, 0.3f, 0.44f};
  static constexpr platform::Color kHeartLock{0.95f, 0.3f, 0.45f};
  static constexpr float kLineText = 34;
  static constexpr float kBalloonText = 44;
};

}  // namespace brisora
