/*
 * Keeps the day's card offers in the engine preferences: the drawn set as JSON, the time it was
 * drawn, and a ledger of bought positions. Init loads the price rules, then the ledger. When
 * CanSetNewOffer says a set is due, Save stores a fresh one, and GetOfferData reads it back with
 * the ledger laid over it. The ledger knows offers by position alone, so set and ledger must be
 * replaced together.
 */
#include "shop/OfferDailyController.h"

#include <chrono>

#include "data/CollectionParametr.h"
#include "data/DataError.h"
#include "data/StoredForm.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "shell/UnixTimeCtrl.h"

namespace game {

void OfferDailyController::Init(const JsonNode& json) {
    if (!OfferDaily) OfferDaily = std::make_shared<Rules>();
    OfferDaily->AddData(Rarity::common, std::make_shared<BaseOfferDaily>(json["common"]));
    OfferDaily->AddData(Rarity::rare, std::make_shared<BaseOfferDaily>(json["rare"]));
    OfferDaily->AddData(Rarity::epic, std::make_shared<BaseOfferDaily>(json["epic"]));
    LoadData();
}

void OfferDailyController::LoadData() {
    const std::string text = engine::PlayerPrefs::GetString(KEY_PRIZEOFFER);
    if (text.empty()) return;
    // Inside the class the bare name is the member, so the type needs its namespace. Reading goes
    // into this local first, so unreadable text leaves the ledger in memory untouched.
    game::TakedPrizeController stored;
    if (!FromStoredText(text, stored)) {
        engine::Log::Warning("OfferDailyController: the stored ledger is unreadable; it is kept as it was");
        return;
    }
    TakedPrizeController = std::move(stored);
}

std::shared_ptr<BaseOfferDaily> OfferDailyController::GetOfferDaily(Rarity rarity) const {
    // The key is tested first because a lookup without a rule would give the first one, common, in
    // place of none.
    if (!OfferDaily || !OfferDaily->IsCheck(rarity)) return nullptr;
    return OfferDaily->GetData(rarity);
}

// ---- The day's set ----------------------------------------------------------------------------

bool OfferDailyController::CanSetNewOffer() const {
    const int32_t drawn = engine::PlayerPrefs::GetInt(KEY_PREFS_TIMEOFFERDAILY, 0);
    if (drawn == 0) return true;
    return IsDue(drawn, UnixTimeCtrl::ins ? UnixTimeCtrl::ins->Now_unix : 0);
}

bool OfferDailyController::IsDue(int64_t drawn, int64_t now) {
    using namespace std::chrono;
    const sys_seconds at{seconds{drawn}};
    const sys_days date = floor<days>(at);
    const auto hour = duration_cast<hours>(at - date).count();
    // The cast drops the minutes, so 03:59 gives hour 3 and stays on its own date, while 04:00
    // gives 4 and moves on. Drawn at 04:00 on the 10th, the boundary is 23:30 UTC on the 10th.
    const sys_days boundaryDate = hour > 3 ? date + days{1} : date;
    // 03:00 at +03:30 is 23:30 UTC of the day before.
    const sys_seconds boundary = boundaryDate + hours{3} - (hours{3} + minutes{30});
    return sys_seconds{seconds{now}} >= boundary;
}

std::vector<BaseOfferDailyContent> OfferDailyController::GetOfferData() const {
    auto doc = engine::Json::Parse(engine::PlayerPrefs::GetString(KEY_PREFS_OFFERDAILY));
    if (!doc || !doc->IsObject()) throw DataError("OfferDailyController: no readable stored set");
    const JsonNode root(*doc);
    CollectionParametr<BaseOfferDailyContent> stored(root["data"]);
    for (size_t i = 0; i < stored.valueCollection.size(); ++i)
        if (TakedPrizeController.IsTaked(static_cast<int32_t>(i))) stored.valueCollection[i].IsBuy = true;
    return std::move(stored.valueCollection);
}

void OfferDailyController::Save(const std::vector<BaseOfferDailyContent>& collection) {
    // The old ledger goes first: a position bought in the previous set would otherwise mark the
    // new offer at that position as bought.
    ResetData();
    engine::Json list = engine::Json::MakeArray();
    for (const auto& offer : collection) list.push_back(offer.ToJson());
    engine::Json data = engine::Json::MakeObject();
    data.Set("valueCollection", std::move(list));
    engine::Json root = engine::Json::MakeObject();
    root.Set("data", std::move(data));
    engine::PlayerPrefs::SetString(KEY_PREFS_OFFERDAILY, root.Dump());
    // Without a clock this stores 0, which CanSetNewOffer takes as no set, so the next check asks
    // for a new one.
    engine::PlayerPrefs::SetInt(KEY_PREFS_TIMEOFFERDAILY, UnixTimeCtrl::ins ? UnixTimeCtrl::ins->Now_unix : 0);
    engine::PlayerPrefs::Save();
}

// ---- Ledger -----------------------------------------------------------------------------------

void OfferDailyController::ResetData() {
    TakedPrizeController.ResetData();
    SaveData();
}

void OfferDailyController::SaveData() {
    engine::PlayerPrefs::SetString(KEY_PRIZEOFFER, ToStoredText(TakedPrizeController));
    engine::PlayerPrefs::Save();
}

void OfferDailyController::Taked(int32_t index) {
    TakedPrizeController.Take(index);
    SaveData();
}

}  // namespace game
