#include "app/base/TextDataContainer.h"

#include "app/base/LanguageManager.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/data/JsonArrayData.h"
#include "platform/data/Resources.h"

namespace brisora {

TextDataContainer& TextDataContainer::Instance() {
  return platform::App::Current().services().GetOrCreate<TextDataContainer>();
}

const std::vector<TextData>& TextDataContainer::TextDatas() {
  Init();
  return Instance().textDatas_;
}

void TextDataContainer::Init() {
  TextDataContainer& self = Instance();
  if (!self.isInit_) self.Load();
}

void TextDataContainer::Load() {
  textDatas_.clear();
  index_.clear();
  std::optional<std::string> text = platform::data::Resources::Instance().LoadText(kResourcePath);
  if (!text) {
    platform::Log::Error("language table missing: " + std::string(kResourcePath));
  } else if (auto rows = platform::data::JsonArrayData<TextData>::Read(*text); !rows.ok()) {
    platform::Log::Error("language table unreadable: " + rows.error());
  } else {
    textDatas_ = std::move(rows.value());
  }
  for (size_t i = 0; i < textDatas_.size(); ++i)
    if (textDatas_[i].key) index_.emplace(*textDatas_[i].key, i);  // emplace keeps the first
  isInit_ = true;
}

const TextData* TextDataContainer::Find(std::string_view key) {
  Init();
  auto it = index_.find(key);
  return it == index_.end() ? nullptr : &textDatas_[it->second];
}

std::optional<std::string> TextDataContainer::Get(LanguageType language, std::string_view key) {
  const TextData* row = Instance().Find(key);
  if (!row) {
    if (language == LanguageType::english) return std::string(key) + "_NOT_FOUND";
    return std::string();
  }
  const std::optional<std::string>* field = row->Field(language);
  return field ? *field : std::nullopt;
}

std::optional<std::string> TextDataContainer::GetText(std::string_view key) {
  Init();
  const LanguageType lang = LanguageManager::Language();
  const int v = static_cast<int>(lang);
  return Get(v >= 0 && v < kLanguageCount ? lang : LanguageType::english, key);
}

}  // namespace brisora
