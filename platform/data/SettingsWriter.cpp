/*
 * Saves settings in the background: Submit stores a snapshot in pending_ and signals wake_, Run
 * takes it, writes it unlocked through Write and Serialize, then signals idle_, on which Flush
 * waits. mutex_ guards the pending snapshot, the flags, the count and the last status; onDisk_
 * needs no lock because Write alone uses it after construction. A global list lets FlushWritersOf
 * find writers by path; where both locks are held, the list's is taken first.
 */
#include "platform/data/SettingsWriter.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "platform/core/Log.h"
#include "platform/data/AtomicFile.h"
#include "platform/data/Json.h"
#include "platform/data/JsonField.h"

namespace platform::data {

namespace {

using Json = nlohmann::ordered_json;

template <class T>
void SortByKey(std::vector<T>& v, auto key) {
  std::sort(v.begin(), v.end(), [&](const T& a, const T& b) { return key(a) < key(b); });
}

// The live writers of the process.
std::mutex g_writersMutex;
// The pointers are borrowed: a writer adds itself when constructed and takes itself out first
// thing in its destructor.
std::vector<SettingsWriter*> g_writers;

}  // namespace

SettingsWriter::SettingsWriter(std::filesystem::path file, std::filesystem::path valuesDir, OnDisk onDisk,
                               size_t maxFileBytes)
    : file_(std::move(file)), valuesDir_(std::move(valuesDir)), maxFileBytes_(maxFileBytes), onDisk_(std::move(onDisk)) {
  std::lock_guard<std::mutex> lock(g_writersMutex);
  g_writers.push_back(this);
}

SettingsWriter::~SettingsWriter() {
  {
    // Leaving the list first keeps FlushWritersOf from reaching a dying writer; if it is flushing
    // this one now, the lock waits for that to end.
    std::lock_guard<std::mutex> lock(g_writersMutex);
    g_writers.erase(std::remove(g_writers.begin(), g_writers.end(), this), g_writers.end());
  }
  Flush();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

// Holds the list lock through the disk wait, so no listed writer can be destroyed meanwhile;
// constructing one blocks too. Paths are compared as spelled, so a relative and an absolute path
// to one file do not match.
void SettingsWriter::FlushWritersOf(const std::filesystem::path& file) {
  std::lock_guard<std::mutex> lock(g_writersMutex);
  for (SettingsWriter* writer : g_writers)
    if (writer->file_ == file) writer->Flush();
}

void SettingsWriter::Submit(SettingsSnapshot snapshot) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // An unwritten snapshot is dropped here, so each must be complete: three submits during one
    // write lead to just one more.
    pending_ = std::move(snapshot);
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  wake_.notify_one();
}

Status SettingsWriter::Flush() {
  std::unique_lock<std::mutex> lock(mutex_);
  // busy_ is needed because Run empties pending_ before it writes. Without any Submit this returns
  // at once.
  idle_.wait(lock, [this] { return !pending_ && !busy_; });
  return last_;
}

bool SettingsWriter::failed() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return failed_;
}

uint64_t SettingsWriter::writes() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return writes_;
}

void SettingsWriter::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    // A pending snapshot wins over stop_, so stopping does not drop it.
    wake_.wait(lock, [this] { return stop_ || pending_; });
    if (!pending_) return;  // stopping with nothing left
    SettingsSnapshot snapshot = std::move(*pending_);
    pending_.reset();
    busy_ = true;
    lock.unlock();
    Status st = Write(snapshot);
    lock.lock();
    busy_ = false;
    failed_ = !st.ok();
    last_ = std::move(st);
    ++writes_;
    if (!pending_) idle_.notify_all();
  }
}

std::string SettingsWriter::Serialize(const SettingsSnapshot& snapshot) {
  Json ints = Json::object(), floats = Json::object(), strings = Json::object(), files = Json::object();
  for (const auto& [key, v] : snapshot.values) {
    if (const int* i = std::get_if<int>(&v)) JsonAppendNew(ints, key, *i);
    else if (const float* f = std::get_if<float>(&v)) JsonAppendNew(floats, key, JsonField::ShortestDouble(*f));
    else JsonAppendNew(strings, key, std::get<std::string>(v));
  }
  for (const SettingsSnapshot::Large& l : snapshot.large) JsonAppendNew(files, l.key, l.fileName);
  Json root = Json::object();
  root["int"] = std::move(ints);
  root["float"] = std::move(floats);
  root["string"] = std::move(strings);
  if (!files.empty()) root["file"] = std::move(files);
  // The replace handler turns invalid UTF-8 into U+FFFD; the default one throws, and an exception
  // leaving the writer thread would end the process.
  return root.dump(1, '\t', false, Json::error_handler_t::replace) + "\n";
}

// Large texts first, so the main file never names a file that holds an older text than it
// should; files no longer named are removed once the main file is replaced.
Status SettingsWriter::Write(SettingsSnapshot& snapshot) {
  // ordered_json keeps insertion order, so sorting makes equal settings give identical text.
  SortByKey(snapshot.values, [](const auto& e) -> const std::string& { return e.first; });
  SortByKey(snapshot.large, [](const SettingsSnapshot::Large& l) -> const std::string& { return l.key; });
  for (const SettingsSnapshot::Large& l : snapshot.large) {
    auto it = onDisk_.find(l.key);
    // Name and version must both match: a new file name alone forces a write.
    if (it != onDisk_.end() && it->second == std::pair(l.fileName, l.version)) continue;
    std::vector<std::string_view> pieces;
    size_t bytes = 0;
    for (const SettingsSnapshot::Piece& p : l.pieces)
      if (p) {
        // The views borrow the snapshot's strings, which Run keeps alive until Write returns.
        pieces.emplace_back(*p);
        bytes += p->size();
      }
    if (bytes > maxFileBytes_) {
      const std::string why = "the value '" + l.key + "' would take more than " + std::to_string(maxFileBytes_) + " bytes";
      platform::Log::Error("settings: save refused: " + why);
      return Error{why};
    }
    Status st = AtomicFile::Write(valuesDir_ / l.fileName, pieces);
    if (!st.ok()) {
      platform::Log::Error("settings: save failed: " + st.error());
      return st;
    }
    // Recorded at once, so if a later step fails the next save need not write this text again.
    onDisk_[l.key] = {l.fileName, l.version};
  }
  const std::string text = Serialize(snapshot);
  if (text.size() > maxFileBytes_) {
    const std::string why = "the settings would take more than " + std::to_string(maxFileBytes_) + " bytes";
    platform::Log::Error("settings: save refused: " + why);
    return Error{why};
  }
  Status st = AtomicFile::Write(file_, text);
  if (!st.ok()) {
    platform::Log::Error("settings: save failed: " + st.error());
    return st;
  }
  std::unordered_set<std::string_view> keys, names;
  for (const SettingsSnapshot::Large& l : snapshot.large) {
    keys.insert(l.key);
    names.insert(l.fileName);
  }
  for (auto it = onDisk_.begin(); it != onDisk_.end();) {
    if (keys.count(it->first)) {
      ++it;
      continue;
    }
    std::error_code ec;
    // Another key may now use the same file name, so the name is checked too. A failed removal
    // lands in ec and does not fail the save.
    if (!names.count(it->second.first)) std::filesystem::remove(valuesDir_ / it->second.first, ec);
    it = onDisk_.erase(it);
  }
  return {};
}

}  // namespace platform::data
