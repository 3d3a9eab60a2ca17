/*
 * Plays a text of one-line commands into a running App as taps, keys, typed text, waits and
 * screenshots. LoadText parses the whole script before replacing the current one; then an
 * end-of-frame hook calls Step, which runs commands in order until one must wait or its input is
 * still being applied. pc_ marks the current command, and started_ tells whether its deadline is
 * set; it is cleared as pc_ moves on. Fail records the message in error_ and ends the script
 * through Finish, which also ends a successful one.
 */
#include "platform/ui/ScriptRunner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "platform/core/App.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/GameObject.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/core/SceneManager.h"
#include "platform/data/AtomicFile.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

namespace {

// Removing '\r' as well lets files with Windows line ends parse like others.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The whole text must be one finite number: "12px", "+5" and "inf" are all refused. from_chars
// ignores the locale, so the decimal sign is always a point.
bool Number(std::string_view s, double& out) {
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

// A quoted string with \" and \\ escapes, or the text as written.
data::Result<std::string> Unquote(std::string_view s) {
  // Quotes are needed only for escapes, for outer blanks or for text that itself begins with a
  // quote.
  if (s.empty() || s.front() != '"') return std::string(s);
  std::string out;
  for (size_t i = 1; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size()) {
      const char n = s[++i];
      // \n becomes a line break; any other escaped character stands for itself, so \t gives a
      // plain t.
      out += n == 'n' ? '\n' : n;
    } else if (s[i] == '"') {
      if (!Trim(s.substr(i + 1)).empty()) return data::Error{"text after the closing quote"};
      return out;
    } else {
      out += s[i];
    }
  }
  return data::Error{"missing closing quote"};
}

}  // namespace

ScriptRunner::ScriptRunner(App& app) : app_(app) {
  // Step compares against this scene to notice when the first load has replaced it.
  firstActive_ = app.scenes().GetActiveScene();
  hook_ = app_.AddFrameHook(FramePhase::EndOfFrame, [this] { Step(); });
}

ScriptRunner::~ScriptRunner() {
  // The hook captured this, so it must not outlive the runner.
  if (hook_) app_.RemoveFrameHook(hook_);
}

// One runner per App, made on the first call and kept in the App's services.
ScriptRunner& ScriptRunner::Of(App& app) {
  return app.services().GetOrCreate<ScriptRunner>([&] { return std::make_unique<ScriptRunner>(app); });
}

// Expects a trimmed line that is not empty. Errors carry the line number, which is also stored for
// failures at run time.
data::Result<ScriptRunner::Command> ScriptRunner::Parse(std::string_view line, int number) {
  const size_t space = line.find_first_of(" \t");
  const std::string_view word = line.substr(0, space);
  // A lone command word has no rest; substr from npos would throw.
  const std::string_view rest = space == std::string_view::npos ? std::string_view{} : Trim(line.substr(space));
  Command c{Kind::Wait, number};
  auto bad = [&](const std::string& why) { return data::Error{"line " + std::to_string(number) + ": " + why}; };
  if (word == "tap") {
    if (rest.empty()) return bad("tap needs an object name or a point");
    const size_t gap = rest.find_first_of(" \t");
    double x = 0, y = 0;
    // Only two numbers make a point: "tap 100 200" does, while "tap 100" and "tap 1 2 3" look for
    // objects of those names. Quotes force a name, as in tap "1 2".
    if (gap != std::string_view::npos && Number(rest.substr(0, gap), x) && Number(Trim(rest.substr(gap)), y)) {
      c.kind = Kind::TapPoint;
      c.point = {static_cast<float>(x), static_cast<float>(y)};
      return c;
    }
    auto name = Unquote(rest);
    if (!name.ok()) return bad(name.error());
    c.kind = Kind::TapName;
    c.text = *name;
    return c;
  }
  if (word == "wait") {
    // The upper bound in the message is 1e15 microseconds, which fits easily in the int64_t
    // deadline that Run computes.
    if (!Number(rest, c.seconds) || !Clock::IsSpan(c.seconds))
      return bad("wait needs a number of seconds from 0 to 1e9");
    c.kind = Kind::Wait;
    return c;
  }
  if (word == "key") {
    auto key = input::Keys::Parse(rest);
    if (!key) return bad("unknown key '" + std::string(rest) + "'");
    c.kind = Kind::Key;
    c.key = *key;
    return c;
  }
  if (word == "text") {
    auto text = Unquote(rest);
    if (!text.ok()) return bad(text.error());
    c.kind = Kind::Text;
    c.text = *text;
    return c;
  }
  if (word == "network") {
    if (rest != "on" && rest != "off") return bad("network takes on or off");
    c.kind = Kind::Network;
    c.flag = rest == "on";
    return c;
  }
  if (word == "screenshot") {
    auto file = Unquote(rest);
    if (!file.ok() || file->empty()) return bad("screenshot needs a file");
    c.kind = Kind::Screenshot;
    c.text = *file;
    return c;
  }
  if (word == "names") {
    if (!rest.empty()) return bad("names takes nothing");
    c.kind = Kind::Names;
    return c;
  }
  return bad("unknown command '" + std::string(word) + "'");
}

data::Status ScriptRunner::LoadText(std::string_view text) {
  std::vector<Command> commands;
  int number = 0;
  size_t start = 0;
  // Runs once more when start equals the size, which gives an empty last line that is skipped.
  // Without a final line break, end is the size and start passes it, so the loop ends.
  while (start <= text.size()) {
    const size_t end = std::min(text.find('\n', start), text.size());
    // Blank and comment lines count too, so the numbers in messages match the file.
    ++number;
    const std::string_view line = Trim(text.substr(start, end - start));
    start = end + 1;
    if (line.empty() || line.front() == '#') continue;
    auto c = Parse(line, number);
    if (!c.ok()) return data::Status::Fail(c.error());
    commands.push_back(std::move(*c));
  }
  // Reached only when every line parsed; after an error the earlier script and its progress are
  // untouched. awaitFirstScene_ is not reset, so a script loaded later does not wait for a first
  // scene again.
  commands_ = std::move(commands);
  pc_ = 0;
  started_ = false;
  loaded_ = true;
  done_ = false;
  error_.clear();
  return data::Status::Ok();
}

data::Status ScriptRunner::Load(const std::filesystem::path& file) {
  auto text = data::AtomicFile::Read(file);
  if (!text.ok()) return data::Status::Fail("script " + file.string() + ": " + text.error());
  auto s = LoadText(*text);
  if (!s.ok()) return data::Status::Fail("script " + file.string() + ": " + s.error());
  return s;
}

// Empty only when the point needs the main camera and there is none. UI outside world-space
// canvases has its world rect in screen units already and works without a camera.
std::optional<Vector2> ScriptRunner::ScreenCentre(GameObject& go) {
  render::Camera* cam = render::Camera::Main(go.app());
  auto toScreen = [&](Vector3 world) -> std::optional<Vector2> {
    if (!cam) return std::nullopt;
    const Vector3 s = cam->WorldToScreenPoint(world);
    return Vector2{s.x, s.y};
  };
  if (auto* rt = go.GetComponent<RectTransform>()) {
    const Rect r = rt->worldRect();
    Canvas* canvas = go.GetComponentInParent<Canvas>();
    // The root canvas decides, because a nested canvas may be part of a world-space one.
    if (canvas && canvas->rootCanvas()->renderMode() == RenderMode::WorldSpace) return toScreen(r.Center());
    return r.Center();
  }
  if (auto* d = go.GetComponent<render::Drawable>()) return toScreen(d->bounds().Center());
  return toScreen(go.transform().position());
}

void ScriptRunner::Fail(const Command& c, const std::string& message) {
  // Must be set before Finish, which traces "done" only while error_ is empty.
  error_ = "line " + std::to_string(c.line) + ": " + message;
  Log::Error("script " + error_);
  app_.trace().Emit("script", "error " + error_);
  Finish();
}

void ScriptRunner::Finish() {
  // Set before the event, so handlers of finished already see running() as false.
  done_ = true;
  if (error_.empty()) app_.trace().Emit("script", "done");
  finished.Invoke();
}

// False means the same command is tried again next frame. started_ keeps those later tries from
// moving the deadline.
bool ScriptRunner::Run(const Command& c) {
  input::Input& in = input::Input::Of(app_);
  const int64_t now = app_.clock().unscaledTimeUs();  // waits run while a screen stops game time
  switch (c.kind) {
    case Kind::TapName: {
      if (!started_) deadlineUs_ = now + static_cast<int64_t>(kTapWaitSeconds * 1e6);
      started_ = true;
      // Looked up afresh each frame, so an object that appears later is still found. A missing
      // object and one without a screen centre are both retried until the deadline.
      GameObject* go = app_.Find(c.text);
      std::optional<Vector2> at = go ? ScreenCentre(*go) : std::nullopt;
      if (!at) {
        if (now >= deadlineUs_) Fail(c, "no active object '" + c.text + "' to tap");
        // After Fail this also stops Step, and done_ keeps the next frames from trying again.
        return false;
      }
      app_.trace().Emit("script", "tap " + c.text);
      in.InjectTap(*at);
      return true;
    }
    case Kind::TapPoint: {
      std::ostringstream s;
      s << "tap " << c.point.x << " " << c.point.y;
      app_.trace().Emit("script", s.str());
      in.InjectTap(c.point);
      return true;
    }
    case Kind::Wait:
      // A wait begun at 2,000,000 with 0.5 seconds ends at the first frame at or after 2,500,000.
      // A wait of 0 is over at once, in the same frame.
      if (!started_) deadlineUs_ = now + static_cast<int64_t>(std::llround(c.seconds * 1e6));
      started_ = true;
      return now >= deadlineUs_;
    case Kind::Key:
      app_.trace().Emit("script", std::string("key ") + input::Keys::Name(c.key));
      in.InjectKey(c.key);
      return true;
    case Kind::Text:
      app_.trace().Emit("script", "text \"" + c.text + "\"");
      in.InjectText(c.text);
      return true;
    case Kind::Network:
      app_.trace().Emit("script", c.flag ? "network on" : "network off");
      // Without a hook the command only warns, and the script goes on.
      if (network_) network_(c.flag);
      else Log::Warning("script: no network switch is installed; 'network' does nothing");
      return true;
    case Kind::Names:
      app_.trace().Emit("script", "names");
      app_.trace().Emit("names", TappableNames());
      return true;
    case Kind::Screenshot: {
      app_.trace().Emit("script", "screenshot " + c.text);
      const data::Status s = render::Renderer::Of(app_).Screenshot(c.text);
      if (!s.ok()) Fail(c, s.error());
      // After a failed screenshot done_ is set, so Step's loop ends although this reports the
      // command as finished.
      return true;
    }
  }
  return true;
}

std::string ScriptRunner::TappableNames() const {
  std::vector<std::string> names;
  app_.ForEachRoot([&](GameObject* root) {
    std::vector<Component*> all;
    root->GetComponentsInChildren<Component>(all, false);
    for (Component* c : all) {
      GameObject* go = c->gameObject();
      // The click handler is looked for on each component, so an object can turn up several times.
      if (!dynamic_cast<IPointerClickHandler*>(c) || !go->activeInHierarchy() || !ScreenCentre(*go)) continue;
      // Compared by name, so different objects sharing a name are listed once as well.
      if (std::find(names.begin(), names.end(), go->name()) == names.end()) names.push_back(go->name());
    }
  });
  std::string line;
  for (const std::string& n : names) line += (line.empty() ? "" : " ") + n;
  return line;
}

void ScriptRunner::Step() {
  if (!running()) return;
  // While the App's first scene is still to be loaded nothing runs: a first-line screenshot shows
  // the first drawn scene, not the empty start.
  if (awaitFirstScene_) {
    const Scene* active = app_.scenes().GetActiveScene();
    // The wait ends when another scene becomes active or no load is pending. Tap and wait
    // deadlines have not started yet, as Run is not called.
    if (app_.scenes().hasPendingLoads() && active == firstActive_) return;
    awaitFirstScene_ = false;
  }
  input::Input& in = input::Input::Of(app_);
  // Commands that leave the input idle, such as names or a wait that is over, run one after
  // another in the same frame; a tap holds the next command back until it has been applied.
  while (pc_ < commands_.size() && !done_) {
    if (!in.idle()) return;  // the last command's input is still being applied
    if (!Run(commands_[pc_])) return;
    ++pc_;
    started_ = false;
  }
  // Waits for the last command's input too, so finished is not raised before that input took
  // effect.
  if (!done_ && pc_ >= commands_.size() && in.idle()) Finish();
}

}  // namespace platform::ui
