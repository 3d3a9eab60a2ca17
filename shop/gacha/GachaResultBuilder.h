#pragma once
// Builds the box-opening screen on a canvas, hidden: "GachaResult" with the one-item view
// "individualResult" (the four boxes "yellowBox", "rubyBox", "diaBox", "gachaBox", the buttons
// "openButton", "okButton", "skipButton") and the all-items view "allResult" (the icon row
// "gachaItemIconList" of `rowIcons` icons "GachaItemIcon<i>" and its close "completeButton").

namespace platform {
class GameObject;
}

namespace brisora {

class GachaItemIcon;
class GachaResult;

class GachaResultBuilder {
 public:
  static constexpr int kRowIcons = 10;

  static GachaResult* Build(platform::GameObject* canvas, int rowIcons = kRowIcons);
  // One square item icon "name" (picture "icon", tag "particleTagImage", star "starIcon").
  static GachaItemIcon* BuildIcon(const char* name, platform::GameObject* parent, float size, float x, float y);
};

}  // namespace brisora
