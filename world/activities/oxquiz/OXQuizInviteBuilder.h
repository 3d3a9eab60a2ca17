#pragma once
// Builds the OX quiz invitation under the activity hub: the invite manager with the start
// information store beside it, and the invitation panel (hidden) on its own canvas: a line that
// the quiz is open and the join button.

namespace platform {
class GameObject;
}

namespace brisora {

class OXQuizInviteManager;

class OXQuizInviteBuilder {
 public:
  static constexpr int kCanvasOrder = 11;
  static OXQuizInviteManager* Build(platform::GameObject& hub);
};

}  // namespace brisora
