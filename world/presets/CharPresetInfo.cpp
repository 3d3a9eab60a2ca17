/*
 * Makes, writes and reads back the record of the last costume. The times are stored as text;
 * changeTime itself is not written, and Parse derives it again from changeTimeStr.
 */
#include "world/presets/CharPresetInfo.h"

#include "platform/data/Json.h"
#include "util/GachaFunction.h"

namespace brisora {

namespace {

// A missing or non-text member reads as empty text, so it does not make Parse refuse the whole
// record.
std::string TextMember(const platform::data::OrderedJson& o, const char* key) {
  const auto it = o.find(key);
  return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

CharPresetInfo CharPresetInfo::Taken(platform::data::DateTime now, const std::string& idx, int cTime, int rTime) {
  CharPresetInfo info;
  info.changeTime = now;
  info.changeTimeStr = GachaFunction::DateTimeToString(now);
  info.targetIdx = idx;
  // The cast makes the sum a double, so two large ints cannot overflow; 600 and 300 give a moment
  // 900 s after `now`.
  info.ableToPresetTimeStr = GachaFunction::DateTimeToString(now.AddSeconds(static_cast<double>(cTime) + rTime));
  return info;
}

std::optional<CharPresetInfo> CharPresetInfo::Parse(std::string_view json) {
  if (json.empty()) return std::nullopt;
  auto parsed = platform::data::JsonParse(json);
  if (!parsed.ok() || !parsed.value().is_object()) return std::nullopt;
  const platform::data::OrderedJson& o = parsed.value();
  CharPresetInfo info;
  info.changeTimeStr = TextMember(o, "changeTimeStr");
  info.targetIdx = TextMember(o, "targetIdx");
  info.ableToPresetTimeStr = TextMember(o, "ableToPresetTimeStr");
  info.changeTime = GachaFunction::ParseDateTime(info.changeTimeStr);
  return info;
}

std::string CharPresetInfo::ToJson() const {
  // OrderedJson keeps insertion order, so the order of these assignments is the stored order.
  platform::data::OrderedJson o = platform::data::OrderedJson::object();
  o["changeTimeStr"] = changeTimeStr;
  o["targetIdx"] = targetIdx;
  o["ableToPresetTimeStr"] = ableToPresetTimeStr;
  return platform::data::JsonDump(o);
}

}  // namespace brisora
