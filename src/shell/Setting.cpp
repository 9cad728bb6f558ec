#include "shell/Setting.h"

#include "backend/OrvexBackEnd.h"
#include "backend/OrvexUser.h"
#include "battle/actors/AUDGanerate.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/platform/IStoreIntents.h"
#include "engine/platform/Platform.h"

namespace game {

std::string Setting::PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (unsigned char c : text) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

std::string Setting::SupportAddress() { return engine::Settings::GetString("supportMail", "support@mergedefence.game"); }

std::string Setting::SupportLink(std::string_view userId) {
    return "mailto:" + SupportAddress() + "?subject=" + PercentEncode("Support UserID: " + std::string(userId)) +
           "&body=" + PercentEncode(BODY);
}

void Setting::OpenSupportMail() {
    std::string userId;
    if (OrvexBackEnd* backend = OrvexBackEnd::Ins; backend && backend->CurrentUser) userId = backend->CurrentUser->UserId;
    std::string error;
    if (!engine::Platform::StoreIntents()->OpenUrl(SupportLink(userId), &error))
        engine::Log::Warning("Setting: the support mail could not be opened: " + error);
}

void Setting::Support() {
    OpenSupportMail();
    if (AUDGanerate::ins) AUDGanerate::ins->ButtonClick();
}

}  // namespace game
