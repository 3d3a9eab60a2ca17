#pragma once
// The tower dialogs' common frame: a full-screen object named after the dialog's id with its
// backdrop, a window with a title and a close button ("btnClose") that closes the dialog through
// the popup controller, and the tower's colours.

#include <string>
#include <string_view>

#include "app/widgets/UiKit.h"
#include "tower/core/managers/SoundIds.h"
#include "platform/core/GameObject.h"
#include "tower/core/popup/UI_PopUp.h"

namespace brisora {

struct TowerPopUpKit {
  using GameObject = platform::GameObject;
  static constexpr platform::Color kWindow{0.99f, 0.97f, 0.93f};
  static constexpr platform::Color kHeader{0.45f, 0.36f, 0.62f};
  static constexpr platform::Color kRowWhite{1, 1, 1};
  static constexpr platform::Color kRowGray{0.92f, 0.91f, 0.9f};
  static constexpr platform::Color kAccent{0.98f, 0.62f, 0.25f};
  static constexpr platform::Color kMine{1.0f, 0.9f, 0.6f};
  static constexpr platform::Color kGold{0.96f, 0.76f, 0.2f}, kSilver{0.75f, 0.77f, 0.8f}, kBronze{0.8f, 0.52f, 0.3f};

  // `popUp`'s frame under `canvas`: returns the window, where the content goes.
  static GameObject* Frame(UI_PopUp* popUp, platform::Vector2 size, std::string_view titleKey);
  // A dialog of type T with id `id` under `canvas` (its frame built).
  template <class T>
  static T* Make(GameObject* canvas, const std::string& id, platform::Vector2 size, std::string_view titleKey,
                 GameObject** window) {
    GameObject* root = UiKit::Rect(id, canvas, UiKit::Box::Fill());
    T* popUp = root->AddComponent<T>();
    popUp->popUpId = id;
    *window = Frame(popUp, size, titleKey);
    return popUp;
  }
  static platform::ui::Button* ActionButton(const std::string& name, GameObject* parent, const UiKit::Box& box,
                                            std::string_view textKey, platform::Color color = kAccent);
  static platform::Color MedalColor(int place);

  // Through the scene's controllers, when they live.
  static void Sfx(SFX sfx);
  static void Open(std::string_view popUpId);
  static void Open(std::string_view popUpId, const UI_PopUp::SendData& data);
  static void Close(std::string_view popUpId);
  // A button named `name` that runs `click` on `popUp` while the dialog lives.
  template <class T, class F>
  static platform::ui::Button* Bind(platform::ui::Button* button, T* popUp, F click) {
    button->onClick.Add([w = platform::Weak<T>(popUp), click] {
      if (T* p = w.get()) (p->*click)();
    });
    return button;
  }
  // The gift picture of the reveals: a still plate, a turning star behind it and the gift.
  static GameObject* Gift(GameObject* window, platform::Vector2 at, float size, GameObject** back, GameObject** front);
  // A dialog that only its own buttons end: the frame without its close button.
  static void HideClose(GameObject* window) {
    if (GameObject* close = window->FindChild("btnClose")) close->SetActive(false);
  }
  // The frame's close button runs `click` in place of closing through the controller.
  template <class T, class F>
  static void RebindClose(GameObject* window, T* popUp, F click) {
    GameObject* close = window->FindChild("btnClose");
    auto* button = close ? close->GetComponent<platform::ui::Button>() : nullptr;
    if (!button) return;
    button->onClick.Clear();
    button->onClick.Add([] { Sfx(SFX::ButtonClick); });
    Bind(button, popUp, click);
  }
};

}  // namespace brisora
