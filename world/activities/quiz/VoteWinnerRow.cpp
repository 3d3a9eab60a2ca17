/*
 * Builds and fills one line of a vote's result board. Build lays the row out once and leaves it
 * hidden; Show later fills it for a player and reports whether it could.
 */
#include "world/activities/quiz/VoteWinnerRow.h"

#include "app/widgets/UiKit.h"
#include "platform/core/GameObject.h"
#include "world/activities/quiz/ProfileFace.h"

namespace brisora {

using platform::Color;
using Box = UiKit::Box;

VoteWinnerRow* VoteWinnerRow::Build(platform::GameObject* board, int i) {
  // Rows stack downwards by index: row 0 sits at -170, row 2 at -170 - 2 * 90 = -350. A row is 80
  // high, which leaves a gap of 10 to the next.
  const float y = -kTop - static_cast<float>(i) * kHeight;
  platform::GameObject* go =
      UiKit::Rect("voteWinner" + std::to_string(i), board, Box::Pinned({0.5f, 1}, {560, kHeight - 10}, {0, y}));
  auto* row = go->AddComponent<VoteWinnerRow>();
  row->face = ProfileFace::Build("face", go, {kHeight - 10, kHeight - 10}, {0, 0}, {0, 0.5f});
  row->txtName = UiKit::Text("txtName", go, Box::Pinned({0, 0.5f}, {340, kHeight - 10}, {100, 0}),
                             {.size = 38, .color = Color::White(), .shrinkTo = 22});
  row->txtCount = UiKit::Text("txtCount", go, Box::Pinned({1, 0.5f}, {110, kHeight - 10}, {0, 0}),
                              {.size = 40, .color = Color{1, 0.92f, 0.6f}});
  go->SetActive(false);
  return row;
}

bool VoteWinnerRow::Show(const std::string& uId, const std::string& name, int votes) {
  gameObject()->SetActive(true);
  ProfileFace* f = face.get();
  // The face decides first. Without one the row is hidden again and the name and count keep their
  // old texts.
  if (!f || !f->Show(uId)) {
    gameObject()->SetActive(false);
    return false;
  }
  if (platform::ui::Label* n = txtName.get()) n->set_text(name);
  if (platform::ui::Label* c = txtCount.get()) c->set_text(std::to_string(votes));
  return true;
}

}  // namespace brisora
