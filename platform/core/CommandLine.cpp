/*
 * Turns the argument list into a CommandLine in one pass, stopping at the first bad option with a
 * message in the caller's error string. Flags are matched first, then unknown names are refused,
 * and only then is a value taken for the options that need one. An option given twice keeps its
 * last value, since each match overwrites the field.
 */
#include "platform/core/CommandLine.h"

#include <charconv>
#include <cstdlib>

#include "platform/core/Clock.h"

namespace platform {

namespace {

template <class T>
bool ParseNumber(const std::string& s, T& out) {
  if constexpr (std::is_floating_point_v<T>) {
    char* end = nullptr;
    out = static_cast<T>(std::strtod(s.c_str(), &end));
    // The whole text must be used up, so "5s" fails; the empty check is needed because strtod also
    // stops at the terminator for an empty string.
    return !s.empty() && end && *end == '\0';
  } else {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
  }
}

}  // namespace

const char* CommandLine::Usage() {
  return "usage: brisora [--headless] [--frames N | --seconds S] [--realtime] [--screenshot FILE]\n"
         "               [--data-dir DIR] [--trace] [--script FILE] [--lang LANGUAGE] [--seed N]\n"
         "               [--size WxH] [--server HOST:PORT]\n";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
  CommandLine c;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::string v;
    auto fail = [&](const std::string& why) {
      error = why;
      return std::nullopt;
    };
    // Advances i past the value, so a value that starts with dashes is taken as it is and not read
    // as an option.
    auto takeValue = [&] {
      if (i + 1 >= args.size()) return false;
      v = args[++i];
      return true;
    };
    if (a == "--headless") {
      c.headless = true;
    } else if (a == "--realtime") {
      c.realtime = true;
    } else if (a == "--trace") {
      c.trace = true;
    } else if (a != "--frames" && a != "--seconds" && a != "--seed" && a != "--size" && a != "--data-dir" &&
               a != "--screenshot" && a != "--script" && a != "--lang" && a != "--server") {
      return fail("unknown option " + a);
    } else if (!takeValue()) {
      return fail(a + " needs a value");
    } else if (a == "--frames") {
      if (!ParseNumber(v, c.frames) || c.frames < 0) return fail("bad --frames " + v);
    } else if (a == "--seconds") {
      // The range check also refuses "nan" and "inf", which strtod accepts as numbers.
      if (!ParseNumber(v, c.seconds) || !Clock::IsSpan(c.seconds))
        return fail("bad --seconds " + v + ": a number of seconds from 0 to 1e9 is needed");
    } else if (a == "--seed") {
      unsigned long long s = 0;
      if (!ParseNumber(v, s)) return fail("bad --seed " + v);
      c.seed = s;
    } else if (a == "--size") {
      // Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" leaves "960x2",
      // which fails to parse.
      const size_t x = v.find('x');
      if (x == std::string::npos || !ParseNumber(v.substr(0, x), c.width) ||
          !ParseNumber(v.substr(x + 1), c.height) || c.width <= 0 || c.height <= 0)
        return fail("bad --size " + v);
    } else if (a == "--data-dir") {
      c.dataDir = v;
    } else if (a == "--screenshot") {
      c.screenshot = v;
    } else if (a == "--script") {
      c.script = v;
    } else if (a == "--server") {
      if (v.empty()) return fail("--server needs HOST:PORT");
      c.server = v;
    } else {
      c.language = v;
    }
  }
  // Read after the loop, so --server wins wherever it stands on the line.
  if (const char* env = std::getenv("BRISORA_SERVER"); c.server.empty() && env) c.server = env;
  return c;
}

}  // namespace platform
