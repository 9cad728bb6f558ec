/*
 * Draws, shows and renews the daily row. Init runs three steps in order: SetNewOffer fills
 * BaseOfferDailyContentCollection from storage or a fresh draw, InitContent puts each entry on the
 * tile with the same index, and StartTimer arms a countdown whose end calls Init again. Drawing
 * goes through SetRandomUnit, whose growing myUnitSelected list is also what keeps a unit from
 * being picked twice. A failed draw wipes the stored entries and is tried once more.
 */
#include "shop/OfferDailyContentController.h"

#include <algorithm>
#include <exception>
#include <string>

#include "backend/profile.h"
#include "data/DataController.h"
#include "data/DataError.h"
#include "data/EnumText.h"
#include "data/ExtensionMethods.h"
#include "data/UnitDataCTRL.h"
#include "engine/GameObject.h"
#include "engine/Keyboard.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "shell/Authorization.h"
#include "shell/ClockController.h"
#include "shell/UnixTimeCtrl.h"
#include "shop/OfferDailyContent.h"
#include "shop/OfferDailyController.h"

namespace game {

void OfferDailyContentController::Update() {
    if (engine::Keyboard::GetKeyDown('b')) Init();
}

OfferDailyController* OfferDailyContentController::Data() const {
    DataController* hub = DataController::instance;
    return hub ? hub->OfferDailyController.get() : nullptr;
}

void OfferDailyContentController::Init() {
    SetNewOffer();
    InitContent();
    StartTimer();
}

// ---- Drawing ----------------------------------------------------------------------------------

void OfferDailyContentController::SetNewOffer() {
    // Cleared before anything can fail, so a retry does not append to the offers of a broken
    // attempt.
    BaseOfferDailyContentCollection.clear();
    try {
        OfferDailyController* data = Data();
        if (!data) throw DataError("no daily offer data in the data hub");
        if (!data->CanSetNewOffer()) {
            BaseOfferDailyContentCollection = data->GetOfferData();
            return;
        }
        SetRandomUnit();
        const profile* user = Authorization::Instance ? &Authorization::Instance->user : nullptr;
        UnitDataCTRL* units = UnitDataCTRL::ins;
        if (!user || !units || !data->OfferDaily) throw DataError("no profile, unit table or price rules");
        // Offers go both to the shown collection and to this local set, and only the set is saved,
        // after the loop. If slot 3 fails, nothing is stored, though the shown collection already
        // holds slots 0 to 2.
        std::vector<BaseOfferDailyContent> set;
        for (int32_t i = 0; i < CountOffer; ++i) {
            const UnitName unit = myUnitSelected[static_cast<size_t>(i)];
            // GetRandomUnit answers None when the player has too few units for the row; throwing
            // here leads to the retry below.
            if (unit == UnitName::None) throw DataError("no unit left for slot " + std::to_string(i));
            const auto& rule = data->OfferDaily->GetData(units->GetRarity(unit));
            // The player's level of the unit sets both the number of cards and the price, by the
            // rule for the unit's rarity.
            const int32_t level = user->GetUnitLvl(unit);
            BaseOfferDailyContent offer(rule->GetCount(level), rule->GetPrice(level), rule->Currency, unit, false);
            BaseOfferDailyContentCollection.push_back(offer);
            set.push_back(offer);
        }
        data->Save(set);
    } catch (const std::exception& e) {
        if (isTry) return;
        // Set before the nested call, so a second failure returns at the test above instead of
        // recursing again. The flag stays set, so a failure on a later day returns at once,
        // without wiping or redrawing.
        isTry = true;
        ResetData();
        SetNewOffer();
        // Logged after the retry, so the text names the first failure even when the second draw
        // worked.
        engine::Log::Warning(std::string("Bug SetNewOffer: ") + e.what());
    }
}

void OfferDailyContentController::SetRandomUnit() {
    myUnitSelected.clear();
    for (int32_t i = 0; i < CountOffer; ++i) {
        const Rarity rarity = i % 3 == 0 ? Rarity::common : (i % 3 == 1 ? Rarity::rare : Rarity::epic);
        // Each pick is added before the next draw, which is how later slots avoid it. None is
        // added too, so the index of a unit keeps matching its slot; six slots ask for common,
        // rare, epic, common, rare, epic.
        myUnitSelected.push_back(GetRandomUnit(rarity));
    }
}

UnitName OfferDailyContentController::GetRandomUnit(Rarity rarity) {
    const profile* user = Authorization::Instance ? &Authorization::Instance->user : nullptr;
    if (!user) return UnitName::None;
    // Steps down through the numeric values of Rarity, so the order of that enum matters. If epic
    // is asked for and the owned epics are all in the set already, the rares are tried, then the
    // commons.
    for (int32_t r = static_cast<int32_t>(rarity); r >= static_cast<int32_t>(Rarity::common); --r) {
        std::vector<UnitName> owned;
        for (const myUnit& u : user->GetUnitCollection(static_cast<Rarity>(r))) owned.push_back(u._unit);
        RemoveUnitSelected(owned);
        if (!owned.empty()) return ExtensionMethods::GetRandom(owned);
    }
    return UnitName::None;
}

void OfferDailyContentController::RemoveUnitSelected(std::vector<UnitName>& list) const {
    std::erase_if(list, [this](UnitName u) {
        return std::find(myUnitSelected.begin(), myUnitSelected.end(), u) != myUnitSelected.end();
    });
}

// ---- Tiles and countdown ----------------------------------------------------------------------

void OfferDailyContentController::InitContent() {
    for (size_t i = 0; i < BaseOfferDailyContentCollection.size(); ++i) {
        // Existing tiles are reused. A missing tile in the middle of the row is made again and put
        // back at its own index, because tiles and offers are matched by position.
        if (i >= offerDailyContentCollection.size() || !offerDailyContentCollection[i]) {
            engine::GameObject* made = prf_OfferDailyContent.valid() ? prf_OfferDailyContent.Instantiate(pivotOffer ? &pivotOffer->transform() : nullptr) : nullptr;
            OfferDailyContent* tile = made ? made->GetComponent<OfferDailyContent>() : nullptr;
            if (!tile) {
                engine::Log::Error("OfferDailyContentController: the tile template makes no daily offer tile");
                return;
            }
            if (i < offerDailyContentCollection.size())
                offerDailyContentCollection[i] = tile;
            else
                offerDailyContentCollection.push_back(tile);
        }
        offerDailyContentCollection[i]->Init(static_cast<int32_t>(i), BaseOfferDailyContentCollection[i]);
    }
}

void OfferDailyContentController::StartTimer() {
    // An inactive row arms no countdown, so Init has to run again once the row is shown.
    if (!gameObject()->activeInHierarchy() || !ClockController) return;
    const int64_t now = UnixTimeCtrl::ins ? UnixTimeCtrl::ins->Now_unix : 0;
    // Whole days since the epoch plus one, in seconds: for now = 100000, 100000 / 86400 is 1,
    // giving 172800. At exactly 86400 the result is also 172800, so a countdown started on
    // midnight runs a full day.
    const auto midnight = static_cast<int32_t>((now / 86400 + 1) * 86400);
    engine::Ref<OfferDailyContentController> self(this);
    // Assigned rather than added, so repeated Inits leave one handler. It is set before the
    // countdown starts, so the end finds it in place, and the Ref covers a row destroyed in the
    // meantime.
    ClockController->endCall = [self](bool) {
        if (self) self->Init();
    };
    ClockController->InitTimeSmall(midnight);
}

void OfferDailyContentController::ResetData() {
    engine::PlayerPrefs::DeleteKey(OfferDailyController::KEY_PREFS_OFFERDAILY);
    engine::PlayerPrefs::DeleteKey(OfferDailyController::KEY_PREFS_TIMEOFFERDAILY);
    // The bought marks are deleted along with the set because they are kept by position and would
    // say nothing true about newly drawn units.
    engine::PlayerPrefs::DeleteKey(OfferDailyController::KEY_PRIZEOFFER);
    engine::PlayerPrefs::Save();
}

}  // namespace game
