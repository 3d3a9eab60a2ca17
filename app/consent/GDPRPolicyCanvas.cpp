/*
 * Builds the consent dialog's object tree in code: a blocker, a first popup with the scrolling
 * policy text, and a second popup that confirms a refusal. Labels are created without wording;
 * GDPRPolicyManager finds them by path and fills them in. The object names are therefore a
 * contract with that class, and renaming or moving one breaks its lookup. The manager is added
 * last, onto the root above the finished view.
 */
#include "app/consent/GDPRPolicyCanvas.h"

#include <string>

#include "app/consent/GDPRPolicyManager.h"
#include "app/consent/UIScale.h"
#include "app/widgets/UiKit.h"
#include "platform/core/App.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace brisora {

namespace {

using platform::GameObject;
using K = UiKit;
using P = UiPalette;
namespace ui = platform::ui;

K::TextLook Look(float size, ui::FontStyle style = ui::FontStyle::Normal) {
  return {.size = size, .color = P::kInkNotice, .style = style};
}

// The label is named separately because the manager looks it up as a child of the button, as in
// "ButtonAgree/TextAgree".
void MakeButton(const char* name, const char* labelName, GameObject* parent, platform::Vector2 pos,
                platform::Color color) {
  const K::TextLook look{.size = 52, .color = P::kCaptionLight, .style = ui::FontStyle::Bold};
  K::Button(name, parent, {{380, 130}, pos}, color, {.look = look, .name = labelName});
}

// The view is 840 by 820 inside a box of 880 by 860, which leaves a 20-unit border on each side.
void BuildPolicyScroll(GameObject* popup) {
  GameObject* box = K::Image("InnerTextBox", popup, {{880, 860}, {0, -80}}, P::kWindow)->gameObject();
  GameObject* view = K::Rect("ScrollRect", box, {{840, 820}});
  view->AddComponent<ui::RectMask2D>();
  K::Paint(view, P::kWindow);
  auto* scroll = view->AddComponent<ui::ScrollRect>();
  scroll->set_horizontal(false);
  GameObject* content = K::Rect("ScrollMe", view, K::Box::TopStrip(860));
  auto* crt = content->GetComponent<ui::RectTransform>();
  auto* column = content->AddComponent<ui::VerticalLayoutGroup>();
  column->set_childControlWidth(true);
  column->set_childControlHeight(true);
  column->set_childForceExpandHeight(false);
  column->set_padding({20, 20, 20, 20});
  // The content's height follows the preferred height of the text, so a longer policy gives a
  // longer scroll range; the 860 given above is only a starting height.
  content->AddComponent<ui::ContentSizeFitter>()->set_verticalFit(ui::FitMode::PreferredSize);
  // The column lays the text out.
  K::Text("TextDescription", content, {}, {.size = 30, .color = P::kInkNotice, .align = ui::TextAnchor::UpperLeft});
  scroll->set_content(crt);
  scroll->set_viewport(view->GetComponent<ui::RectTransform>());
}

void BuildJustAMoment(GameObject* privacy) {
  GameObject* popup = K::Image("PopupJustAMoment", privacy, {{960, 1500}}, P::kPanelPaper)->gameObject();
  popup->AddComponent<UIScale>();
  K::Text("TextTitle", popup, {{880, 110}, {0, 660}}, Look(70, ui::FontStyle::Bold));
  K::Text("TextContent", popup, {{860, 240}, {0, 480}}, Look(30));
  BuildPolicyScroll(popup);
  // With a width of 380 and centres at -220 and 220, the buttons run from 30 to 410 on each side,
  // leaving a gap of 60 between them.
  MakeButton("ButtonDisagree", "TextDisagree", popup, {-220, -620}, P::kButtonMuted);
  MakeButton("ButtonAgree", "TextAgree", popup, {220, -620}, P::kButtonAgree);
  popup->SetActive(false);
}

void BuildButWait(GameObject* privacy) {
  // This popup fills its parent and holds a separate frame, so its paths have an extra "Frame/"
  // step that the first popup's paths lack.
  GameObject* popup = K::Rect("PopupButWait", privacy, K::Box::Fill());
  GameObject* frame = K::Image("Frame", popup, {{900, 700}}, P::kPanelPaper)->gameObject();
  frame->AddComponent<UIScale>();
  K::Text("TextTitle", frame, {{820, 110}, {0, 260}}, Look(70, ui::FontStyle::Bold));
  K::Text("TextContent", frame, {{820, 300}, {0, 40}}, Look(32));
  MakeButton("ButtonBack", "TextBack", frame, {-210, -240}, P::kButtonMuted);
  MakeButton("ButtonGotit", "TextGotit", frame, {210, -240}, P::kButtonAgree);
  popup->SetActive(false);
}

}  // namespace

GameObject* BuildGDPRPolicyCanvas(GameObject* parent, GDPRPolicyOptions options) {
  platform::App& app = platform::App::Current();
  app.BeginBuild();
  GameObject* root = GameObject::Create("GDPRPolicyManager", parent);
  GameObject* cross = K::Canvas("CrossPromotion", root, 1000);
  GameObject* privacy = K::Rect("PrivacyPopup", cross, K::Box::Fill());
  // Starts hidden. It is shown with the first popup and hidden only when the player has answered,
  // so it stays up while the two popups change places.
  K::Panel("ClickBump", privacy, P::kDimStrong)->gameObject()->SetActive(false);
  BuildJustAMoment(privacy);
  BuildButWait(privacy);
  // Must come after the view, because Awake searches for the popups, labels and buttons.
  auto* manager = root->AddComponent<GDPRPolicyManager>();
  // Set before EndBuild, since the manager's initialisation already reads forceEUMember when no
  // answer is stored.
  manager->forceEUMember = options.forceEUMember;
  manager->forceGDPROpen = options.forceGDPROpen;
  app.EndBuild();
  return root;
}

}  // namespace brisora
