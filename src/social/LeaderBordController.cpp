/*
 * Fills the ranking page: a tab picks a board, Load hides the rows and asks for the player's own
 * row and the top rows, and each answer is shown when it arrives if its tab is still open. Init
 * without an index opens the page and chooses the first tab; Init(int) switches tabs. Row objects
 * are kept and reused between boards. `topLeaderBordLeague` is shared state: the opening fetch or
 * the league tab fills it, and the daily, critical damage and kill boards read it to crown their
 * rows.
 */
#include "social/LeaderBordController.h"

#include <algorithm>

#include "backend/ArenaProfile.h"
#include "backend/OrvexLeaderBoard.h"
#include "backend/profile.h"
#include "battle/actors/AUDGanerate.h"
#include "engine/GameObject.h"
#include "engine/Show.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "progression/RoadTrophy.h"
#include "shell/Authorization.h"
#include "shell/ClockController.h"
#include "shell/UnixTimeCtrl.h"

namespace game {
namespace {

using engine::Show;

void ClickSound() {
    if (AUDGanerate::ins) AUDGanerate::ins->ButtonClick();
}

int64_t Now() { return UnixTimeCtrl::ins ? UnixTimeCtrl::ins->Now_unix : 0; }

// A time past 2147483647 stops there instead of wrapping to a negative number.
int32_t ClockEnd(int64_t unix) { return static_cast<int32_t>(std::clamp<int64_t>(unix, INT32_MIN, INT32_MAX)); }

}  // namespace

profile* LeaderBordController::User() const { return Authorization::Instance ? &Authorization::Instance->user : nullptr; }

int64_t LeaderBordController::DailyEndUnix(int64_t nowUnix) {
    // Rounds down for times before 1970 as well: -1 gives day -1 and an end of 0. A time exactly
    // on midnight belongs to the new day, so 86400 gives 172800.
    const int64_t day = nowUnix >= 0 ? nowUnix / 86400 : (nowUnix - 86399) / 86400;  // the UTC day
    return (day + 1) * 86400;
}

// ---- Opening and tabs -------------------------------------------------------------------------------

void LeaderBordController::Init() {
    ClickSound();
    // Only one league fetch is pending at a time, and `leagueFetch_` holds its serial from before
    // the request until its answer. A failed answer leaves the list unset and clears the serial,
    // so the next opening asks again.
    if (!topLeaderBordLeague && !leagueFetch_) {
        const uint64_t fetch = leagueFetch_ = ++fetchSerial_;
        OrvexBackEnd::OrvexLeaderBoard(BoardLeague)
            .GetTopPlayersInBackground([self = engine::Ref<LeaderBordController>(this), fetch](const Response& r) {
                LeaderBordController* page = self.get();
                if (!page || page->leagueFetch_ != fetch) return;
                page->leagueFetch_ = 0;
                if (r.Response.status == 200) page->topLeaderBordLeague = r.AllRank;
            });
    }
    Page::Init();
    const profile* user = User();
    const bool inLeague = user && user->Arena.IsEndLeagueSteps;
    const int first = inLeague ? 2 : 0;
    if (engine::ui::Image* button = imgButtonCollection[static_cast<size_t>(first)].get())
        button->transform().SetAsFirstSibling();
    // Set before the tab is opened, because Init(int) reads it to decide whether the player's own
    // row belongs there.
    indexCurent = first;
    Init(indexCurent);
}

void LeaderBordController::Init(int index) {
    for (int i = 0; i < 4; ++i) {
        engine::ui::Image* button = imgButtonCollection[static_cast<size_t>(i)].get();
        if (!button) continue;
        button->SetColor(i == index ? colorSelect : colorUnSelect);
        if (auto* rect = engine::ui::RectTransform::Of(button->gameObject())) rect->SetSizeDelta(i == index ? select : unselect);
    }
    Show(imgStrongestBorderInfo, false);
    Show(imgKillCountBorderInfo, false);
    for (int i = 0; i < 4; ++i) Show(btnTopCollection[static_cast<size_t>(i)], i == index);
    ClickSound();
    // Has to precede the page call: the handlers made in Load drop answers whose tab is not
    // `lastIndex`.
    lastIndex = index;
    // The own row gives way to the login notice only on the league tab of a page that opened on
    // tab 0, that is, for a player without the league flag.
    const bool ownRow = index != 2 || indexCurent != 0;
    if (myLeaderBord) myLeaderBord->IsShow(ownRow);
    Show(txtLoginLeague, !ownRow);
    switch (index) {
        case 0: PageDaily(); break;
        case 1: PageCritDmg(); break;
        case 2: PageTotalLeague(); break;
        case 3: PageTotalCountKill(); break;
        default: break;
    }
}

void LeaderBordController::PageDaily() {
    Load(BoardDaily, 0, Board::Daily);
    ShowTime(true);
    SetTitle(TitleDailyTime);
    if (clockController) clockController->SetTime(ClockEnd(DailyEndUnix(Now())), true);
}

void LeaderBordController::PageCritDmg() {
    Load(BoardCritDmg, 1, Board::CritDmg);
    Show(imgStrongestBorderInfo, true);
    for (const auto& top : btnTopCollection) Show(top, false);
    ShowTime(false);
}

void LeaderBordController::PageTotalLeague() {
    // Cleared before Load so that the first answer of this load finds it unset.
    leagueFirstAnswer_ = false;
    Load(BoardLeague, 2, Board::League);
    LeagueCountdown();
}

void LeaderBordController::PageTotalCountKill() {
    Load(BoardKill, 3, Board::Kill);
    Show(imgKillCountBorderInfo, true);
    ShowTime(false);
}

// The weekly board has no tab; -1 makes its answers skip the tab check.
void LeaderBordController::PageWeekly() { Load(BoardWeekly, -1, Board::Weekly); }

void LeaderBordController::LeagueCountdown() {
    const int64_t now = Now(), start = RoadTrophy::GetTimeStartSeasion(), end = RoadTrophy::GetEndTimeSeasion();
    // With a start of 1000 and an end of 2000, 500 counts down to the start, 1500 to the end, and
    // 2000 already shows the season as over.
    if (now < start || now < end) {
        const bool beforeStart = now < start;
        SetTitle(beforeStart ? TitleStartTime : TitleEndTime);
        ShowTime(true);
        if (clockController) clockController->SetTime(ClockEnd(beforeStart ? start : end), true);
        return;
    }
    SetTitle(TitleLeagueOver);
    ShowTime(false);
}

void LeaderBordController::ShowTime(bool show) { Show(parentTime, show); }

void LeaderBordController::SetTitle(const char* text) {
    if (txtTitleTime && txtTitleTime->text() != text) txtTitleTime->SetText(text);
}

// ---- Boards ------------------------------------------------------------------------------------------

void LeaderBordController::Load(const char* boardId, int tab, Board board) {
    const uint64_t serial = ++loadSerial_;
    HideRows();
    auto handle = [self = engine::Ref<LeaderBordController>(this), tab, board, serial](bool own, const Response& r) {
        LeaderBordController* page = self.get();
        if (!page || (tab >= 0 && page->lastIndex != tab)) return;  // the tab that asked is no longer shown
        // The league rows are hidden once more at the first of the two answers, whichever that is,
        // and not at the second, which would erase top rows already shown. The serial keeps an
        // answer of an earlier load from using up the flag.
        if (board == Board::League && serial == page->loadSerial_ && !page->leagueFirstAnswer_) {
            page->leagueFirstAnswer_ = true;
            page->HideRows();
        }
        if (own)
            page->OnOwnRow(board, r);
        else
            page->OnTopRows(board, r);
    };
    OrvexBackEnd::OrvexLeaderBoard query(boardId);
    query.GetPlayerRankInBackground([handle](const Response& r) { handle(true, r); });
    query.GetTopPlayersInBackground([handle](const Response& r) { handle(false, r); });
}

void LeaderBordController::ShowOwnWithoutRow(LeaderBoardNodePrefix prefix) {
    NodeLeaderBord* own = myLeaderBord.get();
    if (!own) return;
    const profile* user = User();
    own->SetDefult(prefix);
    own->orvexLeaderBoardRank.reset();
    own->Init(0, 0, user ? user->nam : std::string(), true);
    if (own->Taj) own->Taj->gameObject()->SetActive(false);
    own->tmpAchievement = Achievement::None;
}

void LeaderBordController::OnOwnRow(Board board, const Response& answer) {
    NodeLeaderBord* own = myLeaderBord.get();
    if (!own) return;
    // An answer without rows, failed or not, is treated as a player with no place on the board.
    const bool hasRow = !answer.AllRank.empty();
    const profile* user = User();
    switch (board) {
        case Board::Daily:
        case Board::Kill:
        case Board::Weekly: {
            const auto prefix = board == Board::Kill ? LeaderBoardNodePrefix::Kill : LeaderBoardNodePrefix::Arena;
            if (!hasRow) {
                ShowOwnWithoutRow(prefix);
                return;
            }
            own->SetDefult(prefix);
            own->Init(answer.AllRank.front());
            // Comes after Init, so that OwnName is what stays in the label.
            if (own->txtName) own->txtName->SetText(OwnName);
            return;
        }
        case Board::CritDmg:
            own->SetDefult(LeaderBoardNodePrefix::Arena);
            // InitCritDmg takes no row, so the row is stored first; an unranked player gets one
            // built from the profile with zeros.
            own->orvexLeaderBoardRank =
                hasRow ? answer.AllRank.front()
                       : Rank(user ? user->userId : std::string(), 0, user ? user->nam : std::string(), 0);
            own->InitCritDmg(true);
            return;
        case Board::League:
            if (!hasRow) {
                // When the page opened on tab 0 the own row is hidden here, so it is left alone.
                if (indexCurent != 0) ShowOwnWithoutRow(LeaderBoardNodePrefix::League);
                return;
            }
            own->SetDefult(LeaderBoardNodePrefix::League);
            own->Init(answer.AllRank.front());
            if (own->txtName) own->txtName->SetText(OwnName);
            return;
    }
}

void LeaderBordController::OnTopRows(Board board, const Response& answer) {
    if (answer.Response.status != 200) return;  // the rows stay hidden
    const std::vector<Rank>& rows = answer.AllRank;
    // Rows past this count stay hidden, since Load hid them all before asking.
    const size_t count = std::min(rows.size(), static_cast<size_t>(kTopRows));
    for (size_t i = 0; i < count; ++i) {
        NodeLeaderBord* row = RowAt(i);
        if (!row) break;
        switch (board) {
            case Board::League: row->SetDefult(LeaderBoardNodePrefix::League); break;
            case Board::Kill: row->SetDefult(LeaderBoardNodePrefix::Kill); break;
            default: row->SetDefult(LeaderBoardNodePrefix::Arena); break;
        }
        if (board == Board::CritDmg) {
            row->orvexLeaderBoardRank = rows[i];
            row->InitCritDmg(true);
        } else {
            row->Init(rows[i]);
        }
    }
    // Keeps the whole answer, not just the rows on show, so crowns also reach players found
    // further down the league.
    if (board == Board::League && !rows.empty()) topLeaderBordLeague = rows;
    if (board == Board::Daily || board == Board::CritDmg || board == Board::Kill) SetCrownsByLeague();
}

NodeLeaderBord* LeaderBordController::RowAt(size_t index) {
    // Rows are made on demand and kept: index 2 on an empty list makes three. A missing template
    // or component ends the filling at that row.
    while (leaderBordCollection.size() <= index) {
        if (!ref_LeaderBord.valid()) return nullptr;
        engine::GameObject* made =
            ref_LeaderBord.Instantiate(parentLeaderBord ? &parentLeaderBord->transform() : &transform());
        NodeLeaderBord* row = made ? made->GetComponent<NodeLeaderBord>() : nullptr;
        if (!row) return nullptr;
        leaderBordCollection.emplace_back(row);
    }
    return leaderBordCollection[index].get();
}

void LeaderBordController::HideRows() {
    for (const auto& row : leaderBordCollection)
        if (NodeLeaderBord* r = row.get()) r->IsShow(false);
}

void LeaderBordController::SetCrownsByLeague() {
    if (!topLeaderBordLeague) return;
    for (const auto& ref : leaderBordCollection) {
        NodeLeaderBord* row = ref.get();
        if (!row || !row->orvexLeaderBoardRank) continue;
        const int32_t leagueRank = GetRankLeague(*row->orvexLeaderBoardRank);
        if (leagueRank != -1) {
            row->SetTaj(leagueRank);
        } else if (row->Taj) {
            row->Taj->gameObject()->SetActive(false);  // not in the league's list: no crown
            row->tmpAchievement = Achievement::None;
        }
    }
}

int32_t LeaderBordController::GetRankLeague(const Rank& row) const {
    if (!topLeaderBordLeague) return -1;
    // The result is the rank written in the first matching entry, not its position in the list.
    for (const Rank& entry : *topLeaderBordLeague)
        if (entry.userid == row.userid) return entry.rank;
    return -1;
}

}  // namespace game
