#pragma once
// The banners of the block game: Good, Cool, Awesome, Perfect and Clear each show for 1 s; every
// call is passed on to the listeners (the avatar reacts), whatever the type.

#include <functional>
#include <vector>

namespace brisora {

enum class MainGameShowType { None = -1, Good = 0, Cool = 1, Awesome = 2, Perfect = 3, Clear = 4 };

class PopResultShow {
 public:
  static constexpr float kShowSeconds = 1;

  void ActiveMainGameShow(MainGameShowType type);
  void Tick(float dt);
  bool IsPlaying() const { return isPlaying_; }
  MainGameShowType Showing() const { return isPlaying_ ? showing_ : MainGameShowType::None; }
  // Counts every banner shown, for the screen to restart its animation.
  int ShowCount() const { return showCount_; }

  std::function<void(MainGameShowType)> onShow;

  // The text key of a banner ("" for none).
  static const char* TextKey(MainGameShowType type) {
    switch (type) {
      case MainGameShowType::Good: return "block_banner_good";
      case MainGameShowType::Cool: return "block_banner_cool";
      case MainGameShowType::Awesome: return "block_banner_awesome";
      case MainGameShowType::Perfect: return "block_banner_perfect";
      case MainGameShowType::Clear: return "block_banner_clear";
      default: return "";
    }
  }

 private:
  MainGameShowType showing_ = MainGameShowType::None;
  bool isPlaying_ = false;
  float left_ = 0;
  int showCount_ = 0;
};

}  // namespace brisora
