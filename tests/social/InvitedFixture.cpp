/*
 * Builds the scene the invitation tests run in and gives them short calls to drive it. SetUp
 * stores the config and share sheet first, then installs the screens and takes pointers to them. A
 * test next uses ReadPlayer to load a profile and Open to show the window against a chosen list of
 * friends. Both pump the scene, so the answers have arrived by the time they return. The remaining
 * helpers only read the screen and the recorded requests.
 */
#include "social/InvitedFixture.h"

#include "backend/RemoteConfig.h"
#include "backend/profile.h"
#include "engine/GameObject.h"
#include "engine/platform/DesktopShareSheet.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "progression/ArenaController.h"
#include "shell/MsgCTRL.h"
#include "shell/UiCtrl.h"
#include "shop/ChestCTRL.h"
#include "shop/OpenChest.h"
#include "social/IconInvitedController.h"
#include "social/InvaiteController.h"
#include "social/InvitedController.h"
#include "social/InvitedTemplates.h"
#include "support/ClaimScreens.h"

namespace invited_test {

// Each inner array of "awardedProgress" is one road, and "index" starts again at 0 in each. Cases
// such as "IsLogin" carry no "value", while "Arena", "Cup" and "WinCount" name their threshold
// there.
const char* kInvitedSystem = R"({
    "InvitationCollectionHasReward": {"needCount": 5, "if": [{"case": "Arena", "value": 2}],
                                      "prizes": [{"type": "card", "count": [4], "data": "Piestess"}]},
    "awardedProgress": [
        [{"index": 0, "case": "None", "prizes": [{"type": "gem", "count": [10]}]},
         {"index": 1, "case": "IsEndTutorial", "prizes": [{"type": "coin", "count": [100]}]},
         {"index": 2, "case": "Arena", "value": 3, "prizes": [{"type": "gem", "count": [20]}]}],
        [{"index": 0, "case": "IsLogin", "prizes": [{"type": "gem", "count": [5]}]}],
        [{"index": 0, "case": "WinCount", "value": 10, "prizes": [{"type": "coin", "count": [50]}]},
         {"index": 1, "case": "Cup", "value": 500, "prizes": [{"type": "Crystal", "count": [1]}]}]]})";

std::string CheckAnswer(const std::vector<Friend>& friends) {
    engine::Json list = engine::Json::MakeArray();
    for (const Friend& f : friends) {
        engine::Json e = engine::Json::MakeObject();
        e.Set("userId", f.id);
        // An empty name leaves the key out altogether, so a test can play an answer that has no
        // "nam".
        if (!f.nam.empty()) e.Set("nam", f.nam);
        e.Set("userLvl", 3);
        // The cups travel under the key "arena": a Friend with 500 cups is sent as "arena": 500.
        e.Set("arena", f.cups);
        e.Set("winCount", f.wins);
        e.Set("isLogin", f.login);
        e.Set("isEndTutorial", f.tutorial);
        list.push_back(std::move(e));
    }
    return list.Dump();
}

void InvitedFixture::SetUp() {
    // The base goes first, because the scene, hub and remote config used below are its members.
    ProfileFixture::SetUp();
    BuildScene(profile_test::kSmallUnitTable);
    engine::Json config = engine::Json::MakeObject();
    config.Set("InvitedSystem", profile_test::Parse(kInvitedSystem));
    remote->SetConfig(std::move(config));
    sheet = std::make_shared<engine::DesktopShareSheet>();
    // The fixture keeps its own reference, so a test can inspect the very sheet the platform was
    // given.
    engine::Platform::SetShareSheet(sheet);

    scene->CreateObject("ChestCTRL")->AddComponent<game::ChestCTRL>();
    summary = test::AddPrizeSummary(*scene, *ui);
    arena = scene->CreateObject("ArenaController")->AddComponent<game::ArenaController>();

    engine::ui::Canvas* canvas = engine::ui::UiFactory::CreateCanvas("CanvasInvited");
    game::InvitedTemplates::Install(*ui, &canvas->rectTransform()->transform());
    // Instance and the links to the icon and the code page are read only after Install, which sets
    // them up. The raw pointers own nothing.
    window = game::InvitedController::Instance;
    icon = window->IconInvitedController.get();
    codePage = ui->InvaiteController.get();
}

void InvitedFixture::ReadPlayer(int level, const std::string& invitationPrizes) {
    // The prizes are pasted in as raw text, so they must be valid JSON. A failed read leaves only
    // this helper, and the test itself goes on.
    ASSERT_TRUE(Read(R"({"level": )" + std::to_string(level) +
                     R"(, "coin": 100, "gem": 10, "myUnits": [{"unit": "archer"}], "invitationPrizes": )" +
                     invitationPrizes + "}"));
    arena->Init();
    Pump();  // the requests the profile sends as it loads are answered
}

void InvitedFixture::Open(const std::vector<Friend>& friends) {
    // The answer is registered before Init, so it is in place when the request goes out.
    http->Answer("InvitationCheck", 200, CheckAnswer(friends));
    window->Init(true);
    Pump();
}

bool InvitedFixture::Loading() const { return loading->activeSelf(); }

std::string InvitedFixture::MessageTitle() const {
    // An empty result means either a hidden panel or a message without a title label.
    return msgPanel->activeSelf() && msg->title ? msg->title->text() : std::string();
}

engine::Json InvitedFixture::LastBody(const std::string& function) const {
    auto sent = http->Requests(function);
    // Gives the newest request's body, or a default Json if none was sent.
    return sent.empty() ? engine::Json() : sent.back().body;
}

}  // namespace invited_test
