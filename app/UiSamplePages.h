#pragma once
// The pages of the shell's UI kit sample, each a registered screen shown with --screen NAME
// ("msgbox-info", "theme", "countdown", "flyin-coin", "tournament-list", ...). A page sets its
// scene up as its template's stage (a locale, the managers and the hub it shows off, its widgets
// and what it opens); its own page on the stack is an empty rectangle.
namespace game {

class UiSamplePages {
public:
    // Registers every page (an earlier one of the same name is replaced).
    static void Register();
};

}  // namespace game
