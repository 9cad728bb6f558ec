#pragma once
// A field the player types into: pressing it gives it the focus, typed characters go in when
// the content type allows them and the character limit (in code points, 0 for none) leaves room,
// and losing the focus ends the edit. Passwords and PINs show as asterisks. Listeners hear every
// change, the end of an edit and Enter (submit).
#include <string>
#include <string_view>

#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Label;
class Graphic;

class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin };
    enum class LineType { SingleLine, MultiLine };

    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;
    UiEvent<const std::string&> onSubmit;

    void OnEnable() override;

    const std::string& text() const { return text_; }
    // Applies the content type and the limit, like typing would.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType t);
    LineType lineType() const { return lineType_; }
    void SetLineType(LineType t) { lineType_ = t; }

    Label* textComponent() const;
    void SetTextComponent(Label* label);
    Graphic* placeholder() const;
    void SetPlaceholder(Graphic* g);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    // True when `c` may follow `before` in a field of this content type.
    bool IsAllowed(const std::u32string& before, char32_t c) const;
    // Where only ASCII digits are taken, Persian and Arabic-Indic digits become those digits.
    char32_t Normalize(char32_t c) const;

    void OnPointerClick(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;
    bool OnTextInput(std::string_view utf8) override;
    bool OnKey(UiKey key) override;

private:
    std::string Filter(std::string_view text) const;
    void Apply(std::string text, bool notify);
    void UpdateLabel();

    std::string text_;
    std::string textAtActivation_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    LineType lineType_ = LineType::SingleLine;
    bool focused_ = false;
    Ref<Label> textComponent_;
    Ref<Graphic> placeholder_;
};

}  // namespace engine::ui
