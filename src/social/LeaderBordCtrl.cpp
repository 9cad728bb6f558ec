/*
 * Drives a tabbed leaderboard page that fills one shared set of rows from three server boards or,
 * while the preferences say so, from a local board of bots merged with the player. Opening the
 * page or changing a tab records the shown tab first, then hides the rows and sends that tab's
 * requests. Each answer passes a freshness check before it touches the page, so replies may come
 * late or in either order. Today and weekly also run a countdown that reloads its tab when it
 * ends. The local board is laid out with the cups last shown, and a slide then carries the
 * player's row to the place of the current cups. The preferences hold its state, so it carries
 * over from one opening to the next.
 */
#include "social/LeaderBordCtrl.h"

#include <algorithm>
#include <ctime>

#include "backend/ABTestHndlr.h"
#include "backend/OrvexLeaderBoard.h"
#include "backend/profile.h"
#include "data/ExtensionMethodsText.h"
#include "data/TypeSecend.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Show.h"
#include "engine/Transform.h"
#include "engine/TweenTransform.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "shell/Authorization.h"
#include "shell/ColorCtrl.h"
#include "shell/TopMenu.h"
#include "shell/UiCtrl.h"
#include "shell/UnixTimeCtrl.h"
#include "social/LeaderBordController.h"
#include "social/NodeLeaderBord.h"

namespace game {
namespace {

using engine::PlayerPrefs;

using engine::Show;

// Without a clock object the time is 0, so the day and week ends are then worked out from the
// first unix day.
int64_t Now() { return UnixTimeCtrl::ins ? UnixTimeCtrl::ins->Now_unix : 0; }

// Floor division: plain integer division rounds towards zero and would put the last second before
// 1970 in day 0. For -1 the code gives (-1 - 86399) / 86400 = -1, the day before.
int64_t UtcDay(int64_t unix) { return unix >= 0 ? unix / 86400 : (unix - 86399) / 86400; }

std::tm UtcDate(int64_t unix) {
    const std::time_t t = static_cast<std::time_t>(unix);
    std::tm date{};
    // gmtime_r fills the caller's struct, where gmtime would return a shared static buffer.
    gmtime_r(&t, &date);
    return date;
}

// The format must contain "{0}": without it find gives npos and replace throws. For 51 the result
// ends in "<size=100%>51".
std::string Cups(int cup) {
    std::string text = LeaderBordCtrl::ScoreFormat;
    text.replace(text.find("{0}"), 3, std::to_string(cup));
    return text;
}

// Falls back to opaque white while no ColorCtrl exists.
engine::Color Theme(const char* key) {
    return ColorCtrl::Instance ? ColorCtrl::Instance->GetColor(key).ToColor() : engine::Color(1, 1, 1, 1);
}

// Skips a missing image, and leaves one that already has the colour untouched.
void Paint(const engine::Ref<engine::ui::Image>& image, engine::Color color) {
    if (image && image->color() != color) image->SetColor(color);
}

}  // namespace

// Keep the scores in descending order: GetPosInLBFack merges the player into the list in a single
// pass and compares only the next bot. PlaceFor and Slide just count higher scores and do not
// depend on the order.
std::vector<LeaderBordCtrl::Rank> LeaderBordCtrl::DefaultBots() {
    return {Rank(110, "Velna"), Rank(103, "ROV-dql"),     Rank(91, "tzo bek"),  Rank(86, "زومیرا"), Rank(70, "QuillorZen"),
            Rank(51, "سردار ویلکو"), Rank(38, "گوبلا"), Rank(20, "Ves$o KRM"), Rank(16, "LuMo")};
}

// ---- Preferences of the local board -------------------------------------------------------------------

bool LeaderBordCtrl::IsFake() { return PlayerPrefs::GetString(KEY_LBFAKE, "false") == "true"; }
// A stored start time of 0 counts the same as no start time.
bool LeaderBordCtrl::IsCheckLBFake() { return PlayerPrefs::GetInt(KEY_LBFAKE_TameStart, 0) != 0; }
bool LeaderBordCtrl::IsTakePrizeLBFake() { return PlayerPrefs::GetString(KEY_LBFAKE_TakePrize, "false") == "true"; }
// Turns false as soon as SavePrizeFackeLB has stored a score, and can turn true again only after
// that key is deleted.
bool LeaderBordCtrl::CanAddScore() { return IsFake() && !PlayerPrefs::HasKey(KEY_LBFAKE_Score); }

// The first stored score wins, and later calls return at once. From then on CurrentCup answers
// with it instead of the menu's cups, so the player's place stays fixed until RemoveLBFake deletes
// the key.
void LeaderBordCtrl::SavePrizeFackeLB(bool isTake, int score) {
    if (PlayerPrefs::HasKey(KEY_LBFAKE_Score)) return;
    if (!isTake) PlayerPrefs::SetInt(KEY_LBFAKE_Score, score);
    PlayerPrefs::Save();
}

void LeaderBordCtrl::RemoveLBFake() {
    if (!IsFake()) return;
    // KEY_LBFAKE is among the deleted keys, so IsFake turns false here. PageDaily relies on that
    // to move on to the server board.
    for (const char* key : {KEY_LBFAKE, KEY_LBFAKE_TakePrize, KEY_LBFAKE_TameStart, KEY_LBFAKE_Score})
        if (PlayerPrefs::HasKey(key)) PlayerPrefs::DeleteKey(key);
    PlayerPrefs::Save();
}

bool LeaderBordCtrl::IsEndLBFake() const {
    if (!IsFake()) return false;
    // The sum is made in 64 bits so that a large start time cannot overflow. With the default of 2
    // hours the board ends 7200 seconds after its start. A missing start counts as 0, which any
    // present-day clock has long passed.
    const int64_t end = int64_t{PlayerPrefs::GetInt(KEY_LBFAKE_TameStart, 0)} + int64_t{expirationDate} * 3600;
    return Now() >= end;
}

// Reads the player's place from the rows as they stand, so GetPosInLBFack must have laid them out
// first. Only the first three rows are searched, and without a match there the board is removed.
void LeaderBordCtrl::TakePrizeLBFake() {
    if (!IsEndLBFake()) return;
    const std::string me = UserId();
    for (int i = 0; i < 3; ++i) {
        const NodeLeaderBord* row = RowAt(i);
        if (row && row->orvexLeaderBoardRank && row->orvexLeaderBoardRank->userid == me) {
            GetPrize(*row->orvexLeaderBoardRank);
            return;
        }
    }
    RemoveLBFake();
}

// ---- Clock ends ---------------------------------------------------------------------------------------------

int64_t LeaderBordCtrl::DayEndUnix(int64_t nowUnix) { return LeaderBordController::DailyEndUnix(nowUnix); }

int64_t LeaderBordCtrl::WeekEndUnix(int64_t nowUnix) {
    const int64_t day = UtcDay(nowUnix);
    // The added 7 keeps the result in 0 .. 6 for days before 1970 too, where % gives a negative
    // remainder.
    const int64_t weekday = ((day + 4) % 7 + 7) % 7;  // 0 Sunday; the first unix day was a Thursday
    // Day 0, a Thursday, has weekday 4, so 2 days are added and the end is 2 * 86400 = 172800, the
    // start of Saturday. On day 2, itself a Saturday, 7 days are added, so the end always lies
    // after the present moment.
    const int64_t days = weekday == 6 ? 7 : 6 - weekday;
    return (day + days) * 86400;
}

// ---- Opening and tabs ----------------------------------------------------------------------------------------

void LeaderBordCtrl::SendDesignEvent(const char* name) const {
    // Events go out under a joined name such as "LeaderBord:Daily"; without an ABTestHndlr nothing
    // is sent.
    if (ABTestHndlr::ins) ABTestHndlr::ins->SendAllTest_DesignEvent(std::string(ABTEST_START) + name);
}

void LeaderBordCtrl::Init() {
    SendDesignEvent(ABTEST_INIT);
    IsAnimPopUp = false;  // the page plays its own pop-in below
    Page::Init();
    ApplyTheme();
    if (transformBackground) {
        engine::Transform& back = transformBackground->transform();
        // Tweens already on the background are paused before its scale is set, so that a pop-in
        // left from an earlier opening does not work against the new one.
        engine::Tweens::Pause(engine::TweenTarget(back));
        back.SetLocalScale({0.8f, 0.8f, 0.8f});
        engine::DOScale(back, 1.0f, 0.25f);
    }
    HideRows();
    ChangeButton(1);
    // Active before the today tab loads: the board's slide runs only on an active page.
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    // Must be set before PageDaily: answers are accepted only while shown_ matches the tab they
    // were requested for.
    shown_ = Tab::Today;
    PageDaily();
}

// Each case sets shown_ before it loads, as the answers are checked against it. Any other number
// changes neither the tab, the buttons nor the rows.
void LeaderBordCtrl::ChangeTab(int num) {
    ChangeButton(num);
    switch (num) {
        case 1: shown_ = Tab::Today; PageDaily(); break;
        case 2: shown_ = Tab::Total; PageTotal(); break;
        case 3: shown_ = Tab::Weekly; PageWeekly(); break;
        default: break;
    }
}

void LeaderBordCtrl::ApplyTheme() {
    // The colours are read from the theme once and kept; later calls only look up missing images
    // and repaint.
    if (!themed_) {
        colorSelect = Theme(COLOR_SELECT);
        colorUnselect = Theme(COLOR_DESELECT);
        colorBackground = Theme(COLOR_BACKGROUND);
        colorOnBackground = Theme(COLOR_ONBACKGROUND);
        themed_ = true;
    }
    if (!imgBackground)
        if (engine::Transform* t = transform().Find("Background")) imgBackground = t->gameObject()->GetComponent<engine::ui::Image>();
    if (!onBackground)
        if (engine::Transform* t = transform().Find("Background/OnBackground"))
            onBackground = t->gameObject()->GetComponent<engine::ui::Image>();
    Paint(imgBackground, colorBackground);
    Paint(onBackground, colorOnBackground);
}

// The numbers match the order of the array below: 1 today, 2 total, 3 weekly. An unknown number
// still applies the theme but leaves the buttons as they were.
void LeaderBordCtrl::ChangeButton(int num) {
    ApplyTheme();
    if (num < 1 || num > 3) return;
    const std::array<engine::Ref<engine::ui::Image>*, 3> buttons{&ButtonToday, &ButtonTotal, &ButtonWeekiy};
    for (int i = 0; i < 3; ++i) {
        engine::ui::Image* button = buttons[static_cast<size_t>(i)]->get();
        if (!button) continue;
        const bool on = i + 1 == num;
        // The size is set only when it differs, so pressing the current tab again does not touch
        // its rect.
        if (auto* rect = engine::ui::RectTransform::Of(button->gameObject()); rect && rect->sizeDelta() != (on ? select : unselect))
            rect->SetSizeDelta(on ? select : unselect);
        Paint(*buttons[static_cast<size_t>(i)], on ? colorSelect : colorUnselect);
    }
    Show(BtnYesterday, num == 1);
    Show(BtnWeekli, num == 3);
}

// ---- Server boards ------------------------------------------------------------------------------------------

std::string LeaderBordCtrl::UserId() const { return Authorization::Instance ? Authorization::Instance->user.userId : ""; }
std::string LeaderBordCtrl::UserName() const { return Authorization::Instance ? Authorization::Instance->user.nam : ""; }

// Gives null for an index outside the list as well as for an empty slot, so callers can walk past
// the rows the scene has. SetDefult runs on each fetch, before the caller fills the row.
NodeLeaderBord* LeaderBordCtrl::RowAt(int index) const {
    if (index < 0 || index >= static_cast<int>(lsLeaderBord.size())) return nullptr;
    NodeLeaderBord* row = lsLeaderBord[static_cast<size_t>(index)].get();
    if (row) row->SetDefult(LeaderBoardNodePrefix::Arena);
    return row;
}

void LeaderBordCtrl::HideRows() {
    for (const auto& row : lsLeaderBord)
        if (NodeLeaderBord* r = row.get()) r->IsShow(false);
}

// Dropping the rank record keeps the player's entry from an earlier load off the emptied row. With
// numeric the second Init replaces the dashes with rank 0, score 0 and the user's name.
void LeaderBordCtrl::ShowOwnEmpty(bool numeric) {
    NodeLeaderBord* own = myLeaderBord.get();
    if (!own) return;
    own->SetDefult(LeaderBoardNodePrefix::Arena);
    own->orvexLeaderBoardRank.reset();
    own->Init("-", "-", OwnName);
    if (numeric) own->Init(0, 0, UserName());
}

void LeaderBordCtrl::ShowOwn(const Rank& row) {
    NodeLeaderBord* own = myLeaderBord.get();
    if (!own) return;
    own->SetDefult(LeaderBoardNodePrefix::Arena);
    own->Init(row);
    // Comes after Init so that the player's own row reads OwnName whatever name the record
    // carries.
    if (own->txtName) own->txtName->SetText(OwnName);
}

void LeaderBordCtrl::StopTimers() {
    if (dailyTimer_) StopCoroutine(dailyTimer_);
    if (weeklyTimer_) StopCoroutine(weeklyTimer_);
    // The handles are cleared as well, so the next tab load finds no running countdown and starts
    // a new one.
    dailyTimer_ = weeklyTimer_ = {};
}

// The tab alone is not enough to tell answers apart. Going today, weekly, today gives serials 1, 2
// and 3: a late answer to load 1 finds the today tab shown again, but 1 is not 3, so it is
// dropped. The Ref covers a page that is destroyed before the answer comes.
std::function<LeaderBordCtrl*()> LeaderBordCtrl::StartLoad(Tab tab) {
    const uint64_t serial = ++loadSerial_;
    return [self = engine::Ref<LeaderBordCtrl>(this), tab, serial]() -> LeaderBordCtrl* {
        LeaderBordCtrl* page = self.get();
        return page && page->shown_ == tab && page->loadSerial_ == serial ? page : nullptr;
    };
}

// Rows past the end of a short answer stay hidden, as the tab load hid them all; entries beyond
// the scene's rows are skipped because RowAt gives null.
void LeaderBordCtrl::ShowTopRows(const Response& r) {
    if (r.Response.status == 200)
        for (size_t i = 0; i < r.AllRank.size(); ++i)
            if (NodeLeaderBord* row = RowAt(static_cast<int>(i))) row->Init(r.AllRank[i]);
    Show(None, false);
}

// Has two paths. While the local board is on, no server request is made; otherwise the player's
// rank and the top rows are requested separately and each answer fills its own part of the page.
void LeaderBordCtrl::PageDaily() {
    Show(None, false);
    Show(objTimer, true);
    if (IsFake()) {
        // The local board stands for the today tab: laid out with the cups last shown, then slid
        // to the place of the current ones.
        HideRows();
        GetPosInLBFack();
        // The layout above used the last shown score, so a difference means the player's row still
        // has to move. The end of the board is then handled by EndSlide, once the move is done.
        if (CurrentCup() != PlayerPrefs::GetInt(KEY_LBFAKE_EndTimeShowScore, 0)) {
            ChangePosLBFake();
        } else if (IsEndLBFake()) {
            TakePrizeLBFake();
            // TakePrizeLBFake may have removed the board; the second call then takes the server
            // path, so this recursion goes one level deep.
            if (!IsFake()) PageDaily();
        }
        return;
    }
    isYoday = true;
    HideRows();  // no rows of another tab stay under today's
    SendDesignEvent(ABTEST_DAILY);
    const std::function<LeaderBordCtrl*()> fresh = StartLoad(Tab::Today);
    OrvexBackEnd::OrvexLeaderBoard board(BoardToday);
    board.GetPlayerRankInBackground([fresh](const Response& r) {
        LeaderBordCtrl* page = fresh();
        if (!page) return;
        // The rows were hidden when the tab loaded; top rows that came first stay.
        if (r.Response.status != 200 || r.AllRank.empty())
            page->ShowOwnEmpty(true);
        else
            page->ShowOwn(r.AllRank.front());
        Show(page->None, false);
    });
    board.GetTopPlayersInBackground([fresh](const Response& r) {
        if (LeaderBordCtrl* page = fresh()) page->ShowTopRows(r);
    });
    // Both countdowns write to the same label, so the weekly one stops before the daily one runs.
    // A daily countdown already running is kept, since its end has not changed.
    if (weeklyTimer_) StopCoroutine(weeklyTimer_);
    weeklyTimer_ = {};
    if (!IsRunning(dailyTimer_)) dailyTimer_ = StartCoroutine(Countdown(DayEndUnix(Now()), Tab::Today));
}

// A player within the first 50 gets one list of 50 rows. A player further down gets the first 20
// rows and then up to 25 rows from around their own place. Both later answers choose between these
// layouts by myRank, which the first one sets.
void LeaderBordCtrl::PageTotal() {
    isTotal = true;
    Show(objTimer, false);
    HideRows();
    SendDesignEvent(ABTEST_TOTAL);
    const std::function<LeaderBordCtrl*()> fresh = StartLoad(Tab::Total);
    OrvexBackEnd::OrvexLeaderBoard board(BoardTotal);
    board.GetPlayerRankInBackground([fresh](const Response& r) {
        LeaderBordCtrl* page = fresh();
        if (!page) return;
        if (r.Response.status != 200 || r.AllRank.empty()) {
            page->ShowOwnEmpty(false);
            return;
        }
        page->ShowOwn(r.AllRank.front());
        page->myRank = r.AllRank.front().rank;
    });
    board.GetTopPlayersInBackground([fresh](const Response& r) {
        LeaderBordCtrl* page = fresh();
        if (!page || r.Response.status != 200) return;
        // At rank 320 the top answer fills rows 0 to 19 and leaves the rest for the players
        // around; at rank 50 it fills rows 0 to 49.
        const bool far = page->myRank > kTopRows;
        const int count = far ? ADD_TO_TOTAL_RANK : kTopRows;
        for (int i = 0; i < count; ++i) {
            NodeLeaderBord* row = page->RowAt(i);
            if (!row) break;
            if (i < static_cast<int>(r.AllRank.size()))
                row->Init(r.AllRank[static_cast<size_t>(i)]);
            else
                row->Init(std::to_string(i + 1), "-", EmptyName, false);
        }
        Show(page->None, far);
    });
    board.GetPlayersAroundMeInBackground([fresh](const Response& r) {
        LeaderBordCtrl* page = fresh();
        // The same limit as in the top rows' answer: in the single-list layout, rows from index 20
        // on belong to the top players and must not be overwritten.
        if (!page || page->myRank <= kTopRows) return;
        const int count = std::min(static_cast<int>(r.AllRank.size()), kAroundRows);
        for (int i = 0; i < count; ++i)
            if (NodeLeaderBord* row = page->RowAt(ADD_TO_TOTAL_RANK + i)) row->Init(r.AllRank[static_cast<size_t>(i)]);
    });
}

void LeaderBordCtrl::PageWeekly() {
    Show(None, false);
    Show(objTimer, true);
    isWeekly = true;
    HideRows();
    SendDesignEvent(ABTEST_WEEKLY);
    const std::function<LeaderBordCtrl*()> fresh = StartLoad(Tab::Weekly);
    OrvexBackEnd::OrvexLeaderBoard board(BoardWeekly);
    board.GetPlayerRankInBackground([fresh](const Response& r) {
        LeaderBordCtrl* page = fresh();
        if (!page) return;
        if (r.Response.status != 200 || r.AllRank.empty()) {
            page->ShowOwnEmpty(false);
            return;
        }
        const Rank& row = r.AllRank.front();
        if (NodeLeaderBord* own = page->myLeaderBord.get()) {
            own->SetDefult(LeaderBoardNodePrefix::Arena);
            // Set by hand because the Init below receives only the rank, the score and the name,
            // not the record.
            own->orvexLeaderBoardRank = row;
            own->Init(row.rank, row.score, OwnName);
        }
        page->myRank = row.rank;
    });
    board.GetTopPlayersInBackground([fresh](const Response& r) {
        if (LeaderBordCtrl* page = fresh()) page->ShowTopRows(r);
    });
    // The mirror of PageDaily: the shared label belongs to the weekly countdown from here on.
    if (dailyTimer_) StopCoroutine(dailyTimer_);
    dailyTimer_ = {};
    if (!IsRunning(weeklyTimer_)) weeklyTimer_ = StartCoroutine(Countdown(WeekEndUnix(Now()), Tab::Weekly));
}

void LeaderBordCtrl::SetTextClockTimer(const std::string& text) {
    if (txtTimerClock) txtTimerClock->SetText(text);
}

// Works out the time left afresh on each pass instead of counting down, so late wake-ups do not
// add up. Exactly 86400 seconds left falls to the second branch and exactly 3600 to the last one,
// which updates every second.
engine::Routine LeaderBordCtrl::Countdown(int64_t end, Tab tab) {
    for (;;) {
        const int64_t left = end - Now();
        if (left > 86400) {
            // The clamp keeps the value within 32 bits before the cast.
            SetTextClockTimer(ExtensionMethods::ShortTimeClock(static_cast<int32_t>(std::min<int64_t>(left + 1, INT32_MAX))));
            co_await engine::WaitForSecondsRealtime(
                static_cast<float>(ExtensionMethods::GetSecond(UtcDate(Now()), TypeSecend::Hour)));
        } else if (left > 3600) {
            SetTextClockTimer(ExtensionMethods::ShortTimeClock(static_cast<int32_t>(left + 1)));
            co_await engine::WaitForSecondsRealtime(
                static_cast<float>(ExtensionMethods::GetSecond(UtcDate(Now()), TypeSecend::Minute)));
        } else if (left <= 0) {
            // Over: the tab loads again, with a countdown to its next end.
            if (tab == Tab::Today) {
                // This coroutine is still running here, so its handle has to be cleared first;
                // otherwise PageDaily would see a running timer and start no countdown to the next
                // end. If another tab is shown, the countdown simply ends.
                dailyTimer_ = {};
                if (shown_ == Tab::Today) PageDaily();
            } else {
                weeklyTimer_ = {};
                if (shown_ == Tab::Weekly) PageWeekly();
            }
            co_return;
        } else {
            SetTextClockTimer(ExtensionMethods::ShortTimeClock(static_cast<int32_t>(left)));
            co_await engine::WaitForSecondsRealtime(1);
        }
    }
}

// ---- The local board ----------------------------------------------------------------------------------------

int LeaderBordCtrl::PlaceFor(int score) {
    // Only strictly higher scores count, so the player wins ties. With 60 cups the bots at 110,
    // 103, 91, 86 and 70 are above and the place is 5, shown as rank 6; with 51 it is still 5,
    // ahead of the bot that has 51.
    int place = 0;
    for (const Rank& bot : DefaultBots())
        if (bot.score > score) ++place;
    return place;
}

// Merges the player into the descending bot list, one place at a time. The player takes the first
// place whose next bot has no more than their score, or the last place when no bot is left. With a
// score of 51 that is place 5, the answer is 6, and the bots from 51 down each stand one row
// lower.
int LeaderBordCtrl::GetPosInLBFack() {
    if (!IsFake()) return 0;
    const int score = PlayerPrefs::GetInt(KEY_LBFAKE_EndTimeShowScore, 0);
    // One more place than bots: the player uses exactly one, so the bot index never runs past the
    // list.
    const int places = static_cast<int>(fakeAccountCollection.size()) + 1;
    size_t bot = 0;
    int placed = -1;
    for (int place = 0; place < places; ++place) {
        NodeLeaderBord* row = RowAt(place);
        if (placed < 0 && (bot >= fakeAccountCollection.size() || fakeAccountCollection[bot].score <= score)) {
            placed = place;
            const Rank me(UserId(), score, UserName(), place + 1);
            if (row) row->Init(me);
            ShowOwn(me);
            continue;
        }
        // The bot is taken before the row is checked, so a missing row hides that bot without
        // shifting those after it.
        const Rank& next = fakeAccountCollection[bot++];
        if (!row) continue;
        // It also removes a record left by a server board, so that the searches by user id cannot
        // take a bot's row for the player's.
        row->orvexLeaderBoardRank.reset();  // a bot has no profile to open
        row->Init(place + 1, next.score, next.nam, true);
    }
    return placed + 1;
}

// A stored score comes first, then the cups of the page's own bar, then those of the menu's bar,
// and 0 when there is none.
int LeaderBordCtrl::CurrentCup() const {
    if (PlayerPrefs::HasKey(KEY_LBFAKE_Score)) return PlayerPrefs::GetInt(KEY_LBFAKE_Score, 0);
    const TopMenu* bar = topMenu ? topMenu.get() : (UiCtrl::ins ? UiCtrl::ins->topMenu.get() : nullptr);
    return bar ? bar->cup : 0;
}

// The two are switched together: during a slide neither dragging nor the column's layout may move
// the rows that the tweens are moving.
void LeaderBordCtrl::EnableScroll(bool on) {
    if (scrollRect) scrollRect->setEnabled(on);
    if (verticalLayoutGroup) verticalLayoutGroup->setEnabled(on);
}

void LeaderBordCtrl::ChangePosLBFake() {
    if (IsRunAnim || !gameObject()->activeInHierarchy()) return;
    // Set before the coroutine starts so that a second call cannot start another slide; Slide
    // clears it when there is nothing to move, and EndSlide does so after a move.
    IsRunAnim = true;
    StartCoroutine(Slide());
}

engine::Routine LeaderBordCtrl::Slide() {
    const std::string me = UserId();
    int current = -1;
    for (int i = 0; i < static_cast<int>(lsLeaderBord.size()) && current < 0; ++i) {
        const NodeLeaderBord* row = lsLeaderBord[static_cast<size_t>(i)].get();
        // Hidden rows keep their old records, so a row must also be active to count as the
        // player's present place.
        if (row && row->orvexLeaderBoardRank && row->orvexLeaderBoardRank->userid == me &&
            row->gameObject()->activeSelf())
            current = i;
    }
    const int cup = CurrentCup();
    if (!PlayerPrefs::HasKey(KEY_LBFAKE_EndTimeShowScore) || PlayerPrefs::GetInt(KEY_LBFAKE_EndTimeShowScore, 0) != cup) {
        // Stored before the movement, so that the layout in EndSlide uses the new cups and the
        // next PageDaily sees no difference.
        PlayerPrefs::SetInt(KEY_LBFAKE_EndTimeShowScore, cup);
        PlayerPrefs::Save();
    }
    // The same count as PlaceFor, but over this page's own bot list.
    int target = 0;
    for (const Rank& bot : fakeAccountCollection)
        if (bot.score > cup) ++target;
    NodeLeaderBord* mine = current >= 0 ? lsLeaderBord[static_cast<size_t>(current)].get() : nullptr;
    if (!mine || target == current) {
        // Nothing to slide (or the board is not laid out): the board as it stands, with the cups.
        if (!mine) GetPosInLBFack();
        // The cups can change without a change of place: going from 52 to 60 keeps place 5, so
        // only the score text is renewed.
        for (const auto& ref : lsLeaderBord)
            if (NodeLeaderBord* row = ref.get(); row && row->orvexLeaderBoardRank && row->orvexLeaderBoardRank->userid == me)
                if (row->txtScore) row->txtScore->SetText(Cups(cup));
        EnableScroll(true);
        IsRunAnim = false;
        co_return;
    }
    if (current + 1 <= 4 && contentPanel) {
        const engine::Vector3 at = contentPanel->transform().localPosition();
        contentPanel->transform().SetLocalPosition({at.x, 149, 0});
    }
    // The rows stand where the column put them before it lets go of them.
    if (contentPanel) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(contentPanel.get());
    EnableScroll(false);
    co_await engine::WaitForEndOfFrame();

    // From row 8 to row 5, n is 3 and, at 0.15 s a step, the whole slide takes 0.45 s. Rows 7, 6
    // and 5 each move down 114 after delays of 0, 0.15 and 0.3 s, while the player's row moves up
    // 342.
    const int n = std::abs(target - current);
    const bool up = target < current;
    const float whole = SpeedAnim * static_cast<float>(n);
    if (mine->txtScore)
        engine::Tweens::TextMember(mine->txtScore.get(), &engine::ui::Label::text, &engine::ui::Label::SetText, Cups(cup),
                                   whole, true, engine::ScrambleMode::Numerals)
            .SetEase(engine::Ease::Linear);
    if (mine->txtRank)
        engine::Tweens::TextMember(mine->txtRank.get(), &engine::ui::Label::text, &engine::ui::Label::SetText,
                                   std::to_string(target + 1), whole, true, engine::ScrambleMode::Numerals)
            .SetEase(engine::Ease::Linear);
    // The rows the player passes each take one step towards the player's old place, nearest first.
    for (int k = 0; k < n; ++k) {
        NodeLeaderBord* row = RowAt(up ? current - 1 - k : current + 1 + k);
        if (!row) continue;
        engine::Transform& t = row->transform();
        engine::DOLocalMoveY(t, t.localPosition().y + (up ? -kRowStep : kRowStep), SpeedAnim)
            .SetDelay(SpeedAnim * static_cast<float>(k))
            .SetEase(engine::Ease::Linear);
    }
    engine::Transform& own = mine->transform();
    const float distance = kRowStep * static_cast<float>(n);
    // The extra 0.01 s makes the player's row finish after the last passed row, so EndSlide does
    // not rebuild the board while a step is still running. The Ref guards against a page destroyed
    // during the slide.
    engine::DOLocalMoveY(own, own.localPosition().y + (up ? distance : -distance), whole + 0.01f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self = engine::Ref<LeaderBordCtrl>(this)] {
            if (LeaderBordCtrl* page = self.get()) page->EndSlide();
        });
}

// The tweens moved the rows out of list order, so the board is laid out again by index with the
// stored cups. IsRunAnim has to be cleared first, or ChangePosLBFake would return at once.
void LeaderBordCtrl::EndSlide() {
    IsRunAnim = false;
    HideRows();
    StopTimers();
    Show(objTimer, false);
    GetPosInLBFack();
    // Catches cups that changed during the slide; if they did not, Slide finds the player already
    // in place and only renews the score text.
    ChangePosLBFake();
    if (IsEndLBFake()) TakePrizeLBFake();
    EnableScroll(true);
}

}  // namespace game
