/*
 * Answers screen queries from the current App's RenderRegistry, or with the reference size when no
 * App is current; width, height and safe area all derive from size().
 */
#include "platform/render/Screen.h"

#include "platform/core/App.h"
#include "platform/render/RenderRegistry.h"

namespace platform::render {

Vector2 Screen::size() {
  App* app = App::CurrentOrNull();
  if (!app) return {RenderRegistry::kReferenceWidth, RenderRegistry::kReferenceHeight};
  return RenderRegistry::Of(*app).screenSize();
}

int Screen::width() { return static_cast<int>(size().x); }
int Screen::height() { return static_cast<int>(size().y); }

Rect Screen::safeArea() {
  const Vector2 s = size();
  return {0, 0, s.x, s.y};
}

}  // namespace platform::render
