#pragma once
// Builds the random-box row at `y` of a page: "RandomBoxYELLOW", "RandomBoxRUBY", "RandomBoxDIA",
// each with "nameText" and "priceText", asking in `popup` and opening on `result`.

namespace platform {
class GameObject;
}

namespace brisora {

class ChoicePopup;
class GachaResult;

class RandomBoxBuilder {
 public:
  static void Build(platform::GameObject* page, float y, ChoicePopup* popup, GachaResult* result);
};

}  // namespace brisora
