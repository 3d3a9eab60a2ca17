#include "app/base/DeviceLanguage.h"

#include <string>

#include "platform/core/App.h"

namespace brisora {

int DeviceLanguage::Number() {
  // Stand-in until the device layer reports the language: the configured language code.
  const std::string& lang = platform::App::Current().config().language;
  struct Code {
    const char* prefix;
    int number;
  };
  static constexpr Code kCodes[] = {{"ko", 23}, {"en", 10}, {"pt", 28}, {"ja", 22}, {"ru", 30},
                                    {"vi", 39}, {"es", 34}, {"id", 20}, {"fr", 14}, {"de", 15}};
  for (const Code& c : kCodes)
    if (lang.rfind(c.prefix, 0) == 0) return c.number;
  return lang.empty() ? 10 : 42;
}

}  // namespace brisora
