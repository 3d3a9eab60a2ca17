#include "app/labels/LanguageListCanvas.h"

#include "app/labels/LanguageOption.h"
#include "app/labels/LanguageOptionPanel.h"
#include "app/labels/LanguagePanel.h"
#include "app/labels/TextFontTable.h"
#include "platform/core/App.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace brisora {

namespace {

namespace ui = platform::ui;
using platform::Color;
using platform::GameObject;

const Color kInk(0.16f, 0.17f, 0.24f);

ui::Label* MakeLabel(const char* name, GameObject* parent, const std::string& text, float size) {
  auto* label = GameObject::Create(name, parent)->AddComponent<ui::Label>();
  label->rectTransform()->Stretch();
  label->set_text(text);
  label->set_fontSize(size);
  label->set_alignment(ui::TextAnchor::MiddleCenter);
  label->set_color(kInk);
  label->set_raycastTarget(false);
  label->set_font(TextFontTable::GetFontAsset(FontType::NOTO));
  return label;
}

void MakeRow(GameObject* panel, const LanguageRow& row) {
  GameObject* go = GameObject::Create(std::string(LanguageColumnName(row.first)), panel);
  go->AddComponent<ui::RectTransform>()->set_sizeDelta({640, 110});
  go->AddComponent<ui::Image>()->set_type(ui::ImageType::Sliced);
  go->AddComponent<ui::Button>();
  go->AddComponent<LanguageOption>()->type = row.first;
  MakeLabel("Text", go, row.second, 46);
}

}  // namespace

std::vector<LanguageRow> DefaultLanguageRows() {
  return {{LanguageType::korean, "한국어"},           {LanguageType::english, "English"},
          {LanguageType::portuguese, "Português"},    {LanguageType::chinese_traditional, "繁體中文"},
          {LanguageType::chinese_simplified, "简体中文"}, {LanguageType::japanese, "日本語"},
          {LanguageType::russian, "Русский"},         {LanguageType::vietnamese, "Tiếng Việt"},
          {LanguageType::spanish, "Español"},         {LanguageType::indonesian, "Bahasa Indonesia"}};
}

LanguageOptionPanel* BuildLanguageOptionPanel(GameObject* parent,
                                              std::array<std::shared_ptr<platform::render::Sprite>, 2> bgSprites,
                                              const std::vector<LanguageRow>& rows) {
  platform::App& app = platform::App::Current();
  app.BeginBuild();
  GameObject* go = GameObject::Create("languageOptionPanel", parent);
  auto* rt = go->AddComponent<ui::RectTransform>();
  rt->set_sizeDelta({700, 40 + 120.0f * static_cast<float>(rows.size())});
  go->AddComponent<ui::Image>()->set_color(Color(0.93f, 0.94f, 0.97f));
  auto* column = go->AddComponent<ui::VerticalLayoutGroup>();
  column->set_padding({30, 30, 20, 20});
  column->set_spacing(10);
  column->set_childControlWidth(true);
  column->set_childControlHeight(false);
  column->set_childForceExpandHeight(false);
  auto* panel = go->AddComponent<LanguageOptionPanel>();
  panel->bgSprites = std::move(bgSprites);
  for (const LanguageRow& row : rows) MakeRow(go, row);
  app.EndBuild();
  return panel;
}

LanguagePanel* BuildLanguagePanel(GameObject* parent) {
  GameObject* go = GameObject::Create("languagePanel", parent);
  go->AddComponent<ui::RectTransform>()->set_sizeDelta({500, 100});
  auto* panel = go->AddComponent<LanguagePanel>();
  panel->languageText = MakeLabel("languageText", go, "", 46);
  return panel;
}

}  // namespace brisora
