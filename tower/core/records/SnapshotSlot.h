#pragma once
// One unfinished-game snapshot under its stored-settings key: save (replacing the earlier one and
// writing the store at once), load (none when absent or unreadable), test and remove.

#include <optional>
#include <string_view>

#include "platform/data/Settings.h"

namespace brisora {

template <class Snapshot>
class SnapshotSlot {
 public:
  explicit constexpr SnapshotSlot(std::string_view key) : key_(key) {}

  void SaveOnGoingGame(const Snapshot& snapshot) const {
    auto& settings = platform::data::Settings::Instance();
    settings.SetString(key_, snapshot.ToText());
    settings.Save();
  }
  std::optional<Snapshot> LoadOnGoingGame() const {
    const auto& settings = platform::data::Settings::Instance();
    if (!settings.HasKey(key_)) return std::nullopt;
    return Snapshot::FromText(settings.GetString(key_));
  }
  bool IsHaveOnGoingGame() const { return platform::data::Settings::Instance().HasKey(key_); }
  bool RemoveOnGoingGame() const {
    auto& settings = platform::data::Settings::Instance();
    if (!settings.HasKey(key_)) return false;
    settings.DeleteKey(key_);
    settings.Save();
    return true;
  }

 private:
  std::string_view key_;
};

}  // namespace brisora
