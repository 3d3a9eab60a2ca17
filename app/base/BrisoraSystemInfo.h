/*
 * Keeps tuning constants fixed at compile time beside four changeable values shared by the whole
 * process. The changeable values start at zero or false, and their setters store what they are
 * given without a range check. Nothing here measures the device itself.
 */
#pragma once
// App-wide constants and a few device values.

#include "platform/core/Math.h"

namespace brisora {

class BrisoraSystemInfo {
 public:
  static constexpr int TARGET_ANDROID_VERSION = 19;
  static constexpr int TARGET_IOS_VERSION = 19;
  // DEFAULT_ZOOM must stay between the two limits: now 10 <= 18.5 <= 25.
  static constexpr float MAX_ZOOM = 25.0f;
  static constexpr float MIN_ZOOM = 10.0f;
  static constexpr float SENSITIVE_ZOOM = 0.3f;
  static constexpr float DEFAULT_ZOOM = 18.5f;
  static constexpr float MULTIPLE_CHOICE_TIME = 30.0f;
  static constexpr float MULTIPLE_CHOICE_RESULT_SHOW_TIME = 5.0f;
  static constexpr float SUBJECTIVE_ANSWER_TIME = 30.0f;
  static constexpr float SUBJECTIVE_ANSWER_RESULT_SHOW_TIME = 5.0f;
  static constexpr float OX_QUIZ_WAIT_TIMER = 30.0f;
  static constexpr float OX_QUIZ_QUIZ_TIMER = 20.0f;
  static constexpr float FIND_OBJECT_WAIT_TIMER = 10.0f;
  static constexpr float WORLD_VOTE_WAIT_TIMER = 10.0f;
  static constexpr float FIND_OBJECT_WAIT_TIME = 30.0f;
  static constexpr int DAILY_HEART_COUNT = 10;
  static constexpr const char* BAN_CHAT_KEY = "BAN_CHAT_KEY";
  static constexpr const char* BAN_CHAT_TIME = "BAN_CHAT_TIME";
  // LanguageManager stores the language under this text. With another value the saved choice is no
  // longer found, and the device language is taken again.
  static constexpr const char* LANGUAGE_SETTING_KET = "LANGUAGE_SETTING_KET";
  static constexpr int MAX_FRIEND = 20;
  // The multiplayer game version, the last part of every room name.
  static constexpr const char* GAME_VERSION_TEXT = "19";

  // Gives the Android number on both platforms, so changing TARGET_IOS_VERSION alone does not
  // alter the result.
  static int GetVersion() { return TARGET_ANDROID_VERSION; }
  // Both are transparent black.
  static constexpr platform::Color alphaBlack0Color{0, 0, 0, 0};
  static constexpr platform::Color alphaWhite0Color{0, 0, 0, 0};

  // This device has no on-screen keyboard overlap or navigation bar to measure.
  static int GetKeyboardHeight(bool includeInput) { return 0; }
  // Reads the stored value, while GetKeyboardHeight gives 0 whatever was stored.
  static float keyboardHeight() { return keyboardHeight_; }
  static void set_keyboardHeight(float v) { keyboardHeight_ = v; }
  static float navBarHeight() { return navBarHeight_; }
  static void set_navBarHeight(float v) { navBarHeight_ = v; }
  static bool isHaveNavBar() { return isHaveNavBar_; }
  static void set_isHaveNavBar(bool v) { isHaveNavBar_ = v; }
  static bool zoomSensitivity() { return zoomSensitivity_; }
  static void set_zoomSensitivity(bool v) { zoomSensitivity_ = v; }

 private:
  // Inline statics give one copy for all source files that include this header.
  static inline float keyboardHeight_ = 0;
  static inline float navBarHeight_ = 0;
  static inline bool isHaveNavBar_ = false;
  static inline bool zoomSensitivity_ = false;
};

}  // namespace brisora
