#pragma once
// A small sign-in screen used by the UI tests: a background, a logo image, an English title,
// a button labelled in Korean and a coin count drawn with an outlined font material.

namespace platform::ui {

class Button;
class Image;
class Label;

struct DemoCanvas {
  Image* background = nullptr;
  Image* logo = nullptr;
  Label* title = nullptr;
  Button* button = nullptr;
  Label* buttonLabel = nullptr;
  Label* coins = nullptr;

  // Builds it in the current App.
  static DemoCanvas Build();
};

}  // namespace platform::ui
