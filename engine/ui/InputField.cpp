/*
 * Holds an editable UTF-8 string and shows it through a label and a placeholder. Setters, typed
 * text and Backspace all go through Assign, which cuts to the limit, stores the text, refreshes
 * the label and then notifies. Typing and keys count only while focused_ is set, and EndEdit
 * clears that flag when an edit ends.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/EventSystem.h"

namespace bw {
namespace {
// Counts code points, not bytes, so the cut does not split a multi-byte character: limit 2 on
// "aéb" keeps 3 bytes. A limit of 0 or less returns the string whole.
std::string CutToLimit(const std::string& s, int limit) {
  if (limit <= 0) return s;
  size_t i = 0;
  int n = 0;
  while (i < s.size() && n < limit) {
    NextCodePoint(s, i);
    ++n;
  }
  return s.substr(0, i);
}
size_t CodePoints(const std::string& s) {
  size_t i = 0, n = 0;
  while (i < s.size()) {
    NextCodePoint(s, i);
    ++n;
  }
  return n;
}
// The lead byte carries the sequence length and the top bits, each following byte six more bits:
// 0xE9 becomes C3 A9.
void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(char(cp));
  } else if (cp < 0x800) {
    out.push_back(char(0xC0 | (cp >> 6)));
    out.push_back(char(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(char(0xE0 | (cp >> 12)));
    out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(char(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(char(0xF0 | (cp >> 18)));
    out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(char(0x80 | (cp & 0x3F)));
  }
}
}  // namespace

void InputField::OnEnable() {
  Selectable::OnEnable();
  UpdateLabel();
}

void InputField::OnDisable() {
  if (focused_) EndEdit();
}

void InputField::SetText(std::string t) { Assign(std::move(t), true); }
void InputField::SetTextWithoutNotify(std::string t) { Assign(std::move(t), false); }

void InputField::SetCharacterLimit(int n) {
  limit_ = n < 0 ? 0 : n;
  // A lower limit trims the stored text at once, with an event if that changed it.
  Assign(text_, true);
}

void InputField::Assign(std::string t, bool notify) {
  t = CutToLimit(t, limit_);
  // Compared after the cut, so text that ends up the same fires no event. The label is still
  // refreshed, because FieldsChanged passes in text_ itself after the fields were written
  // directly.
  if (t == text_) {
    UpdateLabel();
    return;
  }
  text_ = std::move(t);
  UpdateLabel();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
  if (Text* l = label_.Get()) {
    // One asterisk per code point, so an accented letter shows as one.
    if (contentType_ == ContentType::Password)
      l->SetText(std::string(CodePoints(text_), '*'));
    else
      l->SetText(text_);
  }
  if (Graphic* p = placeholder_.Get()) p->SetEnabled(text_.empty());
}

bool InputField::Accepts(uint32_t cp) const {
  if (cp < 0x20 || cp == 0x7F) return false;
  switch (contentType_) {
    case ContentType::IntegerNumber: return (cp >= '0' && cp <= '9') || (cp == '-' && text_.empty());
    case ContentType::DecimalNumber:
      return (cp >= '0' && cp <= '9') || (cp == '-' && text_.empty()) || (cp == '.' && text_.find('.') == std::string::npos);
    case ContentType::Alphanumeric:
      return (cp >= '0' && cp <= '9') || (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
    default: return true;
  }
}

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() != gameObject())
    es->SetSelectedGameObject(gameObject());
  focused_ = true;
}

void InputField::DeactivateInputField() {
  if (focused_) EndEdit();
}

void InputField::EndEdit() {
  // Cleared before the event, so a listener that disables or deactivates the field does not end
  // the same edit again.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  ActivateInputField();
}

void InputField::OnPointerClick(PointerEventData&) {}

void InputField::OnSelect(BaseEventData&) {
  if (IsInteractable()) focused_ = true;
}

void InputField::OnDeselect(BaseEventData&) {
  if (focused_) EndEdit();
}

void InputField::OnTextInput(const std::string& utf8) {
  if (!focused_ || !IsInteractable()) return;
  std::string t = text_;
  size_t n = CodePoints(t);
  size_t i = 0;
  while (i < utf8.size()) {
    uint32_t cp = NextCodePoint(utf8, i);
    // n grows with accepted characters only, so refused ones use up none of the limit.
    if (limit_ > 0 && n >= size_t(limit_)) break;
    if (!Accepts(cp)) continue;
    AppendUtf8(t, cp);
    ++n;
  }
  Assign(std::move(t), true);
}

void InputField::OnKey(Key key) {
  if (!focused_) return;
  switch (key) {
    case Key::Backspace: {
      if (text_.empty()) return;
      // Steps back over continuation bytes (10xxxxxx) to the lead byte: for "aé", 3 bytes, cut
      // goes from 2 to 1 and "a" remains.
      size_t cut = text_.size() - 1;
      while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
      Assign(text_.substr(0, cut), true);
      break;
    }
    case Key::Enter:
    case Key::Escape: {
      // Ends the edit before dropping the selection, so OnDeselect finds focused_ false and
      // onEndEdit fires once. The selection is checked afterwards because a listener may already
      // have moved it.
      EndEdit();
      if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
        es->SetSelectedGameObject(nullptr);
      break;
    }
    default: break;
  }
}

}  // namespace bw
