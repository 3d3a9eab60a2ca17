/*
 * Edits a line or block of text and mirrors it to a label and a placeholder. While the field is
 * focused, Update takes the frame's input: typed text passes through Append, which filters it, and
 * every change of the text ends in SetText, which normalises, stores, redraws and notifies. Focus
 * starts from a click or a selection and ends on submit, escape, deselection or disabling. The
 * composition of an input method is kept apart from the text and only joined to it for display.
 */
#include "platform/ui/InputField.h"

#include <cctype>

#include "platform/core/App.h"
#include "platform/data/Utf16.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

namespace {

using data::Utf16;

bool Digit(char32_t c) { return c >= '0' && c <= '9'; }
bool AsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Code points of UTF-8 text (invalid bytes read as U+FFFD).
template <class Fn>
void ForEachCodePoint(std::string_view s, Fn&& fn) {
  const std::u16string u = Utf16::ToUtf16(s);
  for (size_t i = 0; i < u.size(); ++i) {
    char32_t c = u[i];
    if (Utf16::IsHighSurrogate(u[i]) && i + 1 < u.size() && Utf16::IsLowSurrogate(u[i + 1])) {
      // Joins a surrogate pair: D83D DE00 becomes 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra
      // step of i skips the low half.
      c = 0x10000 + ((static_cast<char32_t>(u[i]) - 0xD800) << 10) + (static_cast<char32_t>(u[i + 1]) - 0xDC00);
      ++i;
    }
    fn(c);
  }
}

}  // namespace

// A copy takes the text and settings but starts unfocused, with no composition, keepers or event
// handlers of this class. Its label and placeholder still point at the source's until
// RemapReferences runs.
InputField::InputField(const InputField& o)
    : Behaviour(o), text_(o.text_), textComponent_(o.textComponent_), placeholder_(o.placeholder_), limit_(o.limit_),
      contentType_(o.contentType_), lineType_(o.lineType_), readOnly_(o.readOnly_), restoreOnEscape_(o.restoreOnEscape_) {}

void InputField::set_textComponent(Label* l) {
  textComponent_.Reset(l);
  Refresh();
}

void InputField::set_placeholder(Graphic* g) {
  placeholder_.Reset(g);
  Refresh();
}

// The text is cleaned and cut before it is compared, so with limit 5 setting "hello!" over "hello"
// changes nothing and fires nothing.
void InputField::SetText(std::string t, bool notify) {
  if (lineType_ == LineType::SingleLine) std::erase(t, '\n');
  if (limit_ > 0 && Utf16::Length(t) > limit_) t = Utf16::Substring(t, 0, limit_);
  if (t == text_) return;  // the same text ends a chain of handlers that set it again
  text_ = std::move(t);
  Refresh();
  // Handlers may set yet another text from inside the event. Past 16 nested calls the text is
  // still stored and shown, but no further event fires, which ends an endless chain.
  if (notify && notifyDepth_ < 16) {
    ++notifyDepth_;
    onValueChanged.Invoke(text_);
    --notifyDepth_;
  }
}

// Judges one code point against the text built so far, so a minus sign passes only as the first
// character and a decimal separator only once: after "1.5" both '.' and ',' are refused.
bool InputField::Accepts(const std::string& current, char32_t c) const {
  if (c == '\n') return lineType_ == LineType::MultiLineNewline;
  if (c < 0x20) return false;
  switch (contentType_) {
    case ContentType::IntegerNumber:
      return Digit(c) || (c == '-' && current.empty());
    case ContentType::DecimalNumber:
      return Digit(c) || (c == '-' && current.empty()) ||
             ((c == '.' || c == ',') && current.find_first_of(".,") == std::string::npos);
    case ContentType::Pin:
      return Digit(c);
    case ContentType::Alphanumeric:
      return Digit(c) || AsciiLetter(c);
    case ContentType::Name:
      return AsciiLetter(c) || c >= 0x80 || c == ' ' || c == '\'' || c == '-';
    case ContentType::EmailAddress: {
      if (Digit(c) || AsciiLetter(c)) return true;
      if (c == '@') return current.find('@') == std::string::npos;
      static constexpr std::string_view kAllowed = "!#$%&'*+-/=?^_`{|}~.";
      // The range check must come before the narrowing cast, or U+012B would shrink to '+' and
      // pass.
      return c < 0x80 && kAllowed.find(static_cast<char>(c)) != std::string_view::npos;
    }
    default:
      return true;
  }
}

void InputField::Append(std::string_view typed) {
  if (readOnly_) return;
  std::string next = text_;
  ForEachCodePoint(typed, [&](char32_t c) {
    if (!Accepts(next, c)) return;
    std::string piece = Utf16::FromCodePoint(c);
    // A character that doesn't fit is dropped whole, never split. With limit 3 and "ab" present,
    // an emoji of two units is skipped, yet a following "c" still fits.
    if (limit_ > 0 && Utf16::Length(next) + Utf16::Length(piece) > limit_) return;
    next += piece;
  });
  set_text(std::move(next));
}

void InputField::Backspace() {
  if (readOnly_ || text_.empty()) return;
  std::string next = text_;
  // Steps back over UTF-8 continuation bytes to the lead byte, so the two bytes of "é" go
  // together.
  size_t i = next.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(next[i]) & 0xC0) == 0x80) --i;
  next.erase(i);
  set_text(std::move(next));
}

void InputField::Refresh() {
  if (Label* l = textComponent_.get()) {
    if (contentType_ == ContentType::Password || contentType_ == ContentType::Pin) {
      if (contentType_ == ContentType::Password) l->set_text(std::string(static_cast<size_t>(Utf16::Length(text_)), '*'));
      else l->set_text(text_);
    } else if (composition_.empty()) {
      l->set_text(text_);
    } else {
      l->set_text(text_ + composition_);
    }
  }
  // The placeholder also hides during composition, or it would overlap the text being composed.
  if (Graphic* p = placeholder_.get()) p->set_enabled(text_.empty() && composition_.empty());
}

void InputField::ActivateInputField() {
  if (focused_ || !IsInteractable()) return;
  // Set before Select below, whose OnSelect calls back into this method and must find the field
  // already focused.
  focused_ = true;
  canceled_ = false;
  original_ = text_;
  input::Input& in = input::Input::Of(app());
  if (const auto* rect = gameObject()->GetComponent<RectTransform>()) in.set_textInputArea(rect->worldRect());
  in.BeginTextInput();
  if (EventSystem::Of(app()).currentSelectedGameObject() != gameObject()) Select();
}

// The flag is cleared first, so a handler that calls this again returns at once. On cancel the old
// text comes back before onEndEdit, which therefore receives the restored text; canceled_ stays
// set until the next activation so handlers can read it.
void InputField::DeactivateInputField() {
  if (!focused_) return;
  focused_ = false;
  composition_.clear();
  if (canceled_ && restoreOnEscape_) set_text(original_);
  input::Input::Of(app()).EndTextInput();
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnSelect() {
  Selectable::OnSelect();
  ActivateInputField();
}

void InputField::KeepFocusWhenSelecting(GameObject* go) {
  if (go) keepers_.emplace_back(go);
}

// Keepers are weak, so destroyed objects are simply passed over.
bool InputField::Keeps(const GameObject* selected) const {
  if (!selected) return false;
  for (const Weak<GameObject>& k : keepers_)
    if (const GameObject* g = k.get(); g && (selected == g || selected->IsChildOf(g))) return true;
  return false;
}

void InputField::OnDeselect() {
  Selectable::OnDeselect();
  // This relies on the event system already reporting the newly selected object.
  if (Keeps(EventSystem::Of(app()).currentSelectedGameObject())) return;
  DeactivateInputField();
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  Refresh();
}

void InputField::OnDisable() {
  // Editing ends before the base class is disabled, so onEndEdit still fires for a field hidden
  // while in use.
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::FollowComposition(const std::string& now) {
  if (now == composition_ || readOnly_) return;
  composition_ = now;
  Refresh();
}

void InputField::Update() {
  if (!focused_) return;
  const input::Input& in = input::Input::Of(app());
  // Worked out before the composition is updated, so the frame in which it ends still counts as
  // composing. Otherwise the Return that confirms a syllable would also submit the field.
  const bool composing = !composition_.empty() || !in.compositionString().empty();
  if (!in.inputString().empty()) Append(in.inputString());
  FollowComposition(in.compositionString());
  if (composing) return;  // keys belong to the input method meanwhile
  if (in.GetKeyDown(input::Key::Backspace)) Backspace();
  if (in.GetKeyDown(input::Key::Return)) {
    if (lineType_ == LineType::MultiLineNewline) {
      Append("\n");
    } else {
      // onSubmit comes before the onEndEdit that deactivation fires.
      onSubmit.Invoke(text_);
      DeactivateInputField();
      return;
    }
  }
  if (in.GetKeyDown(input::Key::Escape)) {
    // Must be set before deactivating, which reads it to decide whether to restore the text.
    canceled_ = true;
    DeactivateInputField();
  }
}

void InputField::RemapReferences(const CloneMap& map) {
  Selectable::RemapReferences(map);
  textComponent_.Reset(map.Map(textComponent_.get()));
  placeholder_.Reset(map.Map(placeholder_.get()));
}

}  // namespace platform::ui
