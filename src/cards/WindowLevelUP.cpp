#include "cards/WindowLevelUP.h"

#include <string>

#include "cards/DetailsCardCtrl.h"
#include "data/ExtensionMethods.h"
#include "data/ExtensionMethodsText.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "shell/UiCtrl.h"

namespace game {

void WindowLevelUP::Init() { Init(1, 100); }

void WindowLevelUP::Init(int32_t lvl, int32_t coin) {
    if (game::UiCtrl* hub = Hub()) hub->SetActiveSafeArea(false, this);
    if (txtLvl) txtLvl->SetText(std::to_string(lvl));
    if (txtPrize) txtPrize->SetText(ExtensionMethods::ToSymbolic(coin));
    Page::Init();
}

void WindowLevelUP::Close() {
    game::UiCtrl* hub = Hub();
    // A popup that never showed a unit holds the empty record: there is no card to go back to.
    if (DetailsCardCtrl* popup = hub ? hub->detailsCardCtrl.get() : nullptr;
        popup && !popup->myUnitData._levelData.empty())
        popup->Refresh(popup->myUnitData);
    Page::Close();
    if (hub) hub->SetActiveSafeArea(true, this);
}

game::UiCtrl* WindowLevelUP::Hub() {
    if (!UiCtrl) UiCtrl = game::UiCtrl::ins;
    return UiCtrl.get();
}

}  // namespace game
