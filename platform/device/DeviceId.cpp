/*
 * Keeps one id per data folder: a readable file with a valid id is reused, otherwise a new id is
 * made, written and returned even if writing fails.
 */
#include "platform/device/DeviceId.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/data/AtomicFile.h"
#include "platform/data/Guid.h"

namespace platform::device {

namespace {

std::string NewId() {
  std::string id = data::Guid::NewGuidText();
  // Without its four hyphens a 36-character GUID is the 32 digits that IsValid demands.
  std::erase(id, '-');
  return id;
}

// LoadOrCreate ends the file with a newline, which would otherwise fail the length test in
// IsValid.
std::string Trimmed(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
  return s;
}

}  // namespace

bool DeviceId::IsValid(std::string_view text) {
  return text.size() == 32 &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string DeviceId::LoadOrCreate(const std::filesystem::path& dataDir) {
  const std::filesystem::path file = dataDir / kFileName;
  if (auto kept = data::AtomicFile::Read(file); kept.ok()) {
    std::string id = Trimmed(std::move(kept.value()));
    if (IsValid(id)) return id;
    Log::Warning("device id file holds no id; making a new one");
  }
  std::string id = NewId();
  if (auto written = data::AtomicFile::Write(file, id + "\n"); !written.ok())
    Log::Error("device id not kept: " + written.error());
  return id;
}

}  // namespace platform::device
