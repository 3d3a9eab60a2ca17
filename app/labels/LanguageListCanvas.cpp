/*
 * Builds the language list and the current-language label from UiKit parts. The list's height is
 * computed from the number of rows, and a vertical layout group then places them. Each row is a
 * button whose LanguageOption holds its language, while the two background sprites go to the panel
 * that owns the rows.
 */
#include "app/labels/LanguageListCanvas.h"

#include "app/labels/LanguageOption.h"
#include "app/labels/LanguageOptionPanel.h"
#include "app/labels/LanguagePanel.h"
#include "app/labels/TextFontTable.h"
#include "app/widgets/UiKit.h"
#include "platform/core/App.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace brisora {

namespace {

namespace ui = platform::ui;
using platform::Color;
using platform::GameObject;
using K = UiKit;
using P = UiPalette;

ui::Label* MakeLabel(const char* name, GameObject* parent, const std::string& text) {
  ui::Label* label = K::Text(name, parent, K::Box::Fill(), {.size = 46, .color = P::kInkNotice}, text);
  label->set_font(TextFontTable::GetFontAsset(FontType::NOTO));
  return label;
}

// A sliced picture; the panel gives it the chosen or the plain background sprite.
void MakeRow(GameObject* panel, const LanguageRow& row) {
  ui::Button* button = K::Button(std::string(LanguageColumnName(row.first)), panel, {{640, 110}}, Color::White());
  GameObject* go = button->gameObject();
  go->GetComponent<ui::Image>()->set_type(ui::ImageType::Sliced);
  // This value ties the button to its language; the object's name is just the matching column
  // name.
  go->AddComponent<LanguageOption>()->type = row.first;
  MakeLabel("Text", go, row.second);
}

}  // namespace

std::vector<LanguageRow> DefaultLanguageRows() {
  // The layout group stacks rows in this order, from top to bottom.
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
  // The 40 is the padding of 20 above and below; each row adds its height of 110 and a spacing of
  // 10. Ten rows give 1240, of which 1230 are used, as there are only nine gaps.
  const float height = 40 + 120.0f * static_cast<float>(rows.size());
  GameObject* go = K::Image("languageOptionPanel", parent, {{700, height}}, P::kPanelMist)->gameObject();
  auto* column = go->AddComponent<ui::VerticalLayoutGroup>();
  column->set_padding({30, 30, 20, 20});
  column->set_spacing(10);
  // The width left inside the padding is 700 - 30 - 30 = 640, the same as the rows are created
  // with.
  column->set_childControlWidth(true);
  // Rows keep the height set in MakeRow; if the group changed it, the computed panel height would
  // no longer fit.
  column->set_childControlHeight(false);
  column->set_childForceExpandHeight(false);
  auto* panel = go->AddComponent<LanguageOptionPanel>();
  panel->bgSprites = std::move(bgSprites);
  for (const LanguageRow& row : rows) MakeRow(go, row);
  app.EndBuild();
  return panel;
}

LanguagePanel* BuildLanguagePanel(GameObject* parent) {
  GameObject* go = K::Rect("languagePanel", parent, {{500, 100}});
  auto* panel = go->AddComponent<LanguagePanel>();
  // The label starts empty, as no language is chosen here; the panel keeps it to fill in.
  panel->languageText = MakeLabel("languageText", go, "");
  return panel;
}

}  // namespace brisora
