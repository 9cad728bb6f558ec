/*
 * Asks the backend for a past ranking, retries failures and shows the answer in rows that are
 * created once and reused. PageTop starts Ask, and Ask passes a successful answer to ShowRanking,
 * which fills the rows through RowAt and GiftChests and starts the claim on the player's own row.
 * Requests and pauses are asynchronous and two boards can be under way together, so the board and
 * isShow travel with each request instead of being read from the page. Both boards share the same
 * rows, so the answer that arrives last is the one shown.
 */
#include "social/TopYesterday.h"

#include <string>

#include "backend/OrvexBackEnd.h"
#include "data/EnumText.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "data/ExtensionMethods.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "shell/Authorization.h"
#include "shell/MsgCTRL.h"
#include "shell/UiCtrl.h"
#include "social/NodeTopYesterday.h"

namespace game {
namespace {

void Loading(bool show) {
    if (UiCtrl::ins) UiCtrl::ins->Loading(show);
}

// The action is taken by value because the coroutine resumes after the caller's temporary is
// destroyed; its own copy lives in the coroutine frame across the wait.
engine::Routine After(float seconds, std::function<void()> action) {
    co_await engine::WaitForSecondsRealtime(seconds);
    action();
}

}  // namespace

void TopYesterday::PageTop(LeaderBord leaderBord, bool isShow) {
    // Raised once here and left up through the retries; Ask lowers it when the ranking arrives or
    // the last attempt fails.
    if (isShow) Loading(true);
    isLeague = leaderBord == LeaderBord::KZD_LegendTotal;
    Ask(leaderBord, isShow, 1);
}

void TopYesterday::Ask(LeaderBord board, bool isShow, int attempt) {
    const std::string name = EnumText::Name(board);
    OrvexBackEnd* backend = OrvexBackEnd::Ins;
    if (!backend) {
        engine::Log::Warning("TopYesterday: no backend client for " + name);
        if (isShow) Loading(false);
        return;
    }
    engine::Json body = engine::Json::MakeObject();
    body.Set("leaderboardName", name);
    engine::Ref<TopYesterday> self(this);
    backend->RunPublicFunctinBackground("topPastLeaderboard", std::move(body), [self, board, isShow, attempt, name](const engine::HttpResponse& r) {
        TopYesterday* page = self.get();
        if (!page) return;
        if (r.status == 200) {
            page->isActive = true;
            // The page opens before the body is examined. If that is not a list, ShowRanking still
            // runs and simply hides the rows left from an earlier ranking.
            if (isShow) {
                Loading(false);
                page->Init();
            }
            std::optional<engine::Json> doc = engine::Json::Parse(r.body);
            if (!doc || !doc->IsArray())
                engine::Log::Warning("TopYesterday: the ranking of " + name + " is not a list of players");
            page->ShowRanking(board, doc ? JsonNode(*doc) : JsonNode());
            return;
        }
        engine::Log::Warning("Error: topLastDayLeaderboard (" + name + ", status " + std::to_string(r.status) + ")");
        // Attempts count from 1: with kAttempts at 3, the first and second failures each schedule
        // another request, and the third falls through to the handling below. That makes two
        // pauses of 2 seconds at most.
        if (attempt < kAttempts && OrvexBackEnd::Ins) {
            // The pause runs on the backend object: the page itself is hidden most of the time.
            OrvexBackEnd::Ins->StartCoroutine(After(kRetryPause, [self, board, isShow, attempt] {
                if (TopYesterday* p = self.get()) p->Ask(board, isShow, attempt + 1);
            }));
            return;
        }
        if (!isShow) {
            engine::Log::Warning("TopYesterday: the ranking of " + name + " could not be read (status " +
                                 std::to_string(r.status) + "); the check stops until the next return to the menu");
            return;
        }
        Loading(false);
        if (MsgCTRL::ins) MsgCTRL::ins->Init("msg_Title_NetworkProblem", "msg_Description_NetworkProblem", MsgType::info);
    });
}

std::vector<ChestType> TopYesterday::GiftChests(const JsonNode& gift) {
    std::vector<ChestType> chests;
    const size_t count = gift.IsArray() ? gift.Count() : 0;
    if (count == 0) return chests;
    const std::string first(gift[0].Text());
    // The first word alone decides: ["silver"] gives three Steel chests, and ["steel", "steel"]
    // gives two, because later elements are not read. Other words give 0 and go on to the loop,
    // which takes one chest per element.
    const int32_t steel = first == "wood" ? 1 : first == "steel" ? 2 : first == "silver" ? 3 : 0;
    if (steel > 0) return std::vector<ChestType>(static_cast<size_t>(steel), ChestType::Steel);
    chests.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const JsonNode element = gift[i];
        if (!element.IsValue()) {
            engine::Log::Error("TopYesterday: gift " + std::to_string(i) + " names no chest");
            // The placeholder keeps the positions aligned, so chest i still belongs to gift
            // element i.
            chests.push_back(ChestType::None);
            continue;
        }
        chests.push_back(ExtensionMethods::ToEnum(element.Text(), ChestType::None, true));
    }
    return chests;
}

NodeTopYesterday* TopYesterday::RowAt(size_t index) {
    // Fills the list up to the index: asking for index 4 with two rows present makes three more.
    // Returns null when the template is not set or carries no NodeTopYesterday.
    while (nodeTopYesterdayCollection.size() <= index) {
        if (!prf_nodeTopYesterday.valid()) return nullptr;
        // Without a pivot the row is placed under the page itself.
        engine::GameObject* made =
            prf_nodeTopYesterday.Instantiate(pivotTopTesterday ? &pivotTopTesterday->transform() : &transform());
        NodeTopYesterday* row = made ? made->GetComponent<NodeTopYesterday>() : nullptr;
        if (!row) return nullptr;
        made->SetActive(false);  // shown once it holds a player; rows of skipped entries stay hidden
        nodeTopYesterdayCollection.emplace_back(row);
    }
    return nodeTopYesterdayCollection[index].get();
}

void TopYesterday::DeActive() {
    for (const auto& row : nodeTopYesterdayCollection)
        if (NodeTopYesterday* r = row.get()) r->IsShow(false);
}

void TopYesterday::SetTitle(const std::string& title) {
    if (Title && Title->text() != title) Title->SetText(title);
}

void TopYesterday::ShowRanking(LeaderBord board, const JsonNode& rows) {
    // A shorter ranking would otherwise leave old players on show: after ten rows, an answer with
    // six must not keep the last four visible.
    DeActive();
    // Stays empty without a profile, and the claim step below is then skipped for each row.
    const std::string me = Authorization::Instance ? Authorization::Instance->user.userId : std::string();
    const size_t count = rows.IsArray() ? rows.Count() : 0;
    for (size_t i = 0; i < count; ++i) {
        const JsonNode entry = rows[i];
        if (!entry.IsObject()) continue;
        // The row index follows the entry index, so a skipped entry leaves its row hidden and the
        // later entries keep their own.
        NodeTopYesterday* row = RowAt(i);
        if (!row) {
            engine::Log::Error("TopYesterday: no row template for the ranking");
            return;
        }
        OrvexBackEnd::OrvexLeaderBoardRank rank;
        rank.FromNewJson(entry);
        // Turns a rank counted from 0 into one counted from 1, so 0 becomes 1.
        rank.rank += 1;
        row->SetDefult(LeaderBoardNodePrefix::Arena);
        row->Init(rank);
        const JsonNode gift = entry["Gift"];
        // The icons follow the board of this answer: the two boards' answers may cross.
        row->SetGift(GiftChests(gift), board != LeaderBord::KZD_LegendTotal);
        const JsonNode takenNode = entry["takedPrize"];
        const size_t takenCount = takenNode.IsArray() ? takenNode.Count() : 0;
        // Measured against the chests, not the "Gift" words: one "silver" stands for three chests.
        if (me.empty() || rank.userid != me || takenCount >= row->gift.size()) continue;
        auto taken = std::make_shared<std::vector<int32_t>>();
        for (size_t t = 0; t < takenCount; ++t)
            taken->push_back(ExtensionMethods::GetJsonValue(takenNode[t], int32_t{-1}));
        row->TakePrize(board, std::move(taken));
    }
}

}  // namespace game
