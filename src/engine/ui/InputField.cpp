/*
 * Turns typed or assigned UTF-8 text into the value of a field and keeps its label, placeholder
 * and listeners in step. New text runs code point by code point through Normalize and then
 * IsAllowed, up to the character limit; Apply stores the result, refreshes the label and raises
 * onValueChanged unless told not to. Typing and keys count only between ActivateInputField and
 * DeactivateInputField: the first saves the text that Escape brings back, the second raises
 * onEndEdit.
 */
#include "engine/ui/InputField.h"

#include "engine/GameObject.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"

namespace engine::ui {

namespace {
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
bool IsControl(char32_t c) { return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0); }
// The ASCII digit of an Arabic-Indic (U+0660..) or Persian (U+06F0..) digit; other text as it is.
char32_t AsciiDigit(char32_t c) {
    // Each block holds its ten digits in order, so the offset from its zero carries over: U+0663
    // is 3 past U+0660 and becomes '3'.
    if (c >= 0x0660 && c <= 0x0669) return U'0' + (c - 0x0660);
    if (c >= 0x06F0 && c <= 0x06F9) return U'0' + (c - 0x06F0);
    return c;
}
}  // namespace

char32_t InputField::Normalize(char32_t c) const {
    switch (contentType_) {
        case ContentType::IntegerNumber:
        case ContentType::DecimalNumber:
        case ContentType::Alphanumeric:
        case ContentType::Pin:
            return AsciiDigit(c);  // a code typed on a Persian keyboard keeps its digits
        default:
            return c;
    }
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

// Judges `c` only as the next character at the end, since `before` is what was kept so far. In a
// DecimalNumber field "1.2.3" therefore becomes "1.23": the second point finds one in `before` and
// is dropped, and the digits go on.
bool InputField::IsAllowed(const std::u32string& before, char32_t c) const {
    if (c == U'\n') return lineType_ == LineType::MultiLine && contentType_ == ContentType::Standard;
    if (IsControl(c)) return false;
    switch (contentType_) {
        case ContentType::Standard:
        case ContentType::Password:
            return true;
        case ContentType::Pin:
            return IsDigit(c);
        case ContentType::IntegerNumber:
            return IsDigit(c) || (c == U'-' && before.empty());
        case ContentType::DecimalNumber:
            if (IsDigit(c)) return true;
            if (c == U'-') return before.empty();
            if (c == U'.') return before.find(U'.') == std::u32string::npos;
            return false;
        case ContentType::Alphanumeric:
            return IsDigit(c) || IsAsciiLetter(c);
        case ContentType::Name:
            if (c == U' ') return !before.empty() && before.back() != U' ';
            if (c == U'\'') return !before.empty() && before.back() != U'\'';
            return IsAsciiLetter(c) || c >= 0xA0;  // letters of other scripts (Persian) too
        case ContentType::EmailAddress: {
            if (IsDigit(c) || IsAsciiLetter(c)) return true;
            if (c == U'@') return before.find(U'@') == std::u32string::npos;
            if (c == U'.') return !before.empty() && before.back() != U'.';
            static const std::u32string kAllowed = U"!#$%&'*+-/=?^_`{|}~";
            return kAllowed.find(c) != std::u32string::npos;
        }
    }
    return false;
}

std::string InputField::Filter(std::string_view text) const {
    std::u32string in = text::DecodeUtf8(text);
    std::u32string out;
    for (char32_t c : in) {
        if (c == U'\r') continue;
        // The limit counts characters kept, not read: with a limit of 3, "a1b2c3d4" in a Pin field
        // gives "123".
        if (characterLimit_ > 0 && static_cast<int>(out.size()) >= characterLimit_) break;
        // Must come before IsAllowed, whose IsDigit takes ASCII digits alone.
        c = Normalize(c);
        if (IsAllowed(out, c)) out.push_back(c);
    }
    return text::EncodeUtf8(out);
}

void InputField::SetText(std::string_view text) { Apply(Filter(text), true); }
void InputField::SetTextWithoutNotify(std::string_view text) { Apply(Filter(text), false); }

void InputField::Apply(std::string text, bool notify) {
    if (text == text_) {
        // The label may be out of date though the text is the same: "1234" going from Standard to
        // Pin has to turn into asterisks.
        UpdateLabel();
        return;
    }
    text_ = std::move(text);
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text_);
}

// A negative limit is stored as 0, which means none. A lower limit cuts the text already there at
// once, and listeners hear of it.
void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    Apply(Filter(text_), true);
}

void InputField::SetContentType(ContentType t) {
    contentType_ = t;
    Apply(Filter(text_), true);
}

Label* InputField::textComponent() const { return textComponent_.get(); }
void InputField::SetTextComponent(Label* label) {
    textComponent_ = label;
    if (label) label->SetRichText(false);  // typed text is shown as typed, never as tags
    UpdateLabel();
}
Graphic* InputField::placeholder() const { return placeholder_.get(); }
void InputField::SetPlaceholder(Graphic* g) {
    placeholder_ = g;
    UpdateLabel();
}

void InputField::UpdateLabel() {
    if (!gameObject()) return;
    if (Label* l = textComponent()) {
        // One asterisk for each code point, not byte, so a two-byte letter shows as one.
        if (contentType_ == ContentType::Password || contentType_ == ContentType::Pin)
            l->SetText(std::string(text::CountCodepoints(text_), '*'));
        else
            l->SetText(text_);
    }
    if (Graphic* p = placeholder()) p->setEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || focused_) return;
    // Set before Select so that a call coming back through OnSelect finds the field focused and
    // returns, leaving textAtActivation_ as it is.
    focused_ = true;
    textAtActivation_ = text_;
    if (!hasSelection()) Select();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that deactivates the field again doesn't raise
    // onEndEdit twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& /*data*/) { ActivateInputField(); }

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
    Selectable::OnDeselect();
}

bool InputField::OnTextInput(std::string_view utf8) {
    if (!focused_ || !IsInteractable()) return false;
    std::u32string current = text::DecodeUtf8(text_);
    for (char32_t c : text::DecodeUtf8(utf8)) {
        if (c == U'\r') continue;
        if (c == U'\n' && lineType_ == LineType::SingleLine) {
            // The characters before the line break are stored first, so onSubmit gets them too;
            // whatever follows the break in the same input is dropped.
            Apply(text::EncodeUtf8(current), true);
            OnKey(UiKey::Enter);
            return true;
        }
        if (characterLimit_ > 0 && static_cast<int>(current.size()) >= characterLimit_) break;
        c = Normalize(c);
        if (IsAllowed(current, c)) current.push_back(c);
    }
    Apply(text::EncodeUtf8(current), true);
    return true;
}

bool InputField::OnKey(UiKey key) {
    if (!focused_) return false;
    switch (key) {
        case UiKey::Backspace: {
            std::u32string current = text::DecodeUtf8(text_);
            if (!current.empty()) {
                current.pop_back();
                Apply(text::EncodeUtf8(current), true);
            }
            return true;
        }
        case UiKey::Enter:
            if (lineType_ == LineType::MultiLine && contentType_ == ContentType::Standard) {
                OnTextInput("\n");
                return true;
            }
            onSubmit.Invoke(text_);
            DeactivateInputField();
            return true;
        case UiKey::Escape:
            // Restoring the text raises onValueChanged if it had changed, then onEndEdit follows
            // with the restored text.
            Apply(textAtActivation_, true);
            DeactivateInputField();
            return true;
        default:
            return false;
    }
}

}  // namespace engine::ui
