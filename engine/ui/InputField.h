#pragma once
// A one-line text entry. A tap focuses it (it becomes the selected object);
// typed text goes in up to characterLimit code points (0: no limit), each
// change fires onValueChanged; Enter, or focus moving elsewhere, ends the
// edit and fires onEndEdit with the text.
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace bw {

class InputField : public WithFields<InputField, Selectable>, public IPointerClickHandler, public ISelectHandler, public IDeselectHandler,
                   public ITextInputHandler {
 public:
  enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };
  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  // Sets the text (cut to the limit) and fires onValueChanged on a change.
  void SetText(std::string t);
  void SetTextWithoutNotify(std::string t);
  int characterLimit() const { return limit_; }
  void SetCharacterLimit(int n);
  ContentType contentType() const { return contentType_; }
  void SetContentType(ContentType t) { contentType_ = t; UpdateLabel(); }

  Text* textComponent() const { return label_.Get(); }
  void SetTextComponent(Text* t) { label_ = t; UpdateLabel(); }
  Graphic* placeholder() const { return placeholder_.Get(); }
  void SetPlaceholder(Graphic* g) { placeholder_ = g; UpdateLabel(); }

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerClick(PointerEventData& e) override;
  void OnSelect(BaseEventData& e) override;
  void OnDeselect(BaseEventData& e) override;
  void OnTextInput(const std::string& utf8) override;
  void OnKey(Key key) override;

  static constexpr const char* kContentTypeNames[] = {"Standard", "IntegerNumber", "DecimalNumber", "Alphanumeric",
                                                      "Password"};
  static auto Fields() {
    return FieldList(Selectable::Fields(), Field("textComponent", &InputField::label_),
                     Field("placeholder", &InputField::placeholder_), Field("characterLimit", &InputField::limit_),
                     Field("contentType", &InputField::contentType_, EnumNames<ContentType>{kContentTypeNames}),
                     Field("text", &InputField::text_), Field("onValueChanged", &InputField::onValueChanged),
                     Field("onEndEdit", &InputField::onEndEdit));
  }
  void FieldsChanged() {
    if (limit_ < 0) limit_ = 0;
    Assign(text_, false);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool Accepts(uint32_t cp) const;
  void Assign(std::string t, bool notify);
  void UpdateLabel();
  void EndEdit();

  std::string text_;
  int limit_ = 0;
  ContentType contentType_ = ContentType::Standard;
  Weak<Text> label_;
  Weak<Graphic> placeholder_;
  bool focused_ = false;
};

}  // namespace bw
