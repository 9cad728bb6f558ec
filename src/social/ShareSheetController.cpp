/*
 * The other functions here all end in the three-argument Init, which chooses the subject and hands
 * it with the text to the platform's share sheet, or logs an error when there is none.
 */
#include "social/ShareSheetController.h"

#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/platform/Platform.h"

namespace game {

void ShareSheetController::Init(const std::string& text) { Init(std::string(kGameName), text, std::nullopt); }

void ShareSheetController::Init(const std::string& text, const std::string& url) {
    Init(std::string(kGameName), text, url);
}

void ShareSheetController::Init(const std::optional<std::string>& title, const std::string& text,
                                const std::optional<std::string>& url) {
    // A given title wins even when it is empty; without one, a url gives an empty subject.
    const std::string subject = title ? *title : (url ? std::string() : std::string(kGameName));
    if (auto sheet = engine::Platform::ShareSheet())
        sheet->Share(subject, text);
    else
        engine::Log::Error("Share: no share sheet on this platform");
}

void ShareSheetController::TakeScreenshotAndShare(const std::string& text) {
    Init(std::string("ثورنویک"), text, engine::Settings::GetString("shareWebLink"));
}

}  // namespace game
