#pragma once
// The three switches both settings dialogs show: music (off, or back to 0.7), effects (off, or back
// to 1) and the colour-blind display, each with its on and off mark, exactly one shown.

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Weak.h"
#include "platform/ui/Button.h"

namespace brisora {

struct UI_SettingSwitches {
  platform::Weak<platform::GameObject> bgmOnObject, bgmOffObject;
  platform::Weak<platform::GameObject> sfxOnObject, sfxOffObject;
  platform::Weak<platform::GameObject> colorBlindModeOnObject, colorBlindModeOffObject;

  // The three switch buttons ("btnBgm", "btnSfx", "btnColorBlind") under `window`, from `top` down;
  // each press runs the matching operation on the dialog `owner` through `press(which)`.
  template <class T>
  void Build(platform::GameObject* window, float top, T* owner, void (T::*press)(int which)) {
    for (int which = 0; which < 3; ++which) {
      platform::ui::Button* button = Row(window, top - which * 130.0f, which);
      button->onClick.Add([w = platform::Weak<T>(owner), press, which] {
        if (T* p = w.get()) (p->*press)(which);
      });
    }
  }
  void ShowMarks();
  void OnOffBgm();
  void OnOffSfx();
  // Stores the opposite colour-blind setting; returns the stored one.
  bool OnOffColorBlindMode();

 private:
  platform::ui::Button* Row(platform::GameObject* window, float y, int which);
  static void Show(const platform::Weak<platform::GameObject>& on, const platform::Weak<platform::GameObject>& off,
                   bool isOn);
};

}  // namespace brisora
