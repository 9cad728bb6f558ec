#pragma once
// The settings page. Today it carries the support mail, which the ban box at start-up uses too.
#include <string>
#include <string_view>

#include "shell/Page.h"

namespace game {

class Setting : public Page {
public:
    // Opens a mail to the support address with the account's user id in the subject and the
    // prompt BODY as the body, then plays the click sound.
    void Support();
    // The mail link alone, opened without the page (no click sound).
    static void OpenSupportMail();
    // "mailto:ADDRESS?subject=...&body=..." with the subject and body percent-encoded (UTF-8),
    // so Persian text and reserved characters survive the link.
    static std::string SupportLink(std::string_view userId);
    // The support address: the setting "supportMail".
    static std::string SupportAddress();
    // Every byte but the unreserved ones (letters, digits, "-", ".", "_", "~") as "%XX".
    static std::string PercentEncode(std::string_view text);

    static constexpr const char* BODY = "مشکل خود را وارد کنید.";
};

}  // namespace game
