/*
 * Loads the invited friends, shows them in the window and handles reward claims. Init reads the
 * rewards and roads from the remote config and sends InvitationCheck; Answer replaces the friends
 * list, has InitTopReward fill the top reward and the rows, and then runs the one-time callback
 * res. Claims are kept in the profile's InvitedFriendCollection, with rows holding copies that
 * Refresh renews. TakedPrize writes a claim there before the server answers and takes it back when
 * the server refuses. Each list position picks a friend's road, so the order of
 * UserInvitedCollection matters.
 */
#include "social/InvitedController.h"

#include <algorithm>
#include <memory>

#include "backend/RemoteConfig.h"
#include "backend/profile.h"
#include "battle/actors/AUDGanerate.h"
#include "data/ExtensionMethods.h"
#include "data/JsonNode.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "progression/PrizeClaim.h"
#include "shell/Authorization.h"
#include "shell/ForceUpdateContentSize.h"
#include "shell/MsgCTRL.h"
#include "shell/UiCtrl.h"
#include "shop/ChestCTRL.h"
#include "shop/OpenChest.h"
#include "social/IconInvitedController.h"
#include "social/InvitedContentForFriend.h"
#include "social/TopInvitedController.h"

namespace game {
namespace {

void ClickSound() {
    if (AUDGanerate::ins) AUDGanerate::ins->ButtonClick();
}

void ShowMessage(const std::string& title, const std::string& text) {
    if (MsgCTRL::ins)
        MsgCTRL::ins->Init(title, text, MsgType::info);
    else
        engine::Log::Error("Invitations: no message box in the scene for \"" + title + "\"");
}

}  // namespace

// ---- Opening ------------------------------------------------------------------------------------

std::vector<game::InvitedFriend>* InvitedController::InvitedFriendCollection() {
    // The profile's own list, not a copy: changes last beyond the window, and adding a record can
    // invalidate pointers into it.
    return Authorization::Instance ? &Authorization::Instance->user.InvitedFriendCollection : nullptr;
}

void InvitedController::Init(bool canActive) {
    if (canActive && UiCtrl::ins) UiCtrl::ins->SetActiveSafeArea(false, this);
    const JsonNode system = RemoteConfig::ins ? RemoteConfig::ins->FindConfigJson("InvitedSystem") : JsonNode();
    InvitationCollectionHasReward =
        ExtensionMethods::CreateInstance<game::InvitationCollectionHasReward>(system["InvitationCollectionHasReward"]);
    AwardedProgresController = ExtensionMethods::CreateInstance<game::AwardedProgresController>(system["awardedProgress"]);
    ClickSound();

    PrizeClaim::Loading(true);
    engine::Ref<InvitedController> self(this);
    PrizeClaim::Send("InvitationCheck", engine::Json::MakeObject(), [self, canActive](const engine::HttpResponse& response) {
        if (InvitedController* window = self.get()) window->Answer(canActive, response);
    });

    // Runs without waiting for the answer. The code button shows at level 1 while no code has been
    // entered; without a profile the level is 0 and it stays hidden.
    if (engine::GameObject* button = objBtnEnterCodeFriend.get()) {
        const int32_t level = Authorization::Instance ? Authorization::Instance->user.userLevel : 0;
        const bool show = level == 1 && engine::PlayerPrefs::GetInt(KEY_ISENTERCODEFRIEND, 0) == 0;
        if (button->activeSelf() != show) button->SetActive(show);
    }
}

void InvitedController::Answer(bool canActive, const engine::HttpResponse& response) {
    if (response.status != 200) {
        // A failed load keeps the old friends and rows, and res stays set for the next answer that
        // succeeds.
        PrizeClaim::Loading(false);
        PrizeClaim::ShowNetworkProblem();
        return;
    }
    // Cleared before parsing, so an unreadable body leaves an empty list rather than old friends.
    UserInvitedCollection.clear();
    std::optional<engine::Json> doc = engine::Json::Parse(response.body);
    const JsonNode friends = doc ? JsonNode(*doc) : JsonNode();
    if (!friends.IsArray()) engine::Log::Warning("InvitationCheck: the answer is no list of friends; none shown");
    for (size_t i = 0; friends.IsArray() && i < friends.Count(); ++i)
        UserInvitedCollection.push_back(ExtensionMethods::CreateInstance<UserInvited>(friends[i]));

    InitTopReward();
    if (res) {
        // Runs after the rows are filled, since HasPrize reads them. Moving it out and clearing
        // res first makes it run once and lets the callback set a new one.
        std::function<void()> once = std::move(res);
        res = nullptr;
        once();
    }
    PrizeClaim::Loading(false);
    // The window opens with its rows already filled; a quiet load never opens it.
    if (canActive && !gameObject()->activeSelf()) {
        gameObject()->SetActive(true);
        if (game::ForceUpdateContentSize* fixer = ForceUpdateContentSize.get()) fixer->FixedSize();
    }
}

void InvitedController::DeActive() {
    ClickSound();
    gameObject()->SetActive(false);
    if (UiCtrl::ins) UiCtrl::ins->SetActiveSafeArea(true, this);
    // Loads again without opening, so that the badge reflects claims made in the window.
    if (game::IconInvitedController* icon = IconInvitedController.get()) icon->Init();
}

void InvitedController::InitTopReward() {
    std::vector<game::InvitedFriend> none;
    // Without a profile an empty local list stands in, and records added to it vanish on return.
    std::vector<game::InvitedFriend>& records = InvitedFriendCollection() ? *InvitedFriendCollection() : none;

    if (game::TopInvitedController* top = TopInvitedController.get()) {
        // The top reward's claims sit in the same list under the id "total" instead of a friend's;
        // without such an entry it starts unclaimed.
        auto total = std::find_if(records.begin(), records.end(), [](const game::InvitedFriend& r) { return r.UserId == "total"; });
        top->Init(InvitationCollectionHasReward);
        top->Init(UserInvitedCollection);
        top->Init(total != records.end() ? *total : game::InvitedFriend("total"));
        top->ButtonTakePrize();
    }

    // The lambda below returns a reference, so the empty road must live outside it.
    const game::InvitedAwardedProgres noRoad;
    auto roadAt = [&](size_t position) -> const game::InvitedAwardedProgres& {
        const game::InvitedAwardedProgres* road = AwardedProgresController.GetRoad(position);
        return road ? *road : noRoad;
    };
    engine::Transform* parent = pivot_InvitedContent ? &pivot_InvitedContent->transform() : &transform();
    const size_t n = UserInvitedCollection.size();
    for (size_t i = 0; i < n; ++i) {
        while (InvitedContentForFriend.size() <= i) {
            const engine::Prefab* made = engine::Prefab::Find(prf_InvitedContentForFriend);
            engine::GameObject* object = made ? made->Instantiate(parent) : nullptr;
            game::InvitedContentForFriend* row = object ? object->GetComponent<game::InvitedContentForFriend>() : nullptr;
            if (!row) {
                engine::Log::Error("Invitations: no row template \"" + prf_InvitedContentForFriend + "\"");
                return;
            }
            object->transform().SetAsLastSibling();
            InvitedContentForFriend.emplace_back(row);
        }
        game::InvitedContentForFriend* row = InvitedContentForFriend[i].get();
        if (!row) continue;
        // Rows show the list backwards: with n = 3, row 0 gets position 2 and row 2 gets position
        // 0. The road follows the list position, not the row, as it does in TakedPrize.
        const size_t position = n - 1 - i;
        const UserInvited& f = UserInvitedCollection[position];
        auto record = std::find_if(records.begin(), records.end(), [&](const game::InvitedFriend& r) { return r.UserId == f.UserId; });
        // A friend without a record gets an empty one, so a later claim has a place to be written.
        // The iterator is set again because emplace_back may move the list.
        if (record == records.end()) {
            records.emplace_back(f.UserId);
            record = records.end() - 1;
        }
        row->gameObject()->SetActive(true);
        row->Init(roadAt(position), *record, f);
    }
    for (size_t i = n; i < InvitedContentForFriend.size(); ++i)
        if (game::InvitedContentForFriend* row = InvitedContentForFriend[i].get()) row->gameObject()->SetActive(false);

    if (game::InvitedContentForFriend* end = EndInvitedContentForFriend.get()) {
        // The road the next friend would get: with 3 friends on positions 0 to 2, this is position
        // 3.
        end->InitEnd(roadAt(n));
        // New rows were put last, so the end row has to be moved behind them.
        if (end->transform().parent() == parent) end->transform().SetAsLastSibling();
    }
}

// ---- Claims -------------------------------------------------------------------------------------

bool InvitedController::ShowRefusal(const engine::HttpResponse& response) {
    // True means the answer was a failure and its message has been dealt with, so the caller must
    // not grant anything.
    if (response.status != 200) {
        PrizeClaim::ShowNetworkProblem();
        return true;
    }
    if (response.body == "notvalid") {
        ShowMessage("خطا", "");
        return true;
    }
    if (response.body == "taken") {
        ShowMessage("خطا", "جایزه از قبل دریافت شده است");
        return true;
    }
    return false;
}

size_t InvitedController::PositionOf(const std::string& userId) const {
    auto it = std::find_if(UserInvitedCollection.begin(), UserInvitedCollection.end(),
                           [&](const UserInvited& f) { return f.UserId == userId; });
    return static_cast<size_t>(it - UserInvitedCollection.begin());
}

void InvitedController::Refresh(game::InvitedContentForFriend& row, const std::string& userId) {
    const game::InvitedFriend* record = GetInvitedFrend(userId);
    // The row works from its own copy, so the record goes in again before progress, bar and button
    // are worked out.
    row.Init(record ? *record : game::InvitedFriend(userId));
    row.CheckProgress();
    row.SetNavar();
    row.SetButtonTakedPrize();
}

void InvitedController::TakedPrize(const std::string& userId, int32_t indexPrize) {
    // Also stops a second tap while a claim is under way, as the index is recorded before sending.
    if (game::InvitedFriend* record = GetInvitedFrend(userId); record && record->IsTaked(indexPrize)) return;
    const game::InvitedAwardedProgres* road = AwardedProgresController.GetRoad(PositionOf(userId));
    if (!road || road->AwardedProgresCollection.empty() || indexPrize < 0) {
        engine::Log::Error("InvitationTakePrize: no road step " + std::to_string(indexPrize) + " for the friend; not sent");
        return;
    }
    const auto& steps = road->AwardedProgresCollection;
    // An index past the end takes the last step: with 3 steps, index 5 gives step 2.
    const AwardedProgres& step = steps[std::min(static_cast<size_t>(indexPrize), steps.size() - 1)];
    // Rolled here because the request carries the result, and the same prizes are shown later.
    std::optional<std::vector<Prize>> rolled = ChestCTRL::CalcPrize(step.PrizeCollection, ChestType::None, false);
    if (!rolled) {
        engine::Log::Error("InvitationTakePrize: the prizes of step " + std::to_string(indexPrize) +
                           " cannot be rolled; not sent");
        return;
    }

    PrizeClaim::Loading(true);
    engine::Json body = engine::Json::MakeObject();
    body.Set("friend", userId);
    body.Set("index", indexPrize);
    body.Set("prizes", PrizeClaim::ToJson(*rolled));
    // Tells the answer whether an entry was written that may have to be taken back.
    bool recorded = false;
    if (game::InvitedFriend* record = GetInvitedFrend(userId)) {
        record->TakedCollection.push_back(indexPrize);
        recorded = true;
    }
    if (game::InvitedContentForFriend* row = GetContentInvated(userId)) Refresh(*row, userId);

    engine::Ref<InvitedController> self(this);
    auto prizes = std::make_shared<std::vector<Prize>>(std::move(*rolled));
    PrizeClaim::Send("InvitationTakePrize", std::move(body),
                     [self, userId, indexPrize, recorded, prizes](const engine::HttpResponse& response) {
        PrizeClaim::Loading(false);
        InvitedController* window = self.get();
        // Leaves out "taken": there the server already has the claim, so the record stays.
        const bool refused = response.status != 200 || response.body == "notvalid";
        if (ShowRefusal(response)) {
            if (!refused || !recorded) return;
            // The server did not take the claim: the step is claimable again.
            if (game::InvitedFriend* record = InvitedController::FindRecord(userId)) {
                auto& taken = record->TakedCollection;
                // Searches from the back to drop the latest entry of this index; next(it).base()
                // is the forward iterator to that same element, since base() alone points one past
                // it.
                auto it = std::find(taken.rbegin(), taken.rend(), indexPrize);
                if (it != taken.rend()) taken.erase(std::next(it).base());
            }
            if (window)
                if (game::InvitedContentForFriend* row = window->GetContentInvated(userId)) window->Refresh(*row, userId);
            return;
        }
        if (OpenChest* summary = UiCtrl::ins ? UiCtrl::ins->OpeningChest.get() : nullptr)
            summary->Init(false, ChestType::None, *prizes);
        else
            engine::Log::Error("InvitationTakePrize: no prize summary in the scene; the prizes are not shown");
        // No record existed when the claim was sent, so the accepted one is added now.
        if (!recorded)
            if (std::vector<game::InvitedFriend>* records = InvitedFriendCollection())
                records->emplace_back(userId, std::vector<int32_t>{indexPrize});
        if (window) window->InitTopReward();
    });
}

bool InvitedController::HasPrize() {
    if (game::TopInvitedController* top = TopInvitedController.get(); top && top->CanTakedPrize()) return true;
    // Hidden surplus rows may still hold an old friend, so just the first n count.
    const size_t n = std::min(UserInvitedCollection.size(), InvitedContentForFriend.size());
    for (size_t i = 0; i < n; ++i)
        if (game::InvitedContentForFriend* row = InvitedContentForFriend[i].get(); row && row->CanTakedPrize()) return true;
    return false;
}

// ---- Lookups ------------------------------------------------------------------------------------

const UserInvited* InvitedController::GetUserInvited(const std::string& userId) const {
    // Points into the list, so it is void after the next answer.
    for (const UserInvited& f : UserInvitedCollection)
        if (f.UserId == userId) return &f;
    return nullptr;
}

game::InvitedFriend* InvitedController::FindRecord(const std::string& userId) {
    std::vector<game::InvitedFriend>* records = InvitedFriendCollection();
    if (!records) return nullptr;
    // Look a record up again once the list may have grown; TakedPrize does so when the answer
    // arrives.
    for (game::InvitedFriend& r : *records)
        if (r.UserId == userId) return &r;
    return nullptr;
}

game::InvitedFriend* InvitedController::GetInvitedFrend(const std::string& userId) const { return FindRecord(userId); }

game::InvitedContentForFriend* InvitedController::GetContentInvated(const std::string& userId) const {
    const size_t n = std::min(UserInvitedCollection.size(), InvitedContentForFriend.size());
    // Searches by the friend each row holds, since rows run backwards to the list.
    for (size_t i = 0; i < n; ++i)
        if (game::InvitedContentForFriend* row = InvitedContentForFriend[i].get();
            row && row->UserInvited && row->UserInvited->UserId == userId)
            return row;
    return nullptr;
}

}  // namespace game
