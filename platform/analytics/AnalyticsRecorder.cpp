/*
 * Filters a logged event's parameters, then hands the same filtered event to the file, the trace
 * and the in-memory list, so a secret's value reaches none of them. While collection is off,
 * LogEvent returns before any of this. The event copies the user id current at the time of the
 * call, so a later SetUserId leaves earlier events as they were.
 */
#include "platform/analytics/AnalyticsRecorder.h"

#include <chrono>

#include "platform/core/Log.h"
#include "platform/device/SecretNames.h"
#include "platform/device/ServiceOf.h"

namespace platform::analytics {

namespace {

data::OrderedJson ValueJson(const Parameter::Value& v) {
  if (const auto* text = std::get_if<std::optional<std::string>>(&v))
    return *text ? data::OrderedJson(**text) : nullptr;
  if (const auto* i = std::get_if<int64_t>(&v)) return *i;
  return std::get<double>(v);
}

// Relies on the order of alternatives in Parameter::Value; a null text still has index 0 and is
// named "text".
const char* KindName(const Parameter::Value& v) { return v.index() == 0 ? "text" : v.index() == 1 ? "int" : "double"; }

}  // namespace

AnalyticsRecorder& AnalyticsRecorder::Of(App& app) { return device::SimOf<AnalyticsRecorder, Analytics>(app); }

Parameter AnalyticsRecorder::Filtered(const Parameter& p) {
  if (!device::SecretNames::IsSecret(p.name)) return p;
  return Parameter::Text(p.name, std::string(device::SecretNames::kFiltered));
}

void AnalyticsRecorder::LogEvent(std::string_view name, std::span<const Parameter> parameters) {
  if (!enabled_) return;
  RecordedEvent e{std::string(name), {}, userId_};
  e.parameters.reserve(parameters.size());
  for (const Parameter& p : parameters) e.parameters.push_back(Filtered(p));
  WriteLine(e);
  Trace(e);
  // At 100000 kept events the oldest 50000 go at once, so the vector is not shifted again on each
  // further event.
  if (events_.size() >= kMaxKept) events_.erase(events_.begin(), events_.begin() + kMaxKept / 2);
  events_.push_back(std::move(e));
}

void AnalyticsRecorder::WriteLine(const RecordedEvent& e) {
  data::OrderedJson params = data::OrderedJson::array();
  for (const Parameter& p : e.parameters) params.push_back({p.name, KindName(p.value), ValueJson(p.value)});
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  const data::OrderedJson line = {{"time", ms}, {"user", e.userId}, {"event", e.name}, {"params", std::move(params)}};
  // Opened on the first event. A folder that can't be created shows up as a failed open and is
  // caught by the stream check below.
  if (!out_.is_open()) {
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    out_.open(file_, std::ios::app | std::ios::binary);
  }
  out_ << data::JsonDump(line) << '\n';
  out_.flush();
  // Closing lets the next event try to open the file again; this line is not retried.
  if (!out_) {
    Log::Error("analytics line not written to " + file_.string());
    out_.close();
  }
}

void AnalyticsRecorder::Trace(const RecordedEvent& e) {
  data::OrderedJson params = data::OrderedJson::object();
  for (const Parameter& p : e.parameters) params[p.name] = ValueJson(p.value);
  app_.trace().Emit("analytics", e.name + " " + data::JsonDump(params));
}

}  // namespace platform::analytics
