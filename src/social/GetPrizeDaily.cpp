/*
 * Runs the claim of a player's gift chests one after another. Init finds the first unclaimed index
 * and shows its chest; TakedChest rolls the prizes and sends them, and its success callback marks
 * the index and starts the opening; CheckEnd then moves to the next chest. A non-empty
 * chestTypeCollection means a claim is running, so the end of the gift is marked by clearing it.
 * The taken list is shared with the caller, which sees each claim at once.
 */
#include "social/GetPrizeDaily.h"

#include <algorithm>

#include "backend/Chest.h"
#include "backend/OrvexBackEnd.h"
#include "backend/RemoteConfig.h"
#include "data/DSOUi.h"
#include "data/DataController.h"
#include "data/EnumText.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/PictureLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PageStack.h"
#include "shell/Authorization.h"
#include "shell/MsgCTRL.h"
#include "shell/UiCtrl.h"
#include "shop/AnimOpenChestController.h"
#include "shop/ChestCTRL.h"
#include "shop/DetailsChest.h"

namespace game {
namespace {

profile* User() { return Authorization::Instance ? &Authorization::Instance->user : nullptr; }

void NetworkProblem() {
    if (MsgCTRL::ins) MsgCTRL::ins->Init("msg_Title_NetworkProblem", "msg_Description_NetworkProblem", MsgType::info);
}

// The shop entry of an offer SKU: "Offer{n}" is element n-1 of "RemoteOffer" (clamped to the
// list), its Sku set to the SKU's name; "Legendary{n}" is the value under its own name.
std::optional<ShopData> OfferEntry(ShopSKU sku) {
    RemoteConfig* rc = RemoteConfig::ins;
    if (!rc) return std::nullopt;
    const std::string name = EnumText::Name(sku);
    JsonNode value;
    if (name.rfind("Offer", 0) == 0) {
        JsonNode list = rc->FindConfigJson("RemoteOffer");
        // An empty list must leave here, since the clamp below needs an upper bound of at least 0.
        if (!list.IsArray() || list.Count() == 0) return std::nullopt;
        // Skips the five letters of "Offer" and makes the number zero-based: "Offer3" gives 2,
        // which a list of two elements clamps to 1.
        const int32_t wanted = std::atoi(name.c_str() + 5) - 1;
        value = list[std::clamp<int32_t>(wanted, 0, static_cast<int32_t>(list.Count()) - 1)];
    } else {
        value = rc->FindConfigJson(name);
    }
    if (!value.IsObject()) return std::nullopt;
    ShopData entry;
    // An unreadable entry is treated like a missing one, so the exception does not reach the
    // window.
    try {
        entry.InitWithJson(value);
    } catch (const std::exception& error) {
        engine::Log::Error("GetPrizeDaily: the shop entry " + name + " cannot be read: " + error.what());
        return std::nullopt;
    }
    // Set after the read so that the requested name wins over any Sku the element brought along,
    // also when the clamp chose another element.
    if (name.rfind("Offer", 0) == 0) entry.Sku = name;
    return entry;
}

}  // namespace

ShopSKU GetPrizeDaily::SkuOf(ChestType chestType) {
    switch (chestType) {
        case ChestType::OfferSilver: return ShopSKU::Offer1;
        case ChestType::OfferGold: return ShopSKU::Offer2;
        case ChestType::OfferCrystal: return ShopSKU::Offer3;
        case ChestType::OfferLegend1: return ShopSKU::Legendary1;
        case ChestType::OfferLegend2: return ShopSKU::Legendary2;
        case ChestType::OfferLegend3: return ShopSKU::Legendary3;
        // None tells GetPrize to use the chest service in place of a shop entry.
        default: return ShopSKU::None;
    }
}

std::vector<Prize> GetPrizeDaily::GetPrize(ChestType chestType, ShopSKU* skuOut) {
    const ShopSKU offer = SkuOf(chestType);
    // Written before any return, so the caller's SKU is current even when the list comes back
    // empty.
    if (skuOut) *skuOut = offer;
    if (offer == ShopSKU::None) {
        if (!ChestCTRL::ins) {
            engine::Log::Error("GetPrizeDaily: no chest service for " + EnumText::Name(chestType));
            return {};
        }
        return ChestCTRL::ins->GetPrize(chestType);
    }
    std::optional<ShopData> entry = OfferEntry(offer);
    if (!entry) {
        engine::Log::Error("GetPrizeDaily: no shop entry for " + EnumText::Name(offer));
        return {};
    }
    if (offer == ShopSKU::Legendary1 || offer == ShopSKU::Legendary2 || offer == ShopSKU::Legendary3) {
        // The legendary card draw of the shop is not part of this client yet.
        engine::Log::Error("GetPrizeDaily: no legendary card draw for " + EnumText::Name(offer));
        return {};
    }
    return entry->Extradata ? entry->Extradata->GetPrize() : std::vector<Prize>{};
}

// The first three places are written as ordinal words, any other rank in digits.
std::string GetPrizeDaily::Title(int32_t rank) {
    switch (rank) {
        case 1: return "تبریک, شما رتبه اول شدید";
        case 2: return "تبریک, شما رتبه دوم شدید";
        case 3: return "تبریک, شما رتبه سوم شدید";
        default: return "تبریک, شما رتبه " + std::to_string(rank) + " شدید";
    }
}

bool GetPrizeDaily::SkipTaken() {
    // Each match moves index one on, and the same pass goes on with the new value: from 0 with [0,
    // 1, 3] taken it stops at 2.
    for (int32_t taken : *takedPrizeCollection)
        if (taken == index) ++index;
    return index < static_cast<int32_t>(chestTypeCollection.size());
}

void GetPrizeDaily::Init(std::vector<ChestType> chests, Taken taken, int32_t rank, game::LeaderBord leaderBord) {
    // A null list is replaced by a fresh one because SkipTaken dereferences it without a check.
    takedPrizeCollection = taken ? std::move(taken) : std::make_shared<std::vector<int32_t>>();
    LeaderBord = leaderBord;
    index = 0;
    chestTypeCollection = std::move(chests);
    if (!SkipTaken()) {
        // Clearing makes IsClaiming false, so the claim button and CheckEnd do nothing.
        chestTypeCollection.clear();
        return;
    }
    ShowChest();
    if (txtTitle) txtTitle->SetText(Title(rank));
    Show(true);
}

void GetPrizeDaily::ShowChest() {
    // Callers come here only after SkipTaken returned true, which keeps index inside the list.
    type = chestTypeCollection[static_cast<size_t>(index)];
    std::vector<Prize> prizes = GetPrize(type, &sku);
    if (imgChest) {
        std::shared_ptr<DSOUi> ui = DataController::instance ? DataController::instance->CoreDataUi : nullptr;
        const std::string picture = ui ? ui->CoreChest.GetSprite(type) : std::string();
        engine::PictureLoader* loader = engine::PictureLoader::Current();
        // The same picture is not loaded twice. picture_ is set before the load starts, so the
        // callback can tell whether its picture is still wanted: when a second chest asks for
        // another one, a late first answer no longer matches and is dropped.
        if (!picture.empty() && picture != picture_ && loader) {
            picture_ = picture;
            loader->LoadSprite(picture, [self = engine::Ref<GetPrizeDaily>(this), picture](engine::SpritePtr s) {
                GetPrizeDaily* w = self.get();
                if (w && w->picture_ == picture && w->imgChest) w->imgChest->SetSprite(std::move(s));
            });
        }
    }
    if (DetailsChest* view = detailsChest.get()) {
        const profile* user = User();
        // Without a profile the detail view gets a taken count of 0 and level 1.
        view->SetChest(Chest(0, user ? user->myMetaData.TakedChest() : 0, type, user ? user->userLevel : 1, 0));
        std::vector<Prize> preview;
        preview.reserve(prizes.size());
        for (const Prize& p : prizes) {
            Prize copy;
            copy.Clone(p);
            preview.push_back(std::move(copy));
        }
        view->SetPrize(std::move(preview));
    }
}

void GetPrizeDaily::Show(bool show) {
    engine::GameObject* self = gameObject();
    engine::ui::PageStack* stack = engine::ui::PageStack::Current();
    const std::string name = stack ? stack->NameOf(self) : std::string();
    // An empty name means there is no page stack or this window is not one of its pages; the
    // object is then switched on or off directly.
    if (name.empty()) {
        if (self->activeSelf() != show) self->SetActive(show);
        return;
    }
    // The IsShown checks make repeated calls harmless: a shown page is not pushed again, a hidden
    // one not closed again.
    if (show && !stack->IsShown(name)) stack->Push(name);
    if (!show && stack->IsShown(name)) stack->Close(self);
}

void GetPrizeDaily::TakedChest() {
    // sending_ stops a second press while a request is running, which would claim the same index
    // twice.
    if (sending_ || !IsClaiming()) return;
    // Rolled once, before sending, so the prizes reported to the server are the same ones that are
    // later opened or granted.
    std::optional<std::vector<Prize>> rolled = ChestCTRL::CalcPrize(GetPrize(type), type, false);
    if (!rolled || rolled->empty()) {
        // Nothing to claim without a prize list: a claim now would spend the gift for nothing.
        engine::Log::Error("GetPrizeDaily: the gift chest " + EnumText::Name(type) + " has no prizes to claim");
        NetworkProblem();
        return;
    }
    OrvexBackEnd* backend = OrvexBackEnd::Ins;
    if (!backend) {
        NetworkProblem();
        return;
    }
    engine::Json prizes = engine::Json::MakeArray();
    // The JSON is built before the callback takes the rolled list over by move.
    for (const Prize& p : *rolled) prizes.push_back(p.ToJson());
    engine::Json body = engine::Json::MakeObject();
    body.Set("leaderboardName", EnumText::Name(LeaderBord));
    body.Set("index", index);
    body.Set("prizes", std::move(prizes));
    sending_ = true;
    // Index, chest and taken list are captured as they are now. If Init starts another gift before
    // the answer, the claim is still booked in the list it belongs to.
    const int32_t claimed = index;
    const ChestType chest = type;
    backend->RunPublicFunctinBackground(
        "takeTopPastLeaderboard", std::move(body),
        [self = engine::Ref<GetPrizeDaily>(this), taken = takedPrizeCollection, claimed, chest,
         rolled = std::move(*rolled)](const engine::HttpResponse& r) {
            GetPrizeDaily* w = self.get();
            if (!w) return;
            // Cleared on success and failure alike, so the button works again after a failed
            // request. The index has not moved then, and the same chest can be retried.
            w->sending_ = false;
            if (r.status != 200) {
                NetworkProblem();
                return;
            }
            w->Show(false);
            // Marked before CheckEnd runs, so the shared list already holds this index when the
            // next chest is looked for.
            taken->push_back(claimed);
            AnimOpenChestController* opening =
                UiCtrl::ins ? UiCtrl::ins->AnimOpenChestController.get() : nullptr;
            if (!opening) {
                // No opening screen to grant them through: grant the accepted prizes at once.
                if (ChestCTRL::ins) ChestCTRL::ins->TakePrize(rolled);
                w->CheckEnd();
                return;
            }
            opening->Init(chest, rolled);
            // The next chest waits for this callback, and the window may be gone by then, hence
            // the second check.
            opening->SetAffter([self] {
                if (GetPrizeDaily* again = self.get()) again->CheckEnd();
            });
        });
}

void GetPrizeDaily::CheckEnd() {
    if (!IsClaiming()) return;
    // Steps past the chest just claimed before skipping others. After claiming 0 with 1 already
    // taken, index becomes 1 and SkipTaken moves it to 2; in a gift of two chests that ends the
    // claim.
    ++index;
    if (!SkipTaken()) {
        chestTypeCollection.clear();
        return;
    }
    ShowChest();
    Show(true);
}

}  // namespace game
