#pragma once
// The system clipboard: a text put on it can be pasted by the player in any app.
#include <string>

namespace engine {

// Interface of the system clipboard.
class IClipboard {
public:
    virtual ~IClipboard() = default;
    // Puts the text on the clipboard, replacing what was there.
    virtual void Copy(const std::string& text) = 0;
    // The clipboard's text; empty when it holds none.
    virtual std::string Text() const = 0;
};

}  // namespace engine
