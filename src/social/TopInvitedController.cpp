/*
 * Drives the reward panel from three inputs that arrive separately: the reward, the invited
 * friends and the "total" claim record. The friends overload of Init reads the condition and
 * NeedCount of the stored reward, so the reward has to be set first. The friends and record
 * overloads do not touch the claim button, so ButtonTakePrize must run after them. A claim goes
 * from TakedPrize through PrizeClaim::Send to Answer, which updates the profile's records and then
 * calls InitTopReward on the window.
 */
#include "social/TopInvitedController.h"

#include <algorithm>

#include "backend/profile.h"
#include "data/DSOUi.h"
#include "data/DataController.h"
#include "data/JsonNode.h"
#include "data/Rarity.h"
#include "data/UnitDataCTRL.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/PictureLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/PrizeClaim.h"
#include "shell/Authorization.h"
#include "shell/Language.h"
#include "shell/UiCtrl.h"
#include "shop/ItemPrizeController.h"
#include "shop/OpenChest.h"
#include "social/InvitedController.h"

namespace game {

void TopInvitedController::Init(const game::InvitationCollectionHasReward& reward) {
    InvitationCollectionHasReward = reward;
    const Prize* prize = reward.FirstPrize();
    // Without a first prize the tile and the name keep what they showed, while SetRarity falls
    // back to "-".
    if (prize) {
        if (ItemPrizeController* tile = itemPrize.get()) tile->Init(*prize, false, false, false);
        // The caption's key is the prefix plus the prize's data: a unit "X" is looked up as
        // "NameUnitX".
        if (engine::ui::Label* name = txtNameCard.get()) name->SetText(Language::GetValue("NameUnit" + prize->Data()));
    }
    SetCase();
    SetRarity();
    ButtonTakePrize();
}

void TopInvitedController::Init(const std::vector<game::UserInvited>& friends) {
    const AwardedProgres* condition = InvitationCollectionHasReward.Condition();
    // With no condition every friend counts. The count is kept as a float so that the bar's
    // division is not an integer one: 3 friends of 5 give the text "3/5" and a fill of 0.6.
    countEnded = static_cast<float>(std::count_if(friends.begin(), friends.end(), [&](const game::UserInvited& f) {
        return !condition || condition->IsEndProgress(f);
    }));
    const int32_t need = InvitationCollectionHasReward.NeedCount;
    if (engine::ui::Label* label = txtCountsProgres.get())
        label->SetText(std::to_string(static_cast<int>(countEnded)) + "/" + std::to_string(need));
    // A need of zero or less shows a full bar and avoids dividing by zero.
    if (engine::ui::Image* bar = navar.get()) bar->SetFillAmount(need > 0 ? countEnded / static_cast<float>(need) : 1.0f);
}

void TopInvitedController::Init(const game::InvitedFriend& record) { InvitedFriend = record; }

bool TopInvitedController::CanTakedPrize() const {
    // A claimed index of whatever value blocks the claim, since only emptiness is tested. A
    // pending request is not considered here; ButtonTakePrize adds that check.
    return countEnded >= static_cast<float>(InvitationCollectionHasReward.NeedCount) && InvitedFriend.TakedCollection.empty();
}

void TopInvitedController::ButtonTakePrize() {
    if (engine::ui::Button* button = takedPrize.get()) {
        const bool show = CanTakedPrize() && !isSending;
        if (button->gameObject()->activeSelf() != show) button->gameObject()->SetActive(show);
    }
}

void TopInvitedController::SetCase() {
    const AwardedProgres* condition = InvitationCollectionHasReward.Condition();
    engine::ui::Image* icon = iconCase.get();
    if (!condition || !icon || !DataController::instance || !DataController::instance->CoreDataUi) return;
    const DSOUi& ui = *DataController::instance->CoreDataUi;
    std::string address;
    if (condition->Case == game::Case::League) address = ui.GetIconLeague(condition->Value);
    if (condition->Case == game::Case::Arena) address = ui.GetIconArena(condition->Value);
    // A condition on something other than a league or an arena, or a value without an icon, keeps
    // the current picture.
    if (address.empty()) return;
    if (engine::PictureLoader* loader = engine::PictureLoader::Current()) {
        engine::Ref<engine::ui::Image> target(icon);
        loader->LoadSprite(address, [target](engine::SpritePtr sprite) {
            // The load may end after the panel is gone, so the image is looked up again through
            // the reference.
            if (engine::ui::Image* image = target.get()) image->SetSprite(std::move(sprite));
        });
    }
}

std::string TopInvitedController::RarityText(const std::string& unitName) {
    if (!UnitDataCTRL::ins) return "-";
    // The captions are the Persian words for common, rare, epic and legendary.
    switch (UnitDataCTRL::ins->GetRarity(unitName)) {
    case Rarity::common:
        return "معمولی";
    case Rarity::rare:
        return "نادر";
    case Rarity::epic:
        return "حماسی";
    case Rarity::Legendary:
        return "افسانه ای";
    default:
        return "-";
    }
}

void TopInvitedController::SetRarity() {
    const Prize* prize = InvitationCollectionHasReward.FirstPrize();
    if (engine::ui::Label* label = txtRarityCard.get()) label->SetText(prize ? RarityText(prize->Data()) : "-");
}

void TopInvitedController::TakedPrize() {
    std::vector<Prize> prizes;
    // The prize sent is the one the tile holds, not a fresh copy from the reward.
    if (ItemPrizeController* tile = itemPrize.get(); tile && InvitationCollectionHasReward.FirstPrize())
        prizes.push_back(tile->Prize);
    TakedPrize(prizes);
}

void TopInvitedController::TakedPrize(const std::vector<Prize>& prizes) {
    if (isSending) return;
    // Set before ButtonTakePrize, which reads it to hide the button. Until Answer clears it, a
    // second tap returns at the check above.
    isSending = true;
    ButtonTakePrize();
    PrizeClaim::Loading(true);
    engine::Json body = engine::Json::MakeObject();
    body.Set("friend", "total");
    body.Set("index", 0);
    body.Set("prizes", PrizeClaim::ToJson(prizes));
    engine::Ref<TopInvitedController> self(this);
    // The callback keeps its own copy of the prizes, so the summary shows what was sent even if
    // the tile changes while the answer is awaited.
    PrizeClaim::Send("InvitationTakePrize", std::move(body), [self, prizes](const engine::HttpResponse& response) {
        if (TopInvitedController* panel = self.get()) panel->Answer(prizes, response);
    });
}

void TopInvitedController::Answer(const std::vector<Prize>& prizes, const engine::HttpResponse& response) {
    isSending = false;
    PrizeClaim::Loading(false);
    // A refusal leaves the claim record untouched, so the button comes back if the conditions
    // still hold and the player can try again.
    if (InvitedController::ShowRefusal(response)) {
        ButtonTakePrize();
        return;
    }
    if (OpenChest* summary = UiCtrl::ins ? UiCtrl::ins->OpeningChest.get() : nullptr)
        summary->Init(false, ChestType::None, prizes);
    else
        engine::Log::Error("InvitationTakePrize: no prize summary in the scene; the prizes are not shown");
    if (Authorization* auth = Authorization::Instance) {
        std::optional<engine::Json> doc = engine::Json::Parse(response.body);
        // A body that does not parse becomes an empty node, so it takes the same local fallback as
        // an answer without the array.
        const JsonNode records = doc ? JsonNode(*doc)["invitationPrizes"] : JsonNode();
        if (records.IsArray()) {
            auth->user.SetInvitedFriendCollection(records);
        } else {
            // The claim stands on the server; keep the known records and mark the total as claimed.
            engine::Log::Warning("InvitationTakePrize: the answer holds no \"invitationPrizes\"; the total is marked locally");
            auto& list = auth->user.InvitedFriendCollection;
            auto it = std::find_if(list.begin(), list.end(), [](const game::InvitedFriend& r) { return r.UserId == "total"; });
            // A missing "total" record is created with index 0 already claimed. An existing one
            // gets 0 only if it lacks it, so no duplicate is stored. Either way TakedCollection is
            // no longer empty and CanTakedPrize turns false for this record.
            if (it == list.end()) list.emplace_back("total", std::vector<int32_t>{0});
            else if (!it->IsTaked(0)) it->TakedCollection.push_back(0);
        }
    }
    // Comes last so that the window is built from the records updated above.
    if (InvitedController* window = InvitedController::Instance) window->InitTopReward();
}

}  // namespace game
