/*
 * Parses the text table into rows, indexes them by key and answers lookups for one language
 * column. Each lookup goes through Init, which loads the table when it was never loaded or has
 * been invalidated. The index holds positions in the row list, so Load rebuilds both together.
 * Lookups tell a missing key from a row without the wanted column, and LanguageManager relies on
 * that for its English fallback.
 */
#include "app/base/TextDataContainer.h"

#include "app/base/LanguageManager.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/data/JsonScanner.h"
#include "platform/data/Resources.h"

namespace brisora {

namespace {

using platform::data::JsonScanner;

// The column `name` of `row`; null for other members.
std::optional<std::string>* Column(TextData& row, std::string_view name) {
  if (name == "key") return &row.key;
  // Goes through the enumeration's values, so a new language needs kLanguageCount raised as well
  // as a column name and a field.
  for (int l = 0; l < kLanguageCount; ++l)
    if (LanguageColumnName(static_cast<LanguageType>(l)) == name)
      return const_cast<std::optional<std::string>*>(row.Field(static_cast<LanguageType>(l)));
  return nullptr;
}

bool ReadRow(JsonScanner& in, TextData& row) {
  // An element that is not an object is passed over, but its blank row has already been added and
  // stays in the list.
  if (in.Peek() != JsonScanner::Kind::kObject) return in.Skip();
  return in.Object([&](std::string_view name) {
    std::optional<std::string>* field = Column(row, name);
    if (!field) return in.Skip();
    field->reset();  // a repeated member: the last one counts
    if (in.Peek() != JsonScanner::Kind::kString) return in.Skip();
    return in.String(field->emplace());
  });
}

}  // namespace

platform::data::Result<std::vector<TextData>> TextDataContainer::ReadTable(std::string_view text) {
  JsonScanner in(text);
  std::vector<TextData> rows;
  // Starts true so that an object without "data" reads as an empty table, not as an error.
  bool dataIsList = true;
  if (in.Peek() != JsonScanner::Kind::kObject) {
    // The rest is still scanned, so that valid JSON of the wrong shape gets a different message
    // from broken JSON.
    return platform::data::Error{in.Skip() && in.End() ? "list wrapper is not an object"
                                                       : "language table is not well-formed JSON"};
  }
  const bool read = in.Object([&](std::string_view name) {
    if (name != "data") return in.Skip();
    rows.clear();  // a repeated "data": the last one counts
    dataIsList = true;
    // A null "data" counts as an empty list.
    if (in.Peek() == JsonScanner::Kind::kNull) return in.Skip();
    dataIsList = in.Peek() == JsonScanner::Kind::kArray;
    return dataIsList ? in.Array([&] { return ReadRow(in, rows.emplace_back()); }) : in.Skip();
  }) && in.End();
  // Checked before dataIsList, so broken JSON is reported as such even when "data" also has the
  // wrong kind.
  if (!read) return platform::data::Error{"language table is not well-formed JSON"};
  if (!dataIsList) return platform::data::Error{"list wrapper's \"data\" is not an array"};
  return rows;
}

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
  } else if (auto rows = ReadTable(*text); !rows.ok()) {
    platform::Log::Error("language table unreadable: " + rows.error());
  } else {
    textDatas_ = std::move(rows.value());
  }
  for (size_t i = 0; i < textDatas_.size(); ++i)
    if (textDatas_[i].key) index_.emplace(*textDatas_[i].key, i);  // emplace keeps the first
  // Set even after a failed load: the table then stays empty and is not read again on every
  // lookup, until Invalidate is called.
  isInit_ = true;
}

// The pointer leads into textDatas_ and must not be kept across a reload, which clears the rows.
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
  // An absent column gives no value, unlike the empty string for a missing key above.
  return field ? *field : std::nullopt;
}

std::optional<std::string> TextDataContainer::GetText(std::string_view key) {
  Init();
  const LanguageType lang = LanguageManager::Language();
  const int v = static_cast<int>(lang);
  // A language value outside 0 to 9 is read as English.
  return Get(v >= 0 && v < kLanguageCount ? lang : LanguageType::english, key);
}

}  // namespace brisora
