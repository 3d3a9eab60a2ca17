#pragma once
// A one- or multi-line text field. A tap focuses it; while focused it takes typed text (SDL
// text input in a window, injected text in tests and scripts), Backspace, Return (submit) and
// Escape (cancel: the text goes back to what it was). The character limit counts UTF-16 units;
// the content type filters what may be typed. onValueChanged fires only when the text changes.
// While an input method composes (Korean, Japanese), the composition shows after the text without
// being part of it, and Backspace and Return go to the input method.

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace platform::ui {

enum class ContentType { Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin };
enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

class InputField : public Behaviour<InputField, Selectable>, public IPointerClickHandler {
 public:
  InputField() = default;
  InputField(const InputField& o);

  const std::string& text() const { return text_; }
  void set_text(std::string t) { SetText(std::move(t), true); }
  void SetTextWithoutNotify(std::string t) { SetText(std::move(t), false); }
  Label* textComponent() const { return textComponent_.get(); }
  void set_textComponent(Label* l);
  Graphic* placeholder() const { return placeholder_.get(); }
  void set_placeholder(Graphic* g);
  int characterLimit() const { return limit_; }
  void set_characterLimit(int l) { limit_ = l < 0 ? 0 : l; }
  ContentType contentType() const { return contentType_; }
  void set_contentType(ContentType c) { contentType_ = c; }
  LineType lineType() const { return lineType_; }
  void set_lineType(LineType l) { lineType_ = l; }
  bool readOnly() const { return readOnly_; }
  void set_readOnly(bool r) { readOnly_ = r; }
  bool restoreOriginalTextOnEscape() const { return restoreOnEscape_; }
  void set_restoreOriginalTextOnEscape(bool r) { restoreOnEscape_ = r; }
  bool isFocused() const { return focused_; }
  // The input method's text shown after text() while focused; empty when none.
  const std::string& composition() const { return composition_; }
  bool wasCanceled() const { return canceled_; }

  void ActivateInputField();
  void DeactivateInputField();
  // Selecting `go` (or an object inside it) keeps the field focused, as a send button beside it
  // does; whoever is selected then hands the selection back with EventSystem when done.
  void KeepFocusWhenSelecting(GameObject* go);
  // Adds `typed` as if it were typed: filtered, limited, one change notification.
  void Append(std::string_view typed);

  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;
  Event<const std::string&> onSubmit;

  void OnPointerClick(PointerEventData& e) override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void RemapReferences(const CloneMap& map) override;

 private:
  void SetText(std::string t, bool notify);
  bool Accepts(const std::string& current, char32_t c) const;
  void Backspace();
  void Refresh();
  void FollowComposition(const std::string& now);
  bool Keeps(const GameObject* selected) const;

  std::string text_;
  std::string original_;
  std::string composition_;
  Weak<Label> textComponent_;
  Weak<Graphic> placeholder_;
  std::vector<Weak<GameObject>> keepers_;
  int limit_ = 0;
  ContentType contentType_ = ContentType::Standard;
  LineType lineType_ = LineType::SingleLine;
  bool readOnly_ = false;
  bool restoreOnEscape_ = true;
  bool focused_ = false;
  bool canceled_ = false;
  int notifyDepth_ = 0;
};

}  // namespace platform::ui
