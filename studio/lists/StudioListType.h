#pragma once
// The studio's lists, one shown at a time (the order differs from StudioObjectType).

namespace brisora {

enum class StudioListType {
  CHARACTER_LIST = 0,
  BACKGROUND_LIST = 1,
  FRAME_LIST = 2,
  STICKER_LIST = 3,
  SPEECH_BUBBLE_LIST = 4,
  POSE_LIST = 5,
  EXPRESSION_LIST = 6,
  EMOTICON_LIST = 7
};

inline bool IsCharacterEditList(StudioListType t) {
  return t == StudioListType::POSE_LIST || t == StudioListType::EXPRESSION_LIST || t == StudioListType::EMOTICON_LIST;
}

}  // namespace brisora
