#include "cards/WindowLevelUP.h"

#include <string>

#include "data/ExtensionMethods.h"
#include "data/ExtensionMethodsText.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"

namespace game {

void WindowLevelUP::Init(int32_t lvl, int32_t coin) {
    if (txtLvl) txtLvl->SetText(std::to_string(lvl));
    if (txtPrize) txtPrize->SetText(ExtensionMethods::ToSymbolic(coin));
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

}  // namespace game
