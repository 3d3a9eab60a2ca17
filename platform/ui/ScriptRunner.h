#pragma once
// Drives an App from a script, one command a line, each after the previous one's input has
// been applied:
//   tap NAME        waits (up to 30 s of game time) for an active object of that name (or path)
//                   and taps its centre
//   tap X Y         taps a screen point (reference pixels, (0, 0) bottom-left)
//   wait S          waits S seconds of game time
//   key NAME        presses a key (Escape, Home, Space, A, ...)
//   text "..."      types into the focused field
//   network off|on  switches the simulated network (through the hook the device layer sets)
//   screenshot FILE writes the frame as PNG
//   names           traces "names <n> ..." : the active objects on screen that take taps
// Blank lines and lines starting with '#' are skipped. Commands run at the end of the frame,
// after drawing, from the first frame that drew a scene. Trace lines: "script <command>", "script done", "script error <message>".

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/ServiceRegistry.h"
#include "platform/data/Result.h"
#include "platform/input/Key.h"

namespace platform {
class App;
class GameObject;
class Scene;
}  // namespace platform

namespace platform::ui {

class ScriptRunner : public Service {
 public:
  static constexpr double kTapWaitSeconds = 30;

  explicit ScriptRunner(App& app);
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;
  ~ScriptRunner() override;
  static ScriptRunner& Of(App& app);

  // Parses and starts a script; a parse error names the line and nothing runs.
  data::Status Load(const std::filesystem::path& file);
  data::Status LoadText(std::string_view text);
  // Called with false for "network off" and true for "network on".
  void SetNetworkHook(std::function<void(bool online)> hook) { network_ = std::move(hook); }

  bool running() const { return loaded_ && !done_; }
  bool done() const { return done_; }
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  Event<> finished;

  // Where a tap on `go` lands: the centre of its rect, sprite or position on the screen.
  static std::optional<Vector2> ScreenCentre(GameObject& go);
  // The frame step (the EndOfFrame hook calls it).
  void Step();

 private:
  enum class Kind { TapName, TapPoint, Wait, Key, Text, Network, Screenshot, Names };
  struct Command {
    Kind kind;
    int line = 0;
    std::string text;
    Vector2 point;
    double seconds = 0;
    input::Key key = input::Key::None;
    bool flag = false;
  };
  static data::Result<Command> Parse(std::string_view line, int number);
  // True when the command is finished.
  bool Run(const Command& c);
  void Fail(const Command& c, const std::string& message);
  // The names of the active objects on screen with a click handler, in scene order, each once.
  std::string TappableNames() const;
  void Finish();

  App& app_;
  uint64_t hook_ = 0;
  bool awaitFirstScene_ = true;
  const Scene* firstActive_ = nullptr;
  std::vector<Command> commands_;
  size_t pc_ = 0;
  bool started_ = false;  // the current command has begun (waits)
  int64_t deadlineUs_ = 0;
  bool loaded_ = false, done_ = false;
  std::string error_;
  std::function<void(bool)> network_;
};

}  // namespace platform::ui
