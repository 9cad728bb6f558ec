/*
 * Fills the main menu page from the profile, the season, the offers and the chests, and starts
 * matches from it. Init runs the whole refresh in order, while RefreshOffer and SetChests can also
 * be called alone. Data comes through shared instances such as UiCtrl::ins and
 * Authorization::Instance, which are tested before use, so a part without its source is skipped or
 * shows a default. Both battle entries report the request first and then hand over to the hub.
 */
#include "shell/MainCtrl.h"

#include <exception>
#include <string>

#include "backend/ABTestHndlr.h"
#include "backend/RemoteConfig.h"
#include "backend/initFlurry.h"
#include "backend/profile.h"
#include "battle/GameCTRL.h"
#include "battle/actors/AUDGanerate.h"
#include "cards/MenuDeckCTRL.h"
#include "data/EnumText.h"
#include "data/ExtensionMethods.h"
#include "data/Rarity.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Label.h"
#include "progression/ButtonQuest.h"
#include "progression/PreviewSeasonPassController.h"
#include "progression/RoadTrophy.h"
#include "progression/RoadTrophyPreview.h"
#include "shell/Authorization.h"
#include "shell/UiCtrl.h"
#include "shop/IconOffer.h"
#include "shop/OfferController.h"
#include "shop/OfferData.h"
#include "shop/PlaneChest.h"
#include "shop/ShopItem.h"

namespace game {

namespace {

// Points into the Authorization object, so the result is good only while that object lives; the
// methods fetch it anew instead of keeping it.
profile* User() { return Authorization::Instance ? &Authorization::Instance->user : nullptr; }

void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    // An unchanged text is not written again, so repeated refreshes leave the label alone.
    if (label && label->text() != text) label->SetText(text);
}

// The first prize of the offer whose data names a unit; None when no prize does.
UnitName UnitOfOffer(const OfferData& offer) {
    if (!offer.Content) return UnitName::None;
    for (const Prize& prize : offer.Content->GetPrize()) {
        if (!prize.HasData()) continue;
        // Data that matches no UnitName member is passed over, and the offer's later prizes still
        // get their turn.
        if (std::optional<UnitName> unit = EnumText::FindMember<UnitName>(prize.Data())) return *unit;
    }
    return UnitName::None;
}

}  // namespace

void MainCtrl::Init() {
    if (engine::Time::timeScale() != 1) engine::Time::SetTimeScale(1);
    if (MenuDeckCTRL* deck = menuDeckCTRL.get()) {
        // An exception from the deck preview is logged and dropped here, so that the rest of the
        // page still fills and opens.
        try {
            deck->InitDontShowButtonInDetail(false);
        } catch (const std::exception& e) {
            engine::Log::Warning(std::string("MainCtrl: the deck preview failed: ") + e.what());
        }
    }
    if (RoadTrophyPreview* road = roadTrophyPreview.get()) road->Init();
    SetLeague();
    // The steps above run before the page is shown; the season pass, quests, offers and chests are
    // filled with the object already active.
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (game::PreviewSeasonPassController* pass = PreviewSeasonPassController.get()) pass->Init();
    if (ButtonQuest* quests = buttonQuest.get()) quests->Init();

    const profile* user = User();
    // With an empty name the form opens and txtName keeps its old text. Without a profile neither
    // branch runs.
    if (user && user->nam.empty()) {
        if (UiCtrl::ins) UiCtrl::ins->OpenWinSetName();
    } else if (user) {
        SetText(txtName, user->nam);
    }

    RefreshOffer();
    SetChests();
    if (GameCTRL::ins) GameCTRL::ins->SetRefrenceInInitMain();
}

// The season is read from the hub's trophy road. Without one the medal label shows 0, and a
// missing season and League 0 both give the "no league" text; League 3 gives the prefix followed
// by 3.
void MainCtrl::SetLeague() {
    const RoadTrophy* road = UiCtrl::ins ? UiCtrl::ins->roadTrophy.get() : nullptr;
    const SeasionProfile* season = road ? road->Seasion.get() : nullptr;
    SetText(txtMedal, std::to_string(season ? season->Point : 0));
    SetText(txtIndexLeague, season && season->League != 0 ? kLeaguePrefix + std::to_string(season->League) : kNoLeague);
}

void MainCtrl::RefreshOffer() {
    OfferController::Offers offers;
    // The hub's own controller comes first, and the shared instance serves only when the hub or
    // its field is empty. With neither, the offer list stays empty and only the starter discount
    // is updated.
    const OfferController* controller = UiCtrl::ins ? UiCtrl::ins->OfferController.get() : nullptr;
    if (!controller) controller = OfferController::instance;
    if (controller) {
        offers = controller->GetData(TypeOffer::Card, Rarity::Legendary);
        OfferController::Offers epic = controller->GetData(TypeOffer::Card, Rarity::epic);
        offers.insert(offers.end(), epic.begin(), epic.end());
    }
    // Done before the loop because the loop can leave the method early, which would otherwise skip
    // the discount.
    SetStarterDiscount();

    for (size_t i = 0; i < offers.size(); ++i) {
        if (!offers[i]) continue;
        if (itemLeftCollection.size() < i + 1) {
            engine::GameObject* made = offerButton.valid() ? offerButton.Instantiate(parentOfferButton ? &parentOfferButton->transform() : nullptr) : nullptr;
            IconOffer* icon = made ? made->GetComponent<IconOffer>() : nullptr;
            // A template without an IconOffer would fail for the following offers too, so the
            // refresh ends here instead of logging the same error for each.
            if (!icon) {
                engine::Log::Error("MainCtrl: the offer icon template makes no offer icon");
                return;
            }
            itemLeftCollection.emplace_back(icon);
        }
        IconOffer* icon = itemLeftCollection[i].get();
        if (!icon) continue;
        icon->Init(offers[i]);
        const UnitName unit = UnitOfOffer(*offers[i]);
        // An offer that names no unit, or whose unit has no picture in the map, gets no SetBack
        // call and keeps the background the icon has after Init.
        if (unit == UnitName::None) continue;
        if (auto picture = spriteOfferCollection.find(unit); picture != spriteOfferCollection.end())
            icon->SetBack(picture->second);
    }
}

void MainCtrl::SetStarterDiscount() {
    IconOffer* starter = StarterOffer.get();
    if (!starter) return;
    // A temporary item is built just to read the starter pack's price, which is compared with the
    // full price from the remote config.
    ShopItem item(ShopSKU::Starter);
    item.Init();
    // Stays 0 without a remote config, and 0 is also the fallback handed to the lookup of "price".
    int32_t full = 0;
    if (const RemoteConfig* remote = RemoteConfig::ins)
        full = ExtensionMethods::GetJsonValue(remote->FindConfigJson("Starter")["price"], 0);
    starter->SetTextOff(IconOffer::CulcDiscountFromPrice(full, item.myData.Price));
}

void MainCtrl::SendMatchRequest() {
    const profile* user = User();
    // Without a profile the count is reported as 0. A count of 12 gives the event
    // "Match:Request:12".
    const int32_t playCount = user ? user->myMetaData.PlayCount() : 0;
    const std::string request = "Match:Request:" + std::to_string(playCount);
    // Each report takes one of two routes: the handler object when it exists, otherwise the
    // platform service directly, so the request is still reported when a handler is absent.
    if (ABTestHndlr::ins)
        ABTestHndlr::ins->SendAllTest_DesignEvent(request);
    else
        engine::Platform::GameAnalytics()->DesignEvent(request);
    const initFlurry::Parameters parameters{{kParamState, "Request"}, {kParamPlayCount, std::to_string(playCount)}};
    if (initFlurry::Instance)
        initFlurry::Instance->SendLog(kEventMatch, parameters);
    else
        engine::Platform::EventLog()->LogEvent(kEventMatch, parameters);
}

void MainCtrl::BattelBtn() {
    if (AUDGanerate::ins) AUDGanerate::ins->ButtonClick();
    // Reported before the hub is asked to go to the game, so the request is sent even when no hub
    // exists.
    SendMatchRequest();
    if (UiCtrl::ins) UiCtrl::ins->GoGame();
}

void MainCtrl::BattelBtnTournament(Difficulty difficulty, const std::vector<Deck>& decks) {
    SendMatchRequest();
    if (UiCtrl::ins) UiCtrl::ins->GoGameTournament(difficulty, decks);
}

// Slots are searched in order and empty references skipped. Callers have to handle null, which is
// the normal result while no chest is opening.
engine::Transform* MainCtrl::GetPosChestIsOpen() const {
    for (const engine::Ref<PlaneChest>& slot : planeChests)
        if (PlaneChest* chest = slot.get(); chest && chest->IsOpening) return &chest->transform();
    return nullptr;
}

// Only sets the mark and leaves other slots as they are, so if an earlier slot is marked too,
// GetPosChestIsOpen returns that one.
void MainCtrl::SetOpenChest(const Chest& chest) {
    for (const engine::Ref<PlaneChest>& slot : planeChests) {
        if (PlaneChest* widget = slot.get(); widget && widget->Shows(chest)) {
            widget->IsOpening = true;
            // Called after the mark is set, so that the widget refreshes with IsOpening already
            // true.
            widget->Refresh();
            return;
        }
    }
}

void MainCtrl::SetChests() {
    profile* user = User();
    for (size_t i = 0; i < planeChests.size(); ++i) {
        PlaneChest* widget = planeChests[i].get();
        if (!widget) continue;
        const Chest* held = user ? user->GetChest(static_cast<int32_t>(i)) : nullptr;
        // The widget receives its own copy of the chest. A slot without a chest, or any slot when
        // there is no profile, is still initialised, with nullopt, instead of being skipped.
        widget->Init(held ? std::optional<Chest>(*held) : std::nullopt);
    }
}

void MainCtrl::InitClose() {
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

}  // namespace game
