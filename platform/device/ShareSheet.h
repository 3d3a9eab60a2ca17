#pragma once
// The system share sheet: a file (optional), a subject and a text.

#include <filesystem>
#include <functional>
#include <string_view>

#include "platform/core/App.h"

namespace platform::device {

class ShareSheet : public Service {
 public:
  static ShareSheet& Instance();
  static ShareSheet& Of(App& app);

  // `done` hears in a later frame whether the sheet opened (false when the file is missing).
  virtual void Share(const std::filesystem::path& file, std::string_view subject, std::string_view text,
                     std::function<void(bool opened)> done = {}) = 0;
};

}  // namespace platform::device
