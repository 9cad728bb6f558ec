/*
 * Shows a list of prizes on reusable tiles, hands them to the chest service and later restores the
 * menu around it. Init is the way in: it stores the list, puts this object in place of the menu's
 * popups, draws the tiles and grants. Click is the way out, and ShowPrize reaches it on its second
 * use. The object's own active flag tells whether a summary is open, and tile i of prizeList
 * stands for prize i.
 */
#include "shop/OpenChest.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "progression/QuestController.h"
#include "progression/QuestDailyContent.h"
#include "progression/SeasonPassCTRL.h"
#include "shell/ButtonClickController.h"
#include "shell/PopUpCTRL.h"
#include "shell/PopUpOnBackCTRL.h"
#include "shell/UiCtrl.h"
#include "shop/ChestCTRL.h"
#include "shop/CollectionController.h"
#include "shop/ItemPrizeController.h"

namespace game {
namespace {

void SetShown(engine::GameObject* object, bool show) {
    if (object && object->activeSelf() != show) object->SetActive(show);
}

}  // namespace

void OpenChest::Init(bool isAnimOpeningChest, ChestType _chestType, std::vector<Prize> prizeCollection) {
    listPrize = std::move(prizeCollection);
    isShow = false;
    isEndShow = false;
    chestType = _chestType;

    UiCtrl* hub = UiCtrl::ins;
    if (hub && hub->canvasWindow) SetShown(hub->canvasWindow->gameObject(), false);
    // The opening screen recorded the back layer's open windows and hid them already: recording
    // again now would remember them all as closed.
    if (hub && hub->canvasWindowOnBack && !isAnimOpeningChest) hub->canvasWindowOnBack->ForceActive(true);
    SetShown(gameObject(), true);
    if (!isAnimOpeningChest && hub) hub->SetActiveSafeArea(false, this);

    for (size_t i = 0; i < listPrize.size(); ++i) {
        // Tiles from earlier openings serve first: after a summary of 3 prizes, one of 5 makes
        // only tiles 3 and 4, counting from 0. Without a usable template the loop ends, yet the
        // grant below still covers the whole list.
        if (prizeList.size() <= i) {
            engine::GameObject* made = itemPrize.valid() ? itemPrize.Instantiate(parent ? &parent->transform() : nullptr) : nullptr;
            ItemPrizeController* tile = made ? made->GetComponent<ItemPrizeController>() : nullptr;
            if (!tile) {
                engine::Log::Error("Prize summary: no prize tile template; the prizes are granted without tiles");
                break;
            }
            tile->transform().SetLocalScale({1, 1, 1});
            prizeList.emplace_back(tile);
        }
        if (ItemPrizeController* tile = prizeList[i].get()) tile->Init(listPrize[i], false, true, true);
    }
    for (size_t i = listPrize.size(); i < prizeList.size(); ++i)
        if (prizeList[i]) SetShown(prizeList[i]->gameObject(), false);

    if (ChestCTRL::ins)
        ChestCTRL::ins->TakePrize(listPrize);
    else
        engine::Log::Error("Prize summary: no chest service in the scene; nothing granted");
}

void OpenChest::Click() {
    if (!gameObject()->activeSelf()) return;
    UiCtrl* hub = UiCtrl::ins;
    if (CollectionController* flyIn = hub && hub->collectionController ? hub->collectionController.get()
                                                                      : CollectionController::instance)
        flyIn->ChangeActive(true);
    if (hub && hub->canvasWindowOnBack) hub->canvasWindowOnBack->ForceActive(false);
    if (hub && hub->canvasWindow) SetShown(hub->canvasWindow->gameObject(), true);
    SetShown(gameObject(), false);
    if (hub) {
        const bool passOnScreen = hub->SeasonPassCTRL && hub->SeasonPassCTRL->gameObject()->activeInHierarchy();
        if (!passOnScreen) hub->SetActiveSafeArea(true, this);
        if (hub->TabCardDetail) hub->TabCardDetail->InitCountOnTabCard();
        if (hub->questController && hub->questController->questDailyContent)
            hub->questController->questDailyContent->RefreshWithoutActive();
    }
    // Action is emptied before the call, so an after-action that opens another summary and sets a
    // new Action does not have it wiped afterwards. The explicit nullptr is needed because a
    // moved-from std::function has no guaranteed content.
    std::function<void()> action = std::move(Action);
    Action = nullptr;
    if (action) action();
}

void OpenChest::ShowPrize() {
    if (!isShow) {
        isShow = true;
        // The qualified call runs ItemPrize's own Init even if the tile's class overrides it. Both
        // sizes bound the loop because there are fewer tiles than prizes when the template failed.
        for (size_t i = 0; i < listPrize.size() && i < prizeList.size(); ++i)
            if (ItemPrize* tile = prizeList[i].get()) tile->ItemPrize::Init(listPrize[i]);
        isEndShow = true;
        return;
    }
    if (!isEndShow) return;
    Click();
    if (UiCtrl::ins) UiCtrl::ins->RefreshThisPage();
}

}  // namespace game
