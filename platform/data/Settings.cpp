/*
 * Keeps int, float and text values in one map and passes snapshots of it to a SettingsWriter. The
 * setters go through Put or PutLarge, which mark the store dirty, and Save submits a snapshot only
 * then. Construction parses the main file, fills the map and starts one read for each large text
 * that has its own file. Such a text is either still in `loading` or already in `pieces`, and the
 * getters deal with both. Load also fills onDisk_, which the first Save moves into the writer, so
 * loading has to be finished before that.
 */
#include "platform/data/Settings.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdint>
#include <ctime>
#include <type_traits>

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/data/AtomicFile.h"
#include "platform/data/Json.h"

namespace platform::data {

namespace {

using Json = nlohmann::ordered_json;

// Wraps a text that is already known in a finished future, so GetTextAsync can return one type
// whether or not a read is pending.
std::shared_future<Settings::Piece> Ready(Settings::Piece piece) {
  std::promise<Settings::Piece> p;
  p.set_value(std::move(piece));
  return p.get_future().share();
}

// Null pieces count as empty. The first pass adds up the sizes so that the text is allocated once.
std::string Join(const std::vector<Settings::Piece>& pieces) {
  size_t bytes = 0;
  for (const auto& p : pieces) bytes += p ? p->size() : 0;
  std::string text;
  text.reserve(bytes);
  for (const auto& p : pieces)
    if (p) text += *p;
  return text;
}

// A file name of the values folder as the main file names it: no folders, nothing hidden.
bool IsPlainFileName(const std::string& name) {
  // The name is later joined to valuesDir_: without a slash or a leading dot it can be neither an
  // absolute path nor "..", so it stays inside that folder.
  return !name.empty() && name.size() <= 120 && name[0] != '.' && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

}  // namespace

// Waits for a pending read on first use, then moves the result into `pieces` and drops the future,
// so later calls return at once. The two members are mutable because const getters cause this
// change. A null result becomes an empty piece, so a finished read leaves exactly one piece that
// is not null.
const std::vector<Settings::Piece>& Settings::Large::Pieces() const {
  if (loading.valid()) {
    Piece text = loading.get();
    loading = {};
    pieces.assign(1, text ? text : std::make_shared<const std::string>());
  }
  return pieces;
}

// valuesDir_ is built from file_, as `file` has been moved from by then; this relies on file_
// being declared first. "settings.json" gives "settings.values" beside it.
Settings::Settings(std::filesystem::path file)
    : file_(std::move(file)), valuesDir_(file_.parent_path() / (file_.stem().string() + ".values")) {
  Load();
}

// Flush rather than Save, so that the last changes are written before the store goes away.
Settings::~Settings() { Flush(); }

Settings& Settings::Instance() {
  return platform::App::Current().services().GetOrCreate<Settings>([] {
    return std::make_unique<Settings>(platform::App::Current().config().dataDir / "settings.json");
  });
}

// Null for an absent key and also for a key of another type, which is how the getters fall back to
// their default. The pointer leads into values_ and is good only until that entry is replaced or
// erased.
template <class T>
const T* Settings::Find(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return nullptr;
  return std::get_if<T>(&it->second);
}

// Stores `value` as type T and sets dirty_ only if the type or the value changes. Texts of
// kLargeValueBytes (65,536) or more go to PutLarge instead.
template <class T, class V>
void Settings::Put(std::string_view key, V&& value) {
  // This has to be `if constexpr`: the string_view conversion would not compile for int and float.
  if constexpr (std::is_same_v<T, std::string>)
    if (std::string_view(value).size() >= kLargeValueBytes) {
      PutLarge(key, {std::make_shared<const std::string>(value)});
      return;
    }
  auto it = values_.find(key);
  if (it == values_.end()) {
    // Only a new key is refused; existing keys can still be changed when the store is full.
    if (values_.size() >= kMaxKeys) {
      platform::Log::Error("settings: already " + std::to_string(kMaxKeys) + " keys; '" +
                           std::string(key) + "' is not stored");
      return;
    }
    values_.emplace(std::string(key), Value(std::in_place_type<T>, std::forward<V>(value)));
    dirty_ = true;
    return;
  }
  // A key that held another type gives null here and falls through to the replacement, even when
  // the numbers look equal, such as int 1 and float 1.
  if (const T* old = std::get_if<T>(&it->second); old && *old == value) return;
  it->second.template emplace<T>(std::forward<V>(value));
  dirty_ = true;
}

int Settings::GetInt(std::string_view key, int def) const {
  const int* v = Find<int>(key);
  return v ? *v : def;
}
float Settings::GetFloat(std::string_view key, float def) const {
  const float* v = Find<float>(key);
  return v ? *v : def;
}
std::string Settings::GetString(std::string_view key, std::string_view def) const {
  if (const Large* l = Find<Large>(key)) {
    const std::vector<Piece>& pieces = l->Pieces();
    // A single piece is copied directly. Several are joined anew on each call, and the stored
    // pieces stay separate.
    return pieces.size() == 1 && pieces[0] ? *pieces[0] : Join(pieces);
  }
  const std::string* v = Find<std::string>(key);
  return v ? *v : std::string(def);
}

std::shared_future<Settings::Piece> Settings::GetTextAsync(std::string_view key) const {
  if (const Large* l = Find<Large>(key)) {
    // Hands out the pending future itself, so the caller decides when to wait.
    if (l->loading.valid()) return l->loading;
    // Several pieces are joined once and stored back as one, so later calls share that text. The
    // version stays the same because the content does.
    if (l->pieces.size() != 1) l->pieces.assign(1, std::make_shared<const std::string>(Join(l->pieces)));
    return Ready(l->pieces[0]);
  }
  const std::string* v = Find<std::string>(key);
  return Ready(v ? std::make_shared<const std::string>(*v) : nullptr);
}

void Settings::SetStringPieces(std::string_view key, std::vector<Piece> pieces) {
  size_t bytes = 0;
  for (const Piece& p : pieces) bytes += p ? p->size() : 0;
  // The total decides, not the single pieces: two of 40,000 bytes make 80,000 and are kept apart
  // as a large text, while two of 30,000 make 60,000 and are joined into an ordinary one.
  if (bytes >= kLargeValueBytes) PutLarge(key, std::move(pieces));
  else SetString(key, Join(pieces));
}

// A large text is never compared with the one it replaces: it gets a new version and is written.
void Settings::PutLarge(std::string_view key, std::vector<Piece> pieces) {
  size_t bytes = 0;
  for (const Piece& p : pieces) bytes += p ? p->size() : 0;
  // A refused text leaves the key's earlier value and dirty_ as they were.
  if (bytes > kMaxValueBytes) {
    platform::Log::Error("settings: '" + std::string(key) + "' holds more than " + std::to_string(kMaxValueBytes) +
                         " bytes; it is not stored");
    return;
  }
  auto it = values_.find(key);
  if (it == values_.end()) {
    if (values_.size() >= kMaxKeys) {
      platform::Log::Error("settings: already " + std::to_string(kMaxKeys) + " keys; '" + std::string(key) +
                           "' is not stored");
      return;
    }
    // An empty placeholder, so that new and existing keys are both filled by the assignment below.
    it = values_.emplace(std::string(key), Value(std::in_place_type<Large>)).first;
  }
  Large large;
  large.pieces = std::move(pieces);
  large.fileName = FileNameFor(key);
  // Numbers start at 1, while a text loaded from its own file has version 0, so a newly set text
  // never carries the version of the one found on disk.
  large.version = nextVersion_++;
  it->second = std::move(large);
  dirty_ = true;
}

// The key's safe letters (so the folder stays readable) and a hash of the whole key.
std::string Settings::FileNameFor(std::string_view key) const {
  std::string name;
  for (char c : key.substr(0, 48))
    name += (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-') ? c : '_';
  // The letters alone do not tell keys apart: "a/b" and "a.b" both become "a_b", as do long keys
  // with the same first 48 characters. The hash runs over the whole original key to separate them.
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : key) h = (h ^ c) * 1099511628211ull;
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
  // At most 48 + 1 + 16 + 4 = 69 characters, never starting with a dot, so IsPlainFileName accepts
  // the name when it is read back.
  return name + "-" + hex + ".txt";
}

void Settings::SetInt(std::string_view key, int value) { Put<int>(key, value); }
void Settings::SetFloat(std::string_view key, float value) { Put<float>(key, value); }
void Settings::SetString(std::string_view key, std::string_view value) {
  Put<std::string>(key, value);
}

bool Settings::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Settings::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_ = true;
}

void Settings::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  dirty_ = true;
}

std::vector<std::string> Settings::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  for (const auto& [k, v] : values_) keys.push_back(k);
  std::sort(keys.begin(), keys.end());
  return keys;
}

// Small values are copied; large texts are shared with the writer by their pieces.
SettingsSnapshot Settings::Snapshot() const {
  SettingsSnapshot snapshot;
  snapshot.values.reserve(values_.size());
  for (const auto& [key, v] : values_) {
    if (const Large* l = std::get_if<Large>(&v)) {
      // File name and version go along even when no pieces do, so the entry is still listed in the
      // snapshot.
      SettingsSnapshot::Large entry{key, l->fileName, l->version, {}};
      if (!l->loading.valid()) entry.pieces = l->pieces;  // a text still being read is the one on disk
      snapshot.large.push_back(std::move(entry));
    } else if (const int* i = std::get_if<int>(&v)) {
      snapshot.values.emplace_back(key, *i);
    } else if (const float* f = std::get_if<float>(&v)) {
      snapshot.values.emplace_back(key, *f);
    } else {
      snapshot.values.emplace_back(key, std::get<std::string>(v));
    }
  }
  return snapshot;
}

Status Settings::Save() {
  if (!dirty()) return {};
  // Made at the first save that has something to write. It takes over onDisk_, the list of value
  // files that Load found, so onDisk_ must not be relied on after this.
  if (!writer_) writer_ = std::make_unique<SettingsWriter>(file_, valuesDir_, std::move(onDisk_), kMaxFileBytes);
  writer_->Submit(Snapshot());
  // Cleared at the hand-over, not when the write is done. If the write fails, dirty() still
  // reports true through the writer's failed(), so the next Save submits again. The status
  // returned here says nothing about the write; Flush gives that.
  dirty_ = false;
  return {};
}

Status Settings::Flush() {
  Save();
  // Without a writer nothing has ever been submitted, which counts as success.
  return writer_ ? writer_->Flush() : Status{};
}

// Every entry of the right type, in file order, up to kMaxKeys keys; the rest is logged.
void Settings::LoadGroups(const Json& root) {
  size_t skipped = 0, dropped = 0;
  // A key that comes up again replaces the earlier value and takes no extra room: one that is
  // valid in both "int" and "float" ends up as the float. Unlike Put, this leaves dirty_ alone,
  // since the values come from the file.
  auto take = [&](const std::string& key, Value value) {
    auto it = values_.find(key);
    if (it != values_.end()) it->second = std::move(value);
    else if (values_.size() < kMaxKeys) values_.emplace(key, std::move(value));
    else ++dropped;
  };
  if (auto it = root.find("int"); it != root.end())
    for (const auto& [k, v] : it->items()) {
      if (v.is_number_integer() && v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX)
        take(k, Value(std::in_place_type<int>, static_cast<int>(v.get<int64_t>())));
      else
        ++skipped;
    }
  if (auto it = root.find("float"); it != root.end())
    for (const auto& [k, v] : it->items()) {
      float f = 0;
      if (JsonField::ReadValue(v, f))  // a number beyond the float range is the wrong type too
        take(k, Value(std::in_place_type<float>, f));
      else
        ++skipped;
    }
  if (auto it = root.find("string"); it != root.end())
    for (const auto& [k, v] : it->items()) {
      if (v.is_string() && v.get_ref<const std::string&>().size() >= kLargeValueBytes) {
        // PutLarge sets dirty_, and Load checks that flag afterwards to decide whether to save.
        PutLarge(k, {std::make_shared<const std::string>(v.get<std::string>())});
      } else if (v.is_string()) {
        take(k, Value(std::in_place_type<std::string>, v.get<std::string>()));
      } else
        ++skipped;
    }
  // Comes last, so a key already read from the groups above wins over a file entry with the same
  // key.
  LoadFileGroup(root);
  if (skipped > 0)
    platform::Log::Warning("settings: " + std::to_string(skipped) + " entries of " +
                           file_.string() + " had the wrong type and were dropped");
  if (dropped > 0)
    platform::Log::Error("settings: " + file_.string() + " holds more than " + std::to_string(kMaxKeys) +
                         " keys; the first " + std::to_string(values_.size()) + " are kept, " +
                         std::to_string(dropped) + " dropped");
}

// Large texts named by the main file: each is read on a thread of its own.
void Settings::LoadFileGroup(const Json& root) {
  auto it = root.find("file");
  if (it == root.end() || !it->is_object()) return;
  for (const auto& [k, v] : it->items()) {
    // One bad entry is logged and passed over; the rest of the group still loads.
    if (!v.is_string() || !IsPlainFileName(v.get<std::string>()) || values_.count(k) ||
        values_.size() >= kMaxKeys) {
      platform::Log::Warning("settings: the stored file entry '" + k + "' is not used");
      continue;
    }
    Large large;
    large.fileName = v.get<std::string>();
    const std::filesystem::path path = valuesDir_ / large.fileName;
    // The thread works on its own copy of `path` and returns the text through the future, so it
    // never touches values_. As the future comes from std::async, releasing its last copy, for
    // instance by deleting the key early, waits for the read to end.
    large.loading = std::async(std::launch::async, [path]() -> Piece {
                      Result<std::string> text = AtomicFile::Read(path);
                      // A file that cannot be read or exceeds kMaxValueBytes is logged and gives
                      // an empty text, not null.
                      if (text.ok() && text.value().size() <= kMaxValueBytes)
                        return std::make_shared<const std::string>(std::move(text.value()));
                      platform::Log::Error("settings: cannot read " + path.string() + ": " +
                                           (text.ok() ? std::string("too large") : text.error()));
                      return std::make_shared<const std::string>();
                    }).share();
    // Version 0 equals the default in `large`, which marks the value as the text already on disk.
    onDisk_[k] = {large.fileName, 0};
    values_.emplace(k, std::move(large));
  }
}

// Files of the values folder that the main file does not name are left by a crash mid-save.
void Settings::RemoveUnnamedValueFiles() const {
  // Compares against onDisk_, so it must run after LoadFileGroup has filled it and before Save
  // moves it into the writer.
  std::error_code ec;
  std::filesystem::directory_iterator dir(valuesDir_, ec);
  if (ec) return;
  for (const auto& entry : dir) {
    const std::string name = entry.path().filename().string();
    const bool named = std::any_of(onDisk_.begin(), onDisk_.end(), [&](const auto& e) { return e.second.first == name; });
    // Other kinds of files and subfolders are left alone; the length test also spares a file
    // called just ".txt".
    if (!named && entry.is_regular_file(ec) && name.size() > 4 && name.ends_with(".txt")) std::filesystem::remove(entry.path(), ec);
  }
}

// A file over the key limit loses keys at the next save: the whole of it is kept beside first.
void Settings::KeepCopyOfOverfullFile(size_t keys) {
  auto copy = file_;
  copy += ".overfull-" + std::to_string(static_cast<long long>(std::time(nullptr)));
  std::error_code ec;
  // A copy and not a move, as the main file stays in use. If it fails, that is only logged and
  // loading goes on.
  std::filesystem::copy_file(file_, copy, std::filesystem::copy_options::overwrite_existing, ec);
  platform::Log::Warning("settings: " + file_.string() + " holds " + std::to_string(keys) + " keys" +
                         (ec ? "; no copy could be kept (" + ec.message() + ")"
                             : "; the whole file is kept as " + copy.string()));
}

void Settings::Load() {
  values_.clear();
  dirty_ = false;
  SettingsWriter::FlushWritersOf(file_);
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return;
  AtomicFile::RemoveStaleTemps(file_);

  Result<std::string> text = AtomicFile::Read(file_);
  if (!text.ok()) {
    // Unreadable (permissions, a folder in the way): keep it where it is, start empty.
    platform::Log::Error("settings: cannot read " + file_.string() + ": " + text.error());
    return;
  }

  // Stays empty as long as the file is usable. Any text in it skips LoadGroups and sends the file
  // to the set-aside step at the end.
  std::string problem;
  Json root;
  // Checked before parsing, so no time or memory goes into a tree for an oversized file.
  if (text.value().size() > kMaxFileBytes) {
    problem = "the file is larger than " + std::to_string(kMaxFileBytes) + " bytes";
  } else if (Result<Json> parsed = JsonParse(text.value()); !parsed.ok()) {
    problem = text.value().empty() ? "the file is empty" : "the file is not valid JSON (cut short?)";
  } else if (!parsed.value().is_object()) {
    problem = "the file does not hold a settings object";
  } else {
    root = std::move(parsed.value());
    size_t keys = 0;
    // LoadGroups walks these three groups without checking their type, so one that is not an
    // object makes the whole file count as damaged. The "file" group is neither checked nor
    // counted here; LoadFileGroup does both itself.
    for (const char* group : {"int", "float", "string"}) {
      auto it = root.find(group);
      if (it == root.end()) continue;
      if (!it->is_object()) problem = std::string("the group '") + group + "' is not an object";
      else keys += it->size();
    }
    if (problem.empty() && keys > kMaxKeys) KeepCopyOfOverfullFile(keys);
  }

  if (problem.empty()) {
    // The order matters: LoadGroups fills onDisk_, the clean-up compares the folder with it, and
    // Save then gives it away.
    LoadGroups(root);
    RemoveUnnamedValueFiles();
    if (dirty_) Save();  // an older file with large texts inline: rewrite it in the new form
    return;
  }

  const std::string suffix = ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
  // values_ is still empty at this point because LoadGroups has not run, so the store starts empty
  // whether or not the move succeeds.
  Result<std::filesystem::path> aside = AtomicFile::SetAside(file_, suffix);
  if (aside.ok())
    platform::Log::Error("settings: " + file_.string() + " is damaged (" + problem +
                         "); kept as " + aside.value().string() + ", starting with empty settings");
  else
    platform::Log::Error("settings: " + file_.string() + " is damaged (" + problem +
                         ") and could not be moved aside (" + aside.error() +
                         "); starting with empty settings");
}

}  // namespace platform::data
