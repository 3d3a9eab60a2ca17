#include "app/consent/GDPRPolicyCanvas.h"

#include <string>

#include "app/consent/GDPRPolicyManager.h"
#include "app/consent/UIScale.h"
#include "platform/core/App.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace brisora {

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
namespace ui = platform::ui;

const Color kInk(0.16f, 0.17f, 0.24f);
const Color kPanel(0.98f, 0.97f, 0.94f);
const Color kAccent(0.22f, 0.55f, 0.86f);
const Color kMuted(0.72f, 0.73f, 0.78f);

GameObject* Rect(const char* name, GameObject* parent, Vector2 size, Vector2 pos) {
  GameObject* go = GameObject::Create(name, parent);
  auto* rt = go->AddComponent<ui::RectTransform>();
  rt->set_sizeDelta(size);
  rt->set_anchoredPosition(pos);
  return go;
}

ui::Image* Panel(GameObject* go, Color c) {
  auto* img = go->AddComponent<ui::Image>();
  img->set_color(c);
  return img;
}

ui::Label* Text(const char* name, GameObject* parent, Vector2 size, Vector2 pos, float fontSize,
                ui::TextAnchor align, Color c) {
  auto* label = Rect(name, parent, size, pos)->AddComponent<ui::Label>();
  label->set_fontSize(fontSize);
  label->set_alignment(align);
  label->set_color(c);
  label->set_enableWordWrapping(true);
  label->set_raycastTarget(false);
  return label;
}

void MakeButton(const char* name, const char* labelName, GameObject* parent, Vector2 pos, Color c) {
  GameObject* go = Rect(name, parent, {380, 130}, pos);
  Panel(go, c);
  go->AddComponent<ui::Button>();
  auto* label = Text(labelName, go, {380, 130}, {0, 0}, 52, ui::TextAnchor::MiddleCenter, Color::White());
  label->set_fontStyle(ui::FontStyle::Bold);
}

void BuildPolicyScroll(GameObject* popup) {
  GameObject* box = Rect("InnerTextBox", popup, {880, 860}, {0, -80});
  Panel(box, Color(1, 1, 1));
  GameObject* view = Rect("ScrollRect", box, {840, 820}, {0, 0});
  view->AddComponent<ui::RectMask2D>();
  Panel(view, Color(1, 1, 1));
  auto* scroll = view->AddComponent<ui::ScrollRect>();
  scroll->set_horizontal(false);
  GameObject* content = Rect("ScrollMe", view, {840, 860}, {0, 0});
  auto* crt = content->GetComponent<ui::RectTransform>();
  crt->set_anchorMin({0, 1});
  crt->set_anchorMax({1, 1});
  crt->set_pivot({0.5f, 1});
  crt->set_sizeDelta({0, 860});
  crt->set_anchoredPosition({0, 0});
  auto* column = content->AddComponent<ui::VerticalLayoutGroup>();
  column->set_childControlWidth(true);
  column->set_childControlHeight(true);
  column->set_childForceExpandHeight(false);
  column->set_padding({20, 20, 20, 20});
  content->AddComponent<ui::ContentSizeFitter>()->set_verticalFit(ui::FitMode::PreferredSize);
  auto* text = GameObject::Create("TextDescription", content)->AddComponent<ui::Label>();
  text->set_fontSize(30);
  text->set_color(kInk);
  text->set_enableWordWrapping(true);
  text->set_raycastTarget(false);
  scroll->set_content(crt);
  scroll->set_viewport(view->GetComponent<ui::RectTransform>());
}

void BuildJustAMoment(GameObject* privacy) {
  GameObject* popup = Rect("PopupJustAMoment", privacy, {960, 1500}, {0, 0});
  Panel(popup, kPanel);
  popup->AddComponent<UIScale>();
  Text("TextTitle", popup, {880, 110}, {0, 660}, 70, ui::TextAnchor::MiddleCenter, kInk)
      ->set_fontStyle(ui::FontStyle::Bold);
  Text("TextContent", popup, {860, 240}, {0, 480}, 30, ui::TextAnchor::MiddleCenter, kInk);
  BuildPolicyScroll(popup);
  MakeButton("ButtonDisagree", "TextDisagree", popup, {-220, -620}, kMuted);
  MakeButton("ButtonAgree", "TextAgree", popup, {220, -620}, kAccent);
  popup->SetActive(false);
}

void BuildButWait(GameObject* privacy) {
  GameObject* popup = Rect("PopupButWait", privacy, {1080, 1920}, {0, 0});
  popup->GetComponent<ui::RectTransform>()->Stretch();
  GameObject* frame = Rect("Frame", popup, {900, 700}, {0, 0});
  Panel(frame, kPanel);
  frame->AddComponent<UIScale>();
  Text("TextTitle", frame, {820, 110}, {0, 260}, 70, ui::TextAnchor::MiddleCenter, kInk)
      ->set_fontStyle(ui::FontStyle::Bold);
  Text("TextContent", frame, {820, 300}, {0, 40}, 32, ui::TextAnchor::MiddleCenter, kInk);
  MakeButton("ButtonBack", "TextBack", frame, {-210, -240}, kMuted);
  MakeButton("ButtonGotit", "TextGotit", frame, {210, -240}, kAccent);
  popup->SetActive(false);
}

}  // namespace

GameObject* BuildGDPRPolicyCanvas(GameObject* parent, GDPRPolicyOptions options) {
  platform::App& app = platform::App::Current();
  app.BeginBuild();
  GameObject* root = GameObject::Create("GDPRPolicyManager", parent);
  GameObject* cross = ui::Canvas::Create("CrossPromotion", root, 1000)->gameObject();
  GameObject* privacy = Rect("PrivacyPopup", cross, {1080, 1920}, {0, 0});
  privacy->GetComponent<ui::RectTransform>()->Stretch();
  GameObject* bump = Rect("ClickBump", privacy, {1080, 1920}, {0, 0});
  bump->GetComponent<ui::RectTransform>()->Stretch();
  Panel(bump, Color(0, 0, 0, 0.6f));
  bump->SetActive(false);
  BuildJustAMoment(privacy);
  BuildButWait(privacy);
  auto* manager = root->AddComponent<GDPRPolicyManager>();
  manager->forceEUMember = options.forceEUMember;
  manager->forceGDPROpen = options.forceGDPROpen;
  app.EndBuild();
  return root;
}

}  // namespace brisora
