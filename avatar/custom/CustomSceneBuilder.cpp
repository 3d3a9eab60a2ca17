#include "avatar/custom/CustomSceneBuilder.h"

#include <algorithm>
#include <string>

#include "app/popup/PopUpWidgets.h"
#include "avatar/items/AvatarPopupsBuilder.h"
#include "avatar/rig/CharacterDirection.h"
#include "avatar/custom/CharacterPartButtomMovement.h"
#include "avatar/custom/CharacterPartButton.h"
#include "avatar/custom/CharacterPartButtonContainer.h"
#include "avatar/custom/CharacterSkinButton.h"
#include "records/avatar/CharacterSkinData.h"
#include "avatar/catalog/CharacterSpriteContainer.h"
#include "avatar/items/ChoicePopup.h"
#include "avatar/custom/CustomBackground.h"
#include "avatar/custom/CustomCategoryButton.h"
#include "avatar/custom/CustomCategoryButtonContiner.h"
#include "avatar/custom/CustomCharacter.h"
#include "avatar/custom/CustomTopUI.h"
#include "avatar/custom/DirectionButton.h"
#include "avatar/catalog/ItemPartDataContainer.h"
#include "avatar/catalog/ItemPartDataLoader.h"
#include "avatar/items/NewItemIcon.h"
#include "avatar/pose/PoseAnimManager.h"
#include "platform/core/App.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace brisora {

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
using W = PopUpWidgets;
namespace ui = platform::ui;

constexpr float kCell = 190;
constexpr Vector2 kGridSize{1000, 860};
constexpr Vector2 kGridPos{0, -60};
constexpr int kTabTypes = 15;  // SKIN, the part types 1..13 and one accessory tab
const Color kInk(0.25f, 0.22f, 0.3f);
const Color kMark(1, 0.55f, 0.7f, 0.85f);
const Color kCellColor(0.62f, 0.58f, 0.75f);

ui::Image* Picture(const std::string& name, GameObject* parent, Vector2 size, Vector2 pos, Color color) {
  auto* image = W::Rect(name, parent, size, pos)->AddComponent<ui::Image>();
  image->set_color(color);
  image->set_raycastTarget(false);
  return image;
}

// The pool must hold the empty-slot/clear button and every code of the largest listing.
size_t PartPoolSize() {
  int largest = 0, accessories = 0;
  for (int t = 1; t < ItemPartDataContainer::kPartTypeCount; ++t) {
    const auto type = static_cast<CharacterPartType>(t);
    ItemPartDataLoader* loader = ItemPartDataContainer::GetLoader(type);
    const int n = loader ? loader->GetItemCount() : 0;
    if (CharacterPartButtonContainer::IsAcc(type)) accessories += n;
    else largest = std::max(largest, n);
  }
  return static_cast<size_t>(1 + std::max(largest, accessories));
}

// A scroll view at `pos` whose content is a five-column grid named `contentName`.
GameObject* Grid(const std::string& scrollName, const std::string& contentName, GameObject* parent,
                 platform::Weak<ui::ScrollRect>& scroll) {
  GameObject* view = W::Rect(scrollName, parent, kGridSize, kGridPos);
  view->AddComponent<ui::RectMask2D>();
  view->AddComponent<ui::Image>()->set_color(Color(1, 1, 1, 0.6f));
  auto* rect = view->AddComponent<ui::ScrollRect>();
  rect->set_horizontal(false);
  GameObject* content = W::Rect(contentName, view, {kGridSize.x, kGridSize.y}, {0, 0});
  auto* crt = content->GetComponent<ui::RectTransform>();
  crt->set_anchorMin({0, 1});
  crt->set_anchorMax({1, 1});
  crt->set_pivot({0.5f, 1});
  crt->set_sizeDelta({0, kGridSize.y});
  auto* grid = content->AddComponent<ui::GridLayoutGroup>();
  grid->set_cellSize({kCell, kCell});
  grid->set_spacing({8, 8});
  grid->set_constraint(ui::GridLayoutGroup::Constraint::FixedColumnCount);
  grid->set_constraintCount(CharacterPartButtonContainer::kRowCount);
  content->AddComponent<ui::ContentSizeFitter>()->set_verticalFit(ui::FitMode::PreferredSize);
  rect->set_content(crt);
  rect->set_viewport(view->GetComponent<ui::RectTransform>());
  scroll = rect;
  return content;
}

CharacterPartButton* PartButton(GameObject* parent, size_t index) {
  GameObject* go = W::Rect("partButton" + std::to_string(index), parent, {kCell, kCell}, {0, 0});
  go->AddComponent<ui::Image>()->set_color(kCellColor);
  auto* button = go->AddComponent<CharacterPartButton>();
  button->partButton = go->AddComponent<ui::Button>();
  button->buttonImage = Picture("buttonImage", go, {150, 150}, {0, 10}, Color::White());
  button->buttonImage->set_preserveAspect(true);
  button->selectImage = Picture("selectImage", go, {kCell, kCell}, {0, 0}, Color(1, 0.55f, 0.7f, 0.35f));
  button->starImage = Picture("starImage", go, {40, 40}, {-65, 65}, Color(1, 1, 1, 0));
  button->particleTagImage = Picture("particleTagImage", go, {40, 24}, {65, 70}, Color(0.6f, 0.8f, 1));
  button->infiniteImage = Picture("infiniteImage", go, {50, 26}, {60, -72}, kInk);
  button->countText = W::Text("countText", go, {120, 40}, {40, -72}, 30, Color::White());
  GameObject* none = W::Rect("noneItemMovementButton", go, {kCell, kCell}, {0, 0});
  none->AddComponent<ui::Image>()->set_color(Color(0, 0, 0, 0.35f));
  none->AddComponent<ui::Button>();  // takes the taps on an item with no copy left: shakes the icon
  none->AddComponent<CharacterPartButtomMovement>()->itemImage = button->buttonImage->rectTransform();
  none->SetActive(false);
  button->noneItemMovementButton = none;
  GameObject* badge = W::Rect("newItemIcon", go, {30, 30}, {70, -10});
  badge->AddComponent<ui::Image>()->set_color(Color(1, 0.3f, 0.3f));
  button->newItemIcon = badge->AddComponent<NewItemIcon>();
  button->selectImage->gameObject()->SetActive(false);
  return button;
}

CharacterSkinButton* SkinButton(GameObject* parent, size_t index) {
  GameObject* go = W::Rect("skinButton" + std::to_string(index), parent, {kCell, kCell}, {0, 0});
  go->AddComponent<ui::Image>()->set_color(kCellColor);
  go->AddComponent<ui::Button>();
  auto* skin = go->AddComponent<CharacterSkinButton>();
  skin->colorImage = Picture("colorImage", go, {140, 140}, {0, 0}, Color::White());
  skin->selectImage = Picture("selectImage", go, {kCell, kCell}, {0, 0}, Color(1, 0.55f, 0.7f, 0.35f));
  return skin;
}

void BuildTabs(GameObject* parent) {
  GameObject* row = W::Rect("CustomCategoryButtonContiner", parent, {1060, 90}, {0, 440});
  auto* continer = row->AddComponent<CustomCategoryButtonContiner>();
  const float width = 1060.0f / kTabTypes;
  for (int t = 0; t < kTabTypes; ++t) {
    const auto type = static_cast<CharacterPartType>(t);
    const std::string typeName(CharacterSpriteContainer::GetPartTypeName(type));
    GameObject* go = W::Rect("categoryButton" + typeName, row, {width - 4, 86}, {(t + 0.5f) * width - 530, 0});
    go->AddComponent<ui::Image>()->set_color(Color(0.85f, 0.82f, 0.95f));
    go->AddComponent<ui::Button>();
    auto* tab = go->AddComponent<CustomCategoryButton>();
    tab->characterPartType = type;
    tab->selectImage = Picture("selectImage", go, {width - 4, 10}, {0, -38}, kMark)->gameObject();
    W::Text("Text", go, {width - 4, 80}, {0, 0}, 14, kInk)->set_text(t == 14 ? "ACC" : typeName);
    if (t > 0) {
      GameObject* badge = Picture("newItemIcon", go, {18, 18}, {width / 2 - 12, 32}, Color(1, 0.3f, 0.3f))->gameObject();
      tab->newItemIcon = badge;
    }
    continer->customCategoryButtons.emplace_back(tab);
  }
}

CharacterPartButtonContainer* BuildPicker(GameObject* canvas) {
  GameObject* go = W::Rect("CharacterPartButtonContainer", canvas, {1080, 1000}, {0, -440});
  auto* picker = go->AddComponent<CharacterPartButtonContainer>();
  BuildTabs(go);
  GameObject* parts = Grid("partButtonScroll", "partButtonParent", go, picker->partButtonScroll);
  const size_t pool = PartPoolSize();
  for (size_t i = 0; i < pool; ++i) picker->partButtons.emplace_back(PartButton(parts, i));
  picker->partButtonParent = picker->partButtonScroll->gameObject();
  GameObject* skins = Grid("skinButtonScroll", "skinButtonParent", go, picker->skinButtonScroll);
  for (int i = 0; i < CharacterSkinData::Length(); ++i) picker->characterSkinButtons.emplace_back(SkinButton(skins, i));
  picker->skinButtonParent = picker->skinButtonScroll->gameObject();
  return picker;
}

CustomTopUI* BuildTopUI(GameObject* canvas, CustomManager* manager) {
  GameObject* bar = W::Rect("CustomTopUI", canvas, {1080, 160}, {0, 860});
  auto* top = bar->AddComponent<CustomTopUI>();
  ui::Button* leave = W::MakeButton("noneSaveButton", bar, {-380, 0}, W::kNoColor, "Leave");
  ui::Button* trash = W::MakeButton("trashButton", bar, {0, 0}, W::kNoColor, "Reset");
  ui::Button* save = W::MakeButton("saveButton", bar, {380, 0}, W::kConfirmColor, "Save");
  leave->onClick.Add([manager] { manager->OnClickCancle(); });
  trash->onClick.Add([manager] { manager->OnClickReset(); });
  save->onClick.Add([manager] { manager->OnClickSave(); });
  top->noneSaveButton = leave->gameObject();
  top->trashButton = trash->gameObject();
  top->saveButton = save->gameObject();
  return top;
}

void BuildDirectionButton(GameObject* canvas, CharacterDirection* avatar) {
  ui::Button* turn = W::MakeButton("directionButton", canvas, {380, 300}, W::kNoColor, "Turn");
  turn->onClick.Add([avatar] { avatar->Toggle(); });
  auto* direction = turn->gameObject()->AddComponent<DirectionButton>();
  direction->button = turn->gameObject()->GetComponent<ui::Image>();
  direction->characterDirection = avatar;
}

// World-space, behind the avatar (the backdrop colour is the camera's); pattern pictures go under
// "repeatObject".
void BuildBackground() {
  GameObject* go = GameObject::Create("CustomBackground");
  GameObject* pattern = GameObject::Create("repeatObject", go);
  pattern->transform().set_localPosition({0, 0, 5});
  go->AddComponent<CustomBackground>()->repeatObject = pattern;
}

}  // namespace

CustomManager* CustomSceneBuilder::BuildCustomScene(CustomManager::MoveScene moveScene) {
  platform::App& app = platform::App::Current();
  app.BeginBuild();
  auto* cam = GameObject::Create("Main Camera")->AddComponent<platform::render::Camera>();
  cam->set_orthographicSize(6.0f);
  cam->transform().set_localPosition({0, 0, -10});
  cam->set_backgroundColor(Color(0.96f, 0.92f, 0.97f));
  BuildBackground();

  auto* manager = GameObject::Create("CustomManager")->AddComponent<CustomManager>();
  manager->moveScene = std::move(moveScene);
  CharacterDirection* avatar = CharacterDirection::Build(nullptr, "CustomCharacterDirection");
  auto* character = GameObject::Create("CustomCharacter")->AddComponent<CustomCharacter>();
  character->characterDirection = avatar;
  character->poseAnimManager = avatar->gameObject()->AddComponent<PoseAnimManager>();
  manager->customCharacter = character;

  GameObject* canvas = ui::Canvas::Create("CustomCanvas", nullptr, 0)->gameObject();
  GameObject* spot = W::Rect("characterPositionUI", canvas, {10, 10}, {0, 40});
  character->characterPositionUI = spot->GetComponent<ui::RectTransform>();
  manager->customTopUI = BuildTopUI(canvas, manager);
  BuildDirectionButton(canvas, avatar);
  manager->characterPartButtonContainer = BuildPicker(canvas);

  GameObject* popups = ui::Canvas::Create("ChoicePopupCanvas", nullptr, 100)->gameObject();
  manager->choicePopup = AvatarPopupsBuilder::BuildChoicePopup(popups);
  app.EndBuild();
  return manager;
}

}  // namespace brisora
