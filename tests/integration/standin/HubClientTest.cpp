// The screen hub and the top bar against the stand-in over real HTTP: the daily cups of the top
// bar come from the player's own row of "/leaderboard", a return to the menu asks the past
// ranking of both boards, and with the server gone the ranking's retries end.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "backend/OrvexUser.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/ui/Label.h"
#include "shell/TopMenu.h"
#include "shell/UiCtrl.h"
#include "social/TopYesterday.h"
#include "engine/GameObject.h"

namespace standin_test {
namespace {

// Forwards every request to the counted client and keeps its address and body.
class RecordingHttp : public engine::IHttpClient {
public:
    explicit RecordingHttp(std::shared_ptr<engine::IHttpClient> inner) : inner_(std::move(inner)) {}
    void Send(engine::HttpRequest request, engine::HttpCallback done) override {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            sent_.push_back(request.url + " " + request.body);
        }
        inner_->Send(std::move(request), std::move(done));
    }
    // The bodies sent to addresses ending in `function`.
    std::vector<std::string> To(const std::string& function) const {
        std::lock_guard<std::mutex> lock(mutex_);
        std::vector<std::string> out;
        for (const std::string& s : sent_) {
            const size_t space = s.find(' ');
            const std::string url = s.substr(0, space);
            if (url.size() >= function.size() && url.compare(url.size() - function.size(), function.size(), function) == 0)
                out.push_back(s.substr(space + 1));
        }
        return out;
    }

private:
    std::shared_ptr<engine::IHttpClient> inner_;
    mutable std::mutex mutex_;
    std::vector<std::string> sent_;
};

class HubClientTest : public ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        recorder = std::make_shared<RecordingHttp>(counter);
        engine::Http::SetDefault(recorder);
        ASSERT_NO_FATAL_FAILURE(SignInAsGuest());
    }
    // Steps `frames` frames, waiting for the answers of requests in flight.
    void Frames(int frames) {
        for (int i = 0; i < frames; ++i) {
            size_t seen = counter->Completed();
            bool pending = counter->Pending() > 0;
            scene->Step(1.0f / 60.0f);
            if (pending) counter->WaitBeyond(seen, std::chrono::milliseconds(200));
        }
    }

    std::shared_ptr<RecordingHttp> recorder;
};

TEST_F(HubClientTest, TheTopBarShowsTheDailyCupsOfThePlayersOwnRow) {
    for (int win = 0; win < 2; ++win) {
        engine::Json won = engine::Json::MakeObject();
        won.Set("questIdList", engine::Json::MakeArray());
        won.Set("heart", 3);
        won.Set("killCount", 40);
        ASSERT_EQ(Run("endMatchV3", won).status, 200);
    }
    top->Init();
    Settle();
    EXPECT_EQ(top->dailyCup, 60);
    EXPECT_EQ(top->txtCup->text(), "60");
    ASSERT_EQ(recorder->To("/leaderboard").size(), 1u);
    EXPECT_NE(recorder->To("/leaderboard")[0].find("KZD_AmatureDay"), std::string::npos);
}

TEST_F(HubClientTest, AReturnToTheMenuAsksThePastRankingOfBothBoards) {
    game::UiCtrl::ins->GoMenu(true);
    Settle();
    std::vector<std::string> asked = recorder->To("topPastLeaderboard");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_NE(asked[0].find("\"leaderboardName\":\"KZD_AmatureDay\""), std::string::npos) << asked[0];
    EXPECT_NE(asked[1].find("\"leaderboardName\":\"KZD_LegendTotal\""), std::string::npos) << asked[1];
    EXPECT_FALSE(log->Contains("could not be read"));
}

TEST_F(HubClientTest, WithTheServerStoppedTheRankingIsRetriedAFewTimesThenTheCheckStops) {
    StopServer();
    game::UiCtrl::ins->CheckPopUp();
    Frames(60 * 8);  // well past every pause
    const size_t attempts = recorder->To("topPastLeaderboard").size();
    EXPECT_EQ(attempts, 2u * game::TopYesterday::kAttempts);
    EXPECT_TRUE(log->Contains("the check stops until the next return to the menu")) << log->Text();
    Frames(60 * 8);
    EXPECT_EQ(recorder->To("topPastLeaderboard").size(), attempts) << "no more retries";
    EXPECT_FALSE(game::UiCtrl::ins->loading->activeSelf());
}

}  // namespace
}  // namespace standin_test
