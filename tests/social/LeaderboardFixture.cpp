/*
 * Builds the menu scene on top of the profile fixture and scripts the HTTP backend so that
 * leaderboard requests are answered from the `boards` map. SetUp signs in the player "me",
 * installs the answering handler and only then creates the canvas and templates, after which
 * `page` and `profilePage` are read from the UI hub. The handler reads `boards` at the moment of
 * each request, so a test may fill a board after SetUp, as long as it does so before the page asks
 * for it.
 */
#include "social/LeaderboardFixture.h"

#include "backend/OrvexBackEnd.h"
#include "backend/OrvexUser.h"
#include "backend/profile.h"
#include "data/DSOUi.h"
#include "data/DataController.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "shell/UiCtrl.h"
#include "social/LeaderBordController.h"
#include "social/LeaderboardTemplates.h"
#include "social/NodeLeaderBord.h"

namespace leaderboard_test {

void LeaderboardFixture::SetUp() {
    ProfileFixture::SetUp();
    BuildScene(profile_test::kSmallUnitTable);
    hub->CoreDataUi = game::DSOUi::LoadShipped();
    if (!backend->CurrentUser) backend->CurrentUser = std::make_shared<game::OrvexBackEnd::OrvexUser>();
    backend->CurrentUser->UserId = "me";
    user().userId = "me";
    user().nam = "Me";
    http->AnswerAll([this](const engine::HttpRequest& request) {
        const engine::Json body = engine::Json::Parse(request.body).value_or(engine::Json());
        const std::string type = body["type"].Text(), who = body["userid"].Text();
        // A board that was not set gets an empty entry here, so its answer is status 200 with an
        // empty "data" array, not an error.
        const auto& rows = boards[body["leaderBoard"].Text()];
        engine::Json data = engine::Json::MakeArray();
        for (size_t i = 0; i < rows.size(); ++i) {
            if (type == "one" && rows[i].userid != who) continue;
            engine::Json row = engine::Json::MakeObject();
            // The rank comes from the position in the whole board, not in the answer: a "one"
            // request for the second row returns a single row that still has rank 2.
            row.Set("rank", static_cast<int>(i + 1));
            row.Set("userid", rows[i].userid);
            row.Set("username", rows[i].userid);
            row.Set("nam", rows[i].nam);
            row.Set("score", rows[i].score);
            data.push_back(std::move(row));
        }
        engine::Json out = engine::Json::MakeObject();
        out.Set("data", std::move(data));
        return test::FakeHttp::Response(200, out.Dump());
    });
    engine::ui::Canvas* canvas = engine::ui::UiFactory::CreateCanvas("CanvasLeaderboard");
    game::LeaderboardTemplates::Install(*ui, &canvas->rectTransform()->transform());
    page = ui->LeaderBordController.get();
    profilePage = ui->Profile.get();
}

void LeaderboardFixture::SetBoard(const std::string& board, std::vector<Row> rows) { boards[board] = std::move(rows); }

std::vector<Row> LeaderboardFixture::Players(int count, int topScore) {
    std::vector<Row> rows;
    // Scores start one below `topScore`: with the default 5000, "p1" has 4999 and "p3" has 4997.
    for (int i = 1; i <= count; ++i) rows.push_back({"p" + std::to_string(i), "Player " + std::to_string(i), topScore - i});
    return rows;
}

std::vector<game::NodeLeaderBord*> LeaderboardFixture::ShownRows() const {
    std::vector<game::NodeLeaderBord*> shown;
    for (const auto& ref : page->leaderBordCollection)
        if (game::NodeLeaderBord* row = ref.get(); row && row->gameObject()->activeSelf()) shown.push_back(row);
    return shown;
}

}  // namespace leaderboard_test
