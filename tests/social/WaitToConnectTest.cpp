// The connection overlay and the placeholder match controller around the match client.
#include "social/WaitToConnect.h"

#include <gtest/gtest.h>

#include "engine/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "social/GamePlayCtrl.h"
#include "social/RealTimeManager.h"
#include "social/SocialSocketFixture.h"
#include "social/SocialTemplates.h"

using namespace game;

namespace {

// Checks two users of the match client: an overlay that hides when the connection comes up, and a
// controller whose calls send nothing. The fixture starts the client first and keeps its scripted
// socket, through which a test connects and disconnects as the server would. The overlay reacts
// through the client's connection callback, so a Frame must follow each socket event before its
// visibility is checked.
class WaitToConnectTest : public social_test::SocialSocketFixture {
protected:
    void SetUp() override {
        SocialSocketFixture::SetUp();
        manager = scene->CreateObject("RealTimeManager")->AddComponent<RealTimeManager>();
        Frame();
        match = sockets.Last().get();
    }

    RealTimeManager* manager = nullptr;
    test::ScriptedSocket* match = nullptr;
};

}  // namespace

TEST_F(WaitToConnectTest, TheRegisteredOverlayCoversTheScreenUntilEachConnection) {
    SocialTemplates::Register();
    const engine::Prefab* overlayTemplate = engine::Prefab::Find("WaitToConnect");
    ASSERT_NE(overlayTemplate, nullptr);
    int earlier = 0;
    // This callback is set before the overlay exists, so the overlay has to keep it when it adds
    // its own reaction to the connection.
    manager->OnConnected_callback = [&] { ++earlier; };

    engine::GameObject* overlay = overlayTemplate->Instantiate();
    ASSERT_NE(overlay->GetComponent<WaitToConnect>(), nullptr);
    EXPECT_EQ(overlay->GetComponent<engine::ui::Canvas>()->sortingOrder(), SocialTemplates::kWaitToConnectLayer);
    auto* caption = scene->Find("WaitToConnect/Panel/txtConnecting");
    ASSERT_NE(caption, nullptr);
    EXPECT_FALSE(caption->GetComponent<engine::ui::Label>()->text().empty());
    // A frame without a connection must leave the overlay visible.
    Frame();
    EXPECT_TRUE(overlay->activeSelf());

    match->ServerConnect();
    Frame();
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_EQ(earlier, 1);  // what was hooked before still runs

    // Shown again, it hides again at the next connection.
    overlay->SetActive(true);
    match->ServerDisconnect();
    match->ServerConnect();
    // One Frame handles both the disconnect and the new connect. The overlay's reaction is still
    // hooked after its first hiding.
    Frame();
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_EQ(earlier, 2);
}

TEST_F(WaitToConnectTest, ThePlaceholderMatchControllerFindsTheMatchClientAndDoesNothing) {
    auto* ctrl = scene->CreateObject("GamePlayCtrl")->AddComponent<GamePlayCtrl>();
    Frame();
    EXPECT_EQ(GamePlayCtrl::Instance, ctrl);
    EXPECT_EQ(ctrl->realTimeManager.get(), manager);
    // Comparing the total number of emits catches a send under whatever event name.
    const size_t before = match->AllEmitted().size();
    ctrl->matchRequest();
    ctrl->imReady();
    ctrl->cancelMatchMaking();
    ctrl->matchEvent(engine::Json::MakeObject());
    EXPECT_EQ(match->AllEmitted().size(), before);
}
