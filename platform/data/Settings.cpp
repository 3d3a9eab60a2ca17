#include "platform/data/Settings.h"

#include <algorithm>
#include <cstdint>
#include <ctime>

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/data/AtomicFile.h"
#include "platform/data/Json.h"

namespace platform::data {

namespace {

using Json = nlohmann::ordered_json;

}  // namespace

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) { Load(); }

Settings::~Settings() {
  if (dirty_) Save();
}

Settings& Settings::Instance() {
  return platform::App::Current().services().GetOrCreate<Settings>([] {
    return std::make_unique<Settings>(platform::App::Current().config().dataDir / "settings.json");
  });
}

template <class T>
const T* Settings::Find(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return nullptr;
  return std::get_if<T>(&it->second);
}

template <class T, class V>
void Settings::Put(std::string_view key, V&& value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    if (values_.size() >= kMaxKeys) {
      platform::Log::Error("settings: already " + std::to_string(kMaxKeys) + " keys; '" +
                           std::string(key) + "' is not stored");
      return;
    }
    values_.emplace(std::string(key), Value(std::in_place_type<T>, std::forward<V>(value)));
    dirty_ = true;
    return;
  }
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
  const std::string* v = Find<std::string>(key);
  return v ? *v : std::string(def);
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

// File form: {"int":{...},"float":{...},"string":{...}}, keys sorted within each group.
std::string Settings::Serialize() const {
  Json ints = Json::object(), floats = Json::object(), strings = Json::object();
  for (const std::string& key : Keys()) {
    const Value& v = values_.find(key)->second;
    if (const int* i = std::get_if<int>(&v)) JsonAppendNew(ints, key, *i);
    else if (const float* f = std::get_if<float>(&v)) JsonAppendNew(floats, key, JsonField::ShortestDouble(*f));
    else JsonAppendNew(strings, key, std::get<std::string>(v));
  }
  Json root = Json::object();
  root["int"] = std::move(ints);
  root["float"] = std::move(floats);
  root["string"] = std::move(strings);
  return root.dump(1, '\t', false, Json::error_handler_t::replace) + "\n";
}

Status Settings::Save() {
  if (!dirty_) return {};
  const std::string text = Serialize();
  if (text.size() > kMaxFileBytes) {
    const std::string why = "the settings would take more than " + std::to_string(kMaxFileBytes) + " bytes";
    platform::Log::Error("settings: save refused: " + why);
    return Error{why};
  }
  Status st = AtomicFile::Write(file_, text);
  if (!st.ok()) {
    platform::Log::Error("settings: save failed: " + st.error());
    return st;
  }
  dirty_ = false;
  return st;
}

// Every entry of the right type, in file order, up to kMaxKeys keys; the rest is logged.
void Settings::LoadGroups(const Json& root) {
  size_t skipped = 0, dropped = 0;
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
      if (v.is_string())
        take(k, Value(std::in_place_type<std::string>, v.get<std::string>()));
      else
        ++skipped;
    }
  if (skipped > 0)
    platform::Log::Warning("settings: " + std::to_string(skipped) + " entries of " +
                           file_.string() + " had the wrong type and were dropped");
  if (dropped > 0)
    platform::Log::Error("settings: " + file_.string() + " holds more than " + std::to_string(kMaxKeys) +
                         " keys; the first " + std::to_string(values_.size()) + " are kept, " +
                         std::to_string(dropped) + " dropped");
}

// A file over the key limit loses keys at the next save: the whole of it is kept beside first.
void Settings::KeepCopyOfOverfullFile(size_t keys) {
  auto copy = file_;
  copy += ".overfull-" + std::to_string(static_cast<long long>(std::time(nullptr)));
  std::error_code ec;
  std::filesystem::copy_file(file_, copy, std::filesystem::copy_options::overwrite_existing, ec);
  platform::Log::Warning("settings: " + file_.string() + " holds " + std::to_string(keys) + " keys" +
                         (ec ? "; no copy could be kept (" + ec.message() + ")"
                             : "; the whole file is kept as " + copy.string()));
}

void Settings::Load() {
  values_.clear();
  dirty_ = false;
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return;
  AtomicFile::RemoveStaleTemps(file_);

  Result<std::string> text = AtomicFile::Read(file_);
  if (!text.ok()) {
    // Unreadable (permissions, a folder in the way): keep it where it is, start empty.
    platform::Log::Error("settings: cannot read " + file_.string() + ": " + text.error());
    return;
  }

  std::string problem;
  Json root;
  if (text.value().size() > kMaxFileBytes) {
    problem = "the file is larger than " + std::to_string(kMaxFileBytes) + " bytes";
  } else if (Result<Json> parsed = JsonParse(text.value()); !parsed.ok()) {
    problem = text.value().empty() ? "the file is empty" : "the file is not valid JSON (cut short?)";
  } else if (!parsed.value().is_object()) {
    problem = "the file does not hold a settings object";
  } else {
    root = std::move(parsed.value());
    size_t keys = 0;
    for (const char* group : {"int", "float", "string"}) {
      auto it = root.find(group);
      if (it == root.end()) continue;
      if (!it->is_object()) problem = std::string("the group '") + group + "' is not an object";
      else keys += it->size();
    }
    if (problem.empty() && keys > kMaxKeys) KeepCopyOfOverfullFile(keys);
  }

  if (problem.empty()) {
    LoadGroups(root);
    return;
  }

  const std::string suffix = ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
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
