/*
 * Turns taps and drags into injected pointer input on one App, then steps the harness so that the
 * input is consumed before the call returns. The object overload of Tap asks Unreachable first and
 * then aims at the same screen centre that was checked. The name overload repeats that check
 * through RunUntil and hands over to the object overload once it passes. A caller thus gets a
 * failure with a reason instead of a tap that lands on something else.
 */
#include "tests/common/Finger.h"

#include <algorithm>
#include <optional>

#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ScriptRunner.h"

namespace testkit {

namespace {

// The climb starts at `inner` itself, so an object counts as within itself.
bool Within(const platform::GameObject* inner, const platform::GameObject* outer) {
  for (const platform::GameObject* g = inner; g; g = g->parent())
    if (g == outer) return true;
  return false;
}

std::string Describe(platform::GameObject& go) {
  std::string path = go.name();
  for (platform::GameObject* g = go.parent(); g; g = g->parent()) path = g->name() + "/" + path;
  return "'" + path + "'";
}

}  // namespace

Finger::Finger(platform::Harness& harness, platform::App& app, int stepsPerTap)
    : harness_(harness), app_(app), stepsPerTap_(stepsPerTap) {
  platform::ui::EventSystem::Of(app_);
}

void Finger::Tap(platform::Vector2 screen) {
  platform::input::Input::Of(app_).InjectTap(screen);
  harness_.Step(stepsPerTap_);
}

void Finger::Drag(platform::Vector2 from, platform::Vector2 to, int frames) {
  platform::input::Input& in = platform::input::Input::Of(app_);
  // At least one move: i / frames below cannot divide by zero, and 0 frames behaves as 1.
  frames = std::max(frames, 1);
  in.InjectPointerDown(0, from);
  for (int i = 1; i <= frames; ++i) {
    in.InjectFrameBreak();
    // With 10 frames the moves land at 0.1, 0.2 and so on; the last fraction is exactly 1, so the
    // finger is on `to` before it rests.
    in.InjectPointerMove(0, platform::Vector2::Lerp(from, to, static_cast<float>(i) / frames));
  }
  // The finger rests a frame at the end before it lifts, as a player's does.
  in.InjectFrameBreak();
  in.InjectPointerUp(0, to);
  // The queue holds frames + 1 breaks, and the release comes after the last one. With the defaults
  // that is 10 + 1 + 2 = 13 steps.
  harness_.Step(frames + 1 + stepsPerTap_);
}

std::string Finger::Unreachable(platform::GameObject& go) {
  if (!go.activeInHierarchy()) return Describe(go) + " is not active";
  platform::App::Scope scope(app_);
  const std::optional<platform::Vector2> at = platform::ui::ScriptRunner::ScreenCentre(go);
  if (!at) return Describe(go) + " has no place on the screen";
  platform::GameObject* top = platform::ui::EventSystem::Of(app_).Raycast(*at);
  // Containment is tried both ways: a child on top belongs to the target, and a holder on top is
  // hit through a child that lets raycasts pass.
  if (top && !Within(top, &go) && !Within(&go, top)) return Describe(*top) + " is over " + Describe(go);
  return {};
}

::testing::AssertionResult Finger::Tap(platform::GameObject* go) {
  if (!go) return ::testing::AssertionFailure() << "no object to tap";
  if (std::string why = Unreachable(*go); !why.empty()) return ::testing::AssertionFailure() << why;
  platform::App::Scope scope(app_);
  // Unreachable has just found this centre and no frame was stepped since, so the optional holds a
  // value.
  Tap(*platform::ui::ScriptRunner::ScreenCentre(*go));
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult Finger::Tap(std::string_view nameOrPath, int maxFrames) {
  std::string why;
  platform::GameObject* go = nullptr;
  // Each try overwrites both `go` and `why`, so a timeout reports the reason of the last try, not
  // the first.
  harness_.RunUntil([&] {
    go = app_.Find(nameOrPath);
    why = go ? Unreachable(*go) : "no active '" + std::string(nameOrPath) + "'";
    return why.empty();
  }, maxFrames);
  if (why.empty()) return Tap(go);
  return ::testing::AssertionFailure() << why << " after " << maxFrames << " frames";
}

platform::GameObject* Finger::WaitFor(std::string_view nameOrPath, int maxFrames) {
  platform::GameObject* found = nullptr;
  harness_.RunUntil([&] { return (found = app_.Find(nameOrPath)) != nullptr; }, maxFrames);
  return found;
}

}  // namespace testkit
