/*
 * Turns a bed's state into JSON text and back. Each time is held twice, as text for storage and as
 * a parsed DateTime, and the setters write both so they agree. Clearing empties the texts alone,
 * so an empty text, not the DateTime, marks a time as unset.
 */
#include "world/activities/garden/GardenFlowerData.h"

#include "platform/data/Json.h"
#include "util/GachaFunction.h"

namespace brisora {

std::string GardenFlowerData::ToStored() const {
  platform::data::OrderedJson j;
  j["idx"] = idx;
  j["nextGlowUpTimeStr"] = nextGlowUpTimeStr;
  j["glowUpTimeStr"] = glowUpTimeStr;
  j["step"] = std::string(GardenStepName(step));
  j["nextTimeGap"] = nextTimeGap;
  return j.dump();
}

// The idx comes from the argument, not from the stored object. Text that does not parse to an
// object gives a fresh sprout bed with no times.
GardenFlowerData GardenFlowerData::FromStored(int idx, std::string_view text) {
  GardenFlowerData d;
  d.idx = idx;
  auto parsed = platform::data::JsonParseObject(text);
  if (!parsed.ok()) return d;
  const platform::data::OrderedJson& j = parsed.value();
  // An unknown step name leaves the default sprout in place.
  if (auto s = j.find("step"); s != j.end() && s->is_string()) ParseGardenStep(s->get<std::string>(), d.step);
  // The next growth time is taken only together with a numeric gap; without one both keep their
  // defaults.
  if (auto gap = j.find("nextTimeGap"); gap != j.end() && gap->is_number()) {
    d.nextTimeGap = gap->get<float>();
    if (auto t = j.find("nextGlowUpTimeStr"); t != j.end() && t->is_string() && !t->get<std::string>().empty())
      d.SetNextGlowUp(GachaFunction::ParseDateTime(t->get<std::string>()));
  }
  if (auto t = j.find("glowUpTimeStr"); t != j.end() && t->is_string() && !t->get<std::string>().empty())
    d.SetGlowUp(GachaFunction::ParseDateTime(t->get<std::string>()));
  return d;
}

void GardenFlowerData::SetNextGlowUp(platform::data::DateTime at) {
  nextGlowUpTime = at;
  nextGlowUpTimeStr = GachaFunction::DateTimeToString(at);
}

void GardenFlowerData::SetGlowUp(platform::data::DateTime at) {
  glowUpTime = at;
  glowUpTimeStr = GachaFunction::DateTimeToString(at);
}

void GardenFlowerData::ClearTimes() {
  nextGlowUpTimeStr.clear();
  glowUpTimeStr.clear();
}

}  // namespace brisora
