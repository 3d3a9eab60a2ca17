/*
 * Lets the player mix a hair colour on a preview and dye the hair of both rigs with it.
 * SetTargetHair chooses front or back hair and loads the preview and the editor; editor changes
 * then recolour the preview through SetColor. Nothing reaches the rigs until Apply. Copy and paste
 * go through a shared clipboard, so a colour can be carried from one hair part to the other.
 */
#include "avatar/custom/CustomHairColorPopup.h"

#include "app/base/LanguageManager.h"
#include "app/widgets/UiKit.h"
#include "avatar/catalog/CharacterSpriteContainer.h"
#include "avatar/custom/HairColorClipboard.h"
#include "avatar/custom/HairRigs.h"
#include "avatar/custom/RGBPasteButton.h"
#include "avatar/custom/RGBProgress.h"
#include "avatar/rig/Character.h"
#include "platform/core/GameObject.h"
#include "records/lobby/QuestEvents.h"

namespace brisora {

namespace {
// A layer without a sprite is made fully transparent, as an image with no sprite would otherwise
// show as a plain block.
void ShowLayer(platform::ui::Image* image, std::shared_ptr<platform::render::Sprite> sprite, platform::Color tint) {
  if (!image) return;
  // Must be read before the sprite is moved away in the next step.
  const bool has = sprite != nullptr;
  image->set_sprite(std::move(sprite));
  image->set_color(has ? tint : platform::Color(1, 1, 1, 0));
}
}  // namespace

void CustomHairColorPopup::Start() {
  if (RGBProgress* editor = rgbProgress.get())
    editorChanged_ = editor->OnChangedValueEvent.Subscribe(this, [this] { SetColor(); });
  if (RGBPasteButton* paste = rgbPasteButton.get()) {
    // The clipboard is shared, so a colour may already have been copied before this popup started.
    if (HairColorClipboard::Instance().CanPaste) paste->SetActive();
    else paste->SetDisable();
  }
}

void CustomHairColorPopup::SetTargetHair(int itemCode, platform::Color color) {
  // Item codes below kBackHairBase are front hair. Apply relies on this flag, so the target has to
  // be set before the colour is applied.
  isFrontHair = itemCode < kBackHairBase;
  CharacterSpriteContainer::Sprites sprites;
  if (const CharacterSpriteContainer* atlas = CharacterSpriteContainer::Instance())
    sprites = isFrontHair ? atlas->GetFrontHairSprites(itemCode, CharacterDirectionType::F)
                          : atlas->GetBackHairSprites(itemCode, CharacterDirectionType::F);
  // The first sprite is the part that takes the dye and the second keeps its own colours, so only
  // the first is tinted. Either may be missing, and its layer is then hidden.
  ShowLayer(colorableImage.get(), !sprites.empty() ? sprites[0] : nullptr, color);
  ShowLayer(coloredImage.get(), sprites.size() > 1 ? sprites[1] : nullptr, platform::Color::White());
  if (RGBProgress* editor = rgbProgress.get()) editor->SetColor(color);
}

void CustomHairColorPopup::SetColor() {
  platform::ui::Image* image = colorableImage.get();
  // The sprite check keeps a hidden layer hidden; setting the editor's colour would make it
  // visible again.
  if (image && image->sprite() && rgbProgress) image->set_color(rgbProgress->Color());
}

void CustomHairColorPopup::CopyColor() {
  if (!rgbProgress) return;
  HairColorClipboard& clipboard = HairColorClipboard::Instance();
  clipboard.copyColor = rgbProgress->Color();
  clipboard.CanPaste = true;
  if (RGBPasteButton* paste = rgbPasteButton.get()) paste->SetActive();
}

// Loads the copied colour into the editor only; the hair changes on Apply. The button is then
// disabled until CopyColor enables it again.
void CustomHairColorPopup::PasteColor() {
  if (RGBProgress* editor = rgbProgress.get()) editor->SetColor(HairColorClipboard::Instance().copyColor);
  if (RGBPasteButton* paste = rgbPasteButton.get()) paste->SetDisable();
}

void CustomHairColorPopup::Apply() {
  if (!rgbProgress) return;
  const platform::Color color = rgbProgress->Color();
  // Either rig may be null, so each is checked and the other still gets the colour.
  for (CharacterCody::Character* rig : HairRigs::Both()) {
    if (!rig) continue;
    if (isFrontHair) rig->SetFrontHairColor(color);
    else rig->SetBackHairColor(color);
  }
  Close();
  // Counts one dyeing per Apply, whichever hair part was coloured; without an editor the early
  // return reports none.
  QuestEvents::CallQuestEvent(QuestGoalType::DYE_HAIR, 1);
}

// Creates the whole popup in code under the given parent and connects its parts. The references
// have to be set here, since the methods above quietly skip whatever is missing.
CustomHairColorPopup* CustomHairColorPopup::Build(platform::GameObject* parent) {
  using K = UiKit;
  using T = LanguageManager;
  platform::GameObject* dim = K::Panel("customHairColorPopup", parent, UiPalette::kDim)->gameObject();
  auto* popup = dim->AddComponent<CustomHairColorPopup>();
  platform::GameObject* window = K::Image("Window", dim, {{900, 980}, {0, 0}}, UiPalette::kWindow)->gameObject();
  popup->colorableImage = K::Picture("colorableImage", window, {{300, 300}, {0, 250}}, platform::Color::White());
  // Has the same size and position as colorableImage, so the two layers line up as one picture.
  popup->coloredImage = K::Picture("coloredImage", window, {{300, 300}, {0, 250}}, platform::Color::White());
  popup->colorableImage->set_preserveAspect(true);
  popup->coloredImage->set_preserveAspect(true);
  popup->rgbProgress = RGBProgress::Build(window);
  // Captures the window pointer by value and shares one size and text look among the three action
  // buttons.
  auto button = [window](const char* name, const char* key, platform::Vector2 pos, platform::Color c) {
    return K::Button(name, window, {{240, 100}, pos}, c, {.text = std::string(T::TranslateLanguage(key)), .look = {.size = 32}});
  };
  button("btnCopyColor", "word_copy", {-270, -300}, UiPalette::kButtonQuiet)->onClick.Add(popup, [popup] { popup->CopyColor(); });
  platform::ui::Button* paste = button("btnPasteColor", "word_paste", {0, -300}, UiPalette::kWindow);
  paste->onClick.Add(popup, [popup] { popup->PasteColor(); });
  // The paste look sits on the button's own object and needs its button, outline and label set by
  // hand before the popup uses it.
  auto* pasteLook = paste->gameObject()->AddComponent<RGBPasteButton>();
  pasteLook->button = paste;
  pasteLook->outlineImage = paste->gameObject()->GetComponent<platform::ui::Image>();
  pasteLook->pasteText = paste->gameObject()->GetComponentInChildren<platform::ui::Label>();
  popup->rgbPasteButton = pasteLook;
  button("btnApplyColor", "word_apply", {270, -300}, UiPalette::kButtonConfirm)->onClick.Add(popup, [popup] { popup->Apply(); });
  K::Button("btnCloseHairColor", window, {{90, 90}, {400, 440}}, UiPalette::kButtonClose)->onClick.Add(popup, [popup] {
    popup->Close();
  });
  // The popup is returned hidden; the caller sets the target hair and shows it.
  dim->SetActive(false);
  return popup;
}

}  // namespace brisora
