/*
 * Keeps one set of leave reports per App, created on first use, so Current() before Install()
 * returns reports whose functions are all unset.
 */
#include "world/base/WorldLeaveReports.h"

#include "platform/core/App.h"

namespace brisora {

namespace {
struct Installed : platform::Service {
  WorldLeaveReports reports;
};
Installed& Slot() { return platform::App::Current().services().GetOrCreate<Installed>(); }
}  // namespace

void WorldLeaveReports::Install(WorldLeaveReports reports) { Slot().reports = std::move(reports); }

const WorldLeaveReports& WorldLeaveReports::Current() { return Slot().reports; }

}  // namespace brisora
