#include "social/TopYesterday.h"

#include <string>

#include "backend/OrvexBackEnd.h"
#include "data/EnumText.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "shell/MsgCTRL.h"
#include "shell/UiCtrl.h"

namespace game {
namespace {

void Loading(bool show) {
    if (UiCtrl::ins) UiCtrl::ins->Loading(show);
}

engine::Routine After(float seconds, std::function<void()> action) {
    co_await engine::WaitForSecondsRealtime(seconds);
    action();
}

}  // namespace

void TopYesterday::PageTop(LeaderBord leaderBord, bool isShow) {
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
            if (isShow) {
                Loading(false);
                page->Init();
            }
            return;
        }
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

}  // namespace game
