/*
 * Works out from the screen hub's live state which page is in front and which popups lie over it,
 * and joins both into one line of text. Line() calls Page() and Popups(), which only read the hub
 * and can be called before it exists.
 */
#include "TopPage.h"

#include "cards/CardCtrl.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "shell/MainCtrl.h"
#include "shell/MsgCTRL.h"
#include "shell/PopUpCTRL.h"
#include "shell/RegisterCTRL.h"
#include "shell/Splash.h"
#include "shell/UiCtrl.h"
#include "shop/ShopCtrl.h"
#include "progression/TournamentClassicCTRL.h"

namespace game {

namespace {
// An unset reference counts as not shown. A GameObject is asked directly, while a component is
// asked through the object it sits on.
template <class T>
bool Shown(const engine::Ref<T>& ref) {
    if constexpr (std::is_same_v<T, engine::GameObject>) return ref && ref->activeInHierarchy();
    else return ref && ref->gameObject()->activeInHierarchy();
}
}  // namespace

// The first match wins, so the order is the priority: a battle is reported even if the main menu
// object is still active beneath it.
std::string TopPage::Page() {
    UiCtrl* ui = UiCtrl::ins;
    if (!ui) return "none";
    if (Shown(ui->ForceUpdate)) return "ForceUpdate";
    if (Shown(ui->splash)) {
        Splash* splash = ui->splash.get();
        if (splash->register_ && splash->register_->gameObject()->activeInHierarchy()) return "AccountForm";
        if (Shown(splash->pageBtns)) return "LoginButtons";
        return "Splash";
    }
    if (Shown(ui->tutorial)) return "Tutorial";
    if (ui->IsGamePlay) return "Battle";
    if (Shown(ui->mainCtrl)) return "MainMenu";
    if (Shown(ui->shopCtrl)) return "Shop";
    if (Shown(ui->cardCtrl)) return "Cards";
    if (Shown(ui->TournamentController)) return "Tournament";
    return "Menu";
}

std::vector<std::string> TopPage::Popups() {
    std::vector<std::string> out;
    UiCtrl* ui = UiCtrl::ins;
    if (!ui) return out;
    if (MsgCTRL* box = ui->msgCTRL.get(); box && Shown(box->bg))
        out.push_back("MessageBox(" + (box->title ? box->title->text() : std::string()) + ")");
    // The layer itself is known to be active here, so a child's own active flag is enough to tell
    // that it shows.
    if (Shown(ui->canvasWindow))
        for (engine::Transform* child : ui->canvasWindow->transform().children())
            if (child->gameObject()->activeSelf()) out.push_back(child->gameObject()->name());
    return out;
}

std::string TopPage::Line() {
    std::string line = "top page: " + Page();
    const std::vector<std::string> popups = Popups();
    for (size_t i = 0; i < popups.size(); ++i) line += (i == 0 ? ", popups: " : ", ") + popups[i];
    return line;
}

}  // namespace game
