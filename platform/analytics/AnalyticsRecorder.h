#pragma once
// Analytics recorded in the data folder and in memory. Each event is one JSON line of
// <dataDir>/analytics.jsonl:
//   {"time":<unix ms>,"user":"<id>","event":"<name>","params":[["count","int",3],["tag","text",null]]}
// and one trace line "analytics <name> {"count":3,"tag":null}". Parameters whose names read as a
// token, password, secret or credential are recorded as the text "[filtered]".

#include <fstream>
#include <string>
#include <vector>

#include "platform/analytics/Analytics.h"
#include "platform/data/Json.h"

namespace platform::analytics {

struct RecordedEvent {
  std::string name;
  std::vector<Parameter> parameters;
  std::string userId;
};

class AnalyticsRecorder : public Analytics {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";
  static constexpr size_t kMaxKept = 100000;

  explicit AnalyticsRecorder(App& app) : app_(app), file_(app.config().dataDir / kFileName) {}
  static AnalyticsRecorder& Of(App& app);

  void SetUserId(std::string_view id) override { userId_ = std::string(id); }
  void SetCollectionEnabled(bool enabled) override { enabled_ = enabled; }
  bool collectionEnabled() const override { return enabled_; }
  void LogEvent(std::string_view name) override { LogEvent(name, {}); }
  void LogEvent(std::string_view name, std::span<const Parameter> parameters) override;

  const std::string& userId() const { return userId_; }
  // The events recorded in this run (the latest kMaxKept).
  const std::vector<RecordedEvent>& events() const { return events_; }
  const std::filesystem::path& path() const { return file_; }

 private:
  static Parameter Filtered(const Parameter& p);
  void WriteLine(const RecordedEvent& e);
  void Trace(const RecordedEvent& e);

  App& app_;
  std::filesystem::path file_;
  std::ofstream out_;
  std::string userId_;
  bool enabled_ = true;
  std::vector<RecordedEvent> events_;
};

}  // namespace platform::analytics
