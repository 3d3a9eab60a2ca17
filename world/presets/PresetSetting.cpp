/*
 * Loads the costume list through a cache service of the current App and looks outfits up in it by
 * stored place.
 */
#include "world/presets/PresetSetting.h"

#include <charconv>
#include <memory>

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/ServiceRegistry.h"
#include "platform/data/Resources.h"

namespace brisora {

namespace {

struct SettingCache : platform::Service {
  bool read = false;
  PresetSetting setting;
};

}  // namespace

platform::data::Result<PresetSetting> PresetSetting::Parse(std::string_view json) {
  return platform::data::JsonRead<PresetSetting>(json);
}

const PresetSetting& PresetSetting::Current() {
  auto& cache = platform::App::Current().services().GetOrCreate<SettingCache>();
  if (cache.read) return cache.setting;
  // Set before the load, so a failed read is logged once and later calls get the empty list
  // without trying again.
  cache.read = true;
  const auto text = platform::data::Resources::Instance().LoadText(kResource);
  if (!text) {
    platform::Log::Error(std::string("costume list missing: ") + kResource);
    return cache.setting;
  }
  auto parsed = Parse(*text);
  if (!parsed.ok()) platform::Log::Error("costume list: " + parsed.error());
  else cache.setting = std::move(parsed.value());
  return cache.setting;
}

const PresetInfo* PresetSetting::At(std::string_view idx) const {
  int place = -1;
  const auto [end, ec] = std::from_chars(idx.data(), idx.data() + idx.size(), place);
  // The whole text must be a number inside the list: with three presets "2" gives the last one,
  // while "3", "-1", "2a" and an empty text give null.
  if (ec != std::errc{} || end != idx.data() + idx.size() || place < 0 || place >= static_cast<int>(presets.size()))
    return nullptr;
  return &presets[static_cast<size_t>(place)];
}

}  // namespace brisora
