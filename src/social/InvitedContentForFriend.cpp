/*
 * Fills one row from a road of steps, a claim record and a friend, each kept as the row's own
 * copy. CheckProgress turns road and friend into countProgress, from which SetNavar draws the bar
 * and CanTakedPrize, together with the record, decides whether the claim button shows. A tap on
 * that button goes to InvitedController, which changes the record in the profile and hands it back
 * to the row. Tiles are reused between fills: missing ones are made, surplus ones hidden.
 */
#include "social/InvitedContentForFriend.h"

#include <algorithm>

#include "data/EnumText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/text/RichText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shell/UiCtrl.h"
#include "shop/ItemPrizeController.h"
#include "social/InvitedController.h"
#include "social/ProfileController.h"

namespace game {

void InvitedContentForFriend::Init(const game::InvitedAwardedProgres& road, const game::InvitedFriend& record,
                                   const game::UserInvited& friendInvited) {
    // The road goes first: it makes the tiles and clears their taken marks, which the record then
    // sets. Progress needs road and friend, and the bar and button need the progress.
    Init(road);
    Init(record);
    Init(friendInvited);
    CheckProgress();
    SetNavar();
    SetButtonTakedPrize();
}

void InvitedContentForFriend::InitEnd(const game::InvitedAwardedProgres& road) {
    Init(road);
    // Clears what an earlier fill may have left, so progress is 0 and no claim button shows.
    InvitedFriend.reset();
    UserInvited.reset();
    CanShowProfile = false;
    CheckProgress();
    SetNavar();
    SetButtonTakedPrize();
}

std::pair<std::string, std::vector<std::string>> InvitedContentForFriend::DescriptionOf(const AwardedProgres& step,
                                                                                        const Prize* lastPrize) {
    switch (step.Case) {
    case game::Case::None:
        return {};
    case game::Case::IsEndTutorial:
        // The argument here is the prize count, not the step's value: a last prize of 50 gives
        // "50".
        return {"Invited_IsEndTutorial", {std::to_string(lastPrize ? lastPrize->Count() : 0)}};
    default:
        return {"Invited_" + EnumText::Name(step.Case), {std::to_string(step.Value)}};
    }
}

void InvitedContentForFriend::Init(const game::InvitedAwardedProgres& road) {
    InvitedAwardedProgres = road;
    const auto& steps = InvitedAwardedProgres.AwardedProgresCollection;
    engine::Transform* parent = pivot_Prize ? &pivot_Prize->transform() : &transform();
    for (size_t s = 0; s < steps.size(); ++s) {
        while (itemPrizeCollection.size() <= s) {
            const engine::Prefab* made = engine::Prefab::Find(itemPrize);
            engine::GameObject* tile = made ? made->Instantiate(parent) : nullptr;
            ItemPrizeController* view = tile ? tile->GetComponent<ItemPrizeController>() : nullptr;
            // Leaves at the first tile that cannot be made, so there can be fewer tiles than
            // steps; later code checks both sizes.
            if (!view) {
                engine::Log::Error("Invitation row: no prize tile template \"" + itemPrize + "\"");
                return;
            }
            itemPrizeCollection.emplace_back(view);
        }
        ItemPrizeController* tile = itemPrizeCollection[s].get();
        if (!tile) continue;
        tile->gameObject()->SetActive(true);
        tile->Taked(false);
        const AwardedProgres& step = steps[s];
        for (const Prize& prize : step.PrizeCollection) tile->Init(prize, false, false, false);
        tile->ShowCount(s != 0);
        auto [key, arguments] = DescriptionOf(step, step.PrizeCollection.empty() ? nullptr : &step.PrizeCollection.back());
        if (!key.empty()) tile->SetDescription(key, arguments);
    }
    for (size_t s = steps.size(); s < itemPrizeCollection.size(); ++s)
        if (ItemPrizeController* tile = itemPrizeCollection[s].get()) tile->gameObject()->SetActive(false);
}

void InvitedContentForFriend::Init(const game::InvitedFriend& record) {
    InvitedFriend = record;
    // The sign is tested before the cast, as -1 would become a huge size_t. The smaller size
    // excludes hidden surplus tiles as well as steps without a tile.
    for (int32_t index : record.TakedCollection)
        if (index >= 0 && static_cast<size_t>(index) < std::min(itemPrizeCollection.size(), ShownTiles()))
            if (ItemPrizeController* tile = itemPrizeCollection[static_cast<size_t>(index)].get()) tile->Taked(true);
}

void InvitedContentForFriend::Init(const game::UserInvited& friendInvited) {
    UserInvited = friendInvited;
    CanShowProfile = true;
    // The name is player text; escaping keeps markup in it from being applied.
    if (engine::ui::Label* label = rtlNam.get()) label->SetText(engine::text::RichText::Escape(friendInvited.Nam));
    if (engine::ui::Label* label = rtlLvl.get()) label->SetText("سطح " + std::to_string(friendInvited.UserLvl));
}

void InvitedContentForFriend::CheckProgress() {
    countProgress = 0;
    if (!UserInvited) return;
    for (const AwardedProgres& step : InvitedAwardedProgres.AwardedProgresCollection) {
        // Stops at the first unmet step, so met, unmet, met counts as 1.
        if (!step.IsEndProgress(*UserInvited)) break;
        ++countProgress;
    }
}

void InvitedContentForFriend::SetNavar() {
    const size_t steps = InvitedAwardedProgres.AwardedProgresCollection.size();
    float fill = 0;
    // With 4 steps and 3 met the bar is (3 - 1) / (4 - 1) = 0.67; none met gives -1/3, clamped to
    // 0. One step is handled apart since it would divide by zero.
    if (steps == 1)
        fill = countProgress >= 1 ? 1.0f : 0.0f;
    else if (steps > 1)
        fill = std::clamp(static_cast<float>(countProgress - 1) / static_cast<float>(steps - 1), 0.0f, 1.0f);
    if (engine::ui::Image* bar = imgNavar.get()) bar->SetFillAmount(fill);
}

bool InvitedContentForFriend::CanTakedPrize() {
    if (countProgress == 0) return false;
    int32_t k = 0;
    if (InvitedFriend)
        for (int32_t entry : InvitedFriend->TakedCollection) {
            // Claims go in order, so a claimed last reached step means nothing is left. With 3
            // steps met, {0, 1} gives k = 2 and a claim, {0, 1, 2} stops here.
            if (entry == countProgress - 1) return false;
            ++k;
        }
    endIndex = k;
    return k < countProgress && static_cast<size_t>(k) < std::min(itemPrizeCollection.size(), ShownTiles());
}

void InvitedContentForFriend::SetButtonTakedPrize() {
    engine::ui::Button* button = btnTakedPrize.get();
    if (!button) return;
    // Hidden first, so the early return below leaves it hidden.
    button->gameObject()->SetActive(false);
    if (!CanTakedPrize()) return;
    if (ItemPrizeController* tile = itemPrizeCollection[static_cast<size_t>(endIndex)].get()) {
        button->transform().SetParent(&tile->transform(), false);
        button->transform().SetLocalPosition({0, -72, 0});
    }
    button->gameObject()->SetActive(true);
}

int32_t InvitedContentForFriend::GetEndIndex() const {
    // Equals the endIndex that a true CanTakedPrize has just set.
    return InvitedFriend ? static_cast<int32_t>(InvitedFriend->TakedCollection.size()) : 0;
}

void InvitedContentForFriend::Click_TakedPrize() {
    // The end row has no friend and so claims nothing.
    if (!UserInvited) return;
    if (InvitedController* window = InvitedController::Instance)
        window->TakedPrize(UserInvited->UserId, GetEndIndex());
}

void InvitedContentForFriend::ShowProfile() {
    if (!CanShowProfile || !UserInvited) return;
    ProfileController* page = UiCtrl::ins ? UiCtrl::ins->Profile.get() : nullptr;
    if (page)
        page->Init(UserInvited->UserId);
    else
        engine::Log::Error("Invitation row: no profile page in the scene");
}

}  // namespace game
