// The hub's fields filled from built screens: a template that publishes into a field of UiCtrl
// leaves the built screen's controller (or its root) there, and builds quietly without a hub.
#include <gtest/gtest.h>

#include "cards/WindowLevelUP.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/WidgetDecl.h"
#include "shell/UiCtrl.h"
#include "support/LogCapture.h"
#include "support/UiFixture.h"

using namespace engine::ui;
namespace w = engine::ui::widget;

namespace {

class UiCtrlPublishTest : public test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        ScreenTemplate levelUp("level-up", ScreenTemplate::Kind::Popup,
                               w::Image("WindowLevelUP").Hidden().Children({w::Label("txtLvl"), w::Label("txtPrize")}));
        levelUp.Add<game::WindowLevelUP>()
            .Bind(&game::WindowLevelUP::txtLvl, "txtLvl")
            .Bind(&game::WindowLevelUP::txtPrize, "txtPrize")
            .OnBuilt(game::UiCtrl::Publish(&game::UiCtrl::windowLevelUP))
            .OnBuilt(game::UiCtrl::Publish(&game::UiCtrl::loading));
        ScreenRegistry::Register(levelUp);
    }
};

TEST_F(UiCtrlPublishTest, TheBuiltScreenFillsTheHubsField) {
    auto* hub = scene.CreateObject("UiCtrl")->AddComponent<game::UiCtrl>();
    ScreenInstance built = ScreenRegistry::Build("level-up", root);
    ASSERT_TRUE(built.ok());
    EXPECT_EQ(hub->windowLevelUP.get(), built.Get<game::WindowLevelUP>());
    EXPECT_EQ(hub->loading.get(), built.root.get());
    // The hub's opener reaches the hidden page through its field.
    game::UiCtrl::ins->windowLevelUP->Init(7, 1500);
    EXPECT_TRUE(built.root->activeSelf());
    EXPECT_EQ(game::UiCtrl::ins->windowLevelUP->txtLvl->text(), "7");
}

TEST_F(UiCtrlPublishTest, WithoutAHubTheScreenBuildsQuietly) {
    test::LogCapture log;
    ScreenInstance built = ScreenRegistry::Build("level-up", root);
    EXPECT_TRUE(built.ok());
    EXPECT_EQ(log.Count(engine::Log::Level::Error), 0u);
}

}  // namespace
