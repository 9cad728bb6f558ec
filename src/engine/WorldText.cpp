/*
 * Turns a label's rich text into plain text. PlainText fills its cache on the first call after the
 * text or the rich-text switch changes; StripTags copies whatever IsTag does not accept as a tag.
 */
#include "engine/WorldText.h"

#include <cctype>

namespace engine {

namespace {
// True when text[from..close] looks like a tag: an optional '/', a letter, then name characters,
// optionally followed by '=' and any value without '<'.
bool IsTag(const std::string& text, size_t from, size_t close) {
    size_t i = from + 1;
    if (i < close && text[i] == '/') ++i;
    if (i >= close || !std::isalpha(static_cast<unsigned char>(text[i]))) return false;
    while (i < close && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '-' || text[i] == '_')) ++i;
    if (i == close) return true;
    if (text[i] != '=' && text[i] != ' ') return false;
    // A second '<' makes the first one literal: "<a <b>" becomes "<a ", losing only "<b>".
    for (; i < close; ++i)
        if (text[i] == '<') return false;
    return true;
}
}  // namespace

std::string WorldText::StripTags(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            size_t close = text.find('>', i);
            // A '<' without a tag stays: "a < b>" is copied whole, as a space follows it.
            if (close != std::string::npos && IsTag(text, i, close)) {
                i = close + 1;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

const std::string& WorldText::PlainText() const {
    if (!plainValid_) {
        plain_ = richText_ ? StripTags(text_) : text_;
        plainValid_ = true;
    }
    return plain_;
}

}  // namespace engine
