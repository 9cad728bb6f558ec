#pragma once
// Share helpers over the platform's native share sheet: a text with the game's name as subject.
#include <optional>
#include <string>

namespace game {

class ShareSheetController {
public:
    static constexpr const char* kGameName = "ورنتاک";

    // Init(kGameName, text, none).
    static void Init(const std::string& text);
    // Init(kGameName, text, url).
    static void Init(const std::string& text, const std::string& url);
    // Opens the share sheet with the subject `title` and the text; with neither a title nor a url
    // the subject is the game's name. The url is not passed on.
    static void Init(const std::optional<std::string>& title, const std::string& text,
                     const std::optional<std::string>& url);
    // Shares the text with the subject "ثورنویک" and the web link of the setting "shareWebLink";
    // it takes no screenshot.
    static void TakeScreenshotAndShare(const std::string& text);
};

}  // namespace game
