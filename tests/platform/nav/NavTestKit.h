#pragma once
// Shared set-up of the path finder tests: an App with its finder, grids from rows of text, and
// answers recorded with the frame they came in.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Harness.h"
#include "platform/nav/PathFinder.h"

namespace nav_test {

using platform::Vector2;

// 0.5-unit cells from (-8, -5): world point of cell coordinates (x, y), e.g. (2.5, 1.5) is the
// centre of cell (2, 1).
inline Vector2 At(float x, float y) { return {-8 + 0.5f * x, -5 + 0.5f * y}; }

struct Answer {
  int calls = 0;
  int frame = -1;
  platform::nav::Path path;
};

class NavTest : public ::testing::Test {
 protected:
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope scope{app};
  platform::nav::PathFinder& finder = platform::nav::PathFinder::Of(app);
  platform::GameObject* asker = platform::GameObject::Create("asker");

  void Use(const std::vector<std::string>& rows) {
    finder.SetGrid(platform::nav::WalkGrid::FromRows(At(0, 0), 0.5f, rows).value());
  }
  platform::nav::PathHandle Ask(Vector2 from, Vector2 to, Answer& out, platform::Owner owner) {
    return finder.Request(from, to, std::move(owner), [this, &out](const platform::nav::Path& p) {
      ++out.calls;
      out.frame = app.clock().frameCount();
      out.path = p;
    });
  }
  platform::nav::PathHandle Ask(Vector2 from, Vector2 to, Answer& out) { return Ask(from, to, out, asker); }
  // Asks and steps until the answer came (at most `frames`).
  Answer Find(Vector2 from, Vector2 to, int frames = 10) {
    Answer a;
    Ask(from, to, a);
    h.RunUntil([&] { return a.calls > 0; }, frames);
    return a;
  }
};

}  // namespace nav_test
