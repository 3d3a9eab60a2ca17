#pragma once
// The simulated share sheet keeps a copy of each shared file in <dataDir>/Shared (the caller may
// overwrite its own file for the next share) and records "share <kept file> <subject> <text>"
// in the trace, subject and text as JSON strings.

#include <filesystem>
#include <vector>

#include "platform/device/DelayedCalls.h"
#include "platform/device/ShareSheet.h"

namespace platform::device {

class SimShareSheet : public ShareSheet {
 public:
  explicit SimShareSheet(App& app) : app_(app), calls_(app) {}
  static SimShareSheet& Of(App& app);

  void Share(const std::filesystem::path& file, std::string_view subject, std::string_view text,
             std::function<void(bool opened)> done = {}) override;

  // Kept copies, in share order.
  const std::vector<std::filesystem::path>& kept() const { return kept_; }

 private:
  bool Keep(const std::filesystem::path& file, std::filesystem::path& copy);

  App& app_;
  DelayedCalls calls_;
  std::vector<std::filesystem::path> kept_;
};

}  // namespace platform::device
