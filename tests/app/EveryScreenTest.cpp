// Every screen, popup and row the client registers, one test each: it builds alone, headless,
// with no error logged, its bound parts are in the tree and its fields hold them, and its close
// control (where it has one) closes it after one step.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "ClientScreens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/PageStack.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/UiTester.h"
#include "engine/ui/WidgetDecl.h"
#include "support/LogCapture.h"

using namespace engine;
using namespace engine::ui;

namespace {

constexpr float kFrame = 1.0f / 60;

std::vector<std::string> ClientScreenNames() {
    game::ClientScreens::RegisterAll();
    std::vector<std::string> names = ScreenRegistry::Names();
    ScreenRegistry::Clear();
    return names;
}

// Builds the screen as --screen does and checks it; the screen's template must be registered.
void CheckScreen(const std::string& name) {
    const ScreenTemplate* t = ScreenRegistry::Find(name);
    ASSERT_NE(t, nullptr);
    test::LogCapture log;
    Scene scene;
    UiTester ui(scene);
    ASSERT_TRUE(ScreenRegistry::Preview(scene, name));
    scene.Step(kFrame);

    bool row = t->kind() == ScreenTemplate::Kind::Row;
    PageStack& stack = PageStack::Of(scene);
    GameObject* root = row ? scene.Find("Preview/" + t->tree().name) : stack.Instance(name);
    ASSERT_NE(root, nullptr) << log.Text();
    if (!row) {
        EXPECT_TRUE(stack.IsShown(name));
    }
    for (const std::string& path : t->boundPaths())
        EXPECT_TRUE(path.empty() || root->transform().Find(path)) << "part \"" << path << "\" is not in the tree";
    for (const std::string& problem : t->Verify(*root)) ADD_FAILURE() << problem;

    // A few frames, so the controller's Start and updates run too.
    for (int i = 0; i < 10; ++i) scene.Step(kFrame);
    EXPECT_EQ(log.Count(Log::Level::Error), 0u) << log.Text();
    EXPECT_TRUE(root->activeInHierarchy());

    if (!t->closePath().empty()) {
        ASSERT_TRUE(ui.Click(root->name() + "/" + t->closePath())) << "the close control cannot be clicked";
        scene.Step(kFrame);
        EXPECT_FALSE(root->activeInHierarchy()) << "the close control did not close the screen";
        if (!row) {
            EXPECT_FALSE(stack.Contains(name));
        }
    }
    EXPECT_EQ(log.Count(Log::Level::Error), 0u) << log.Text();
}

class EveryScreenTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override { game::ClientScreens::RegisterAll(); }
};

TEST_P(EveryScreenTest, BuildsAloneWithItsPartsBoundAndClosesByItsCloseControl) { CheckScreen(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Client, EveryScreenTest, ::testing::ValuesIn(ClientScreenNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string id = info.param;
                             for (char& c : id)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return id;
                         });

// The check itself on a popup with a close control, since the client's list may have none.
TEST(EveryScreenCheckTest, ClosesAPopupThroughItsCloseControl) {
    namespace w = engine::ui::widget;
    ScreenTemplate popup("check-popup", ScreenTemplate::Kind::Popup,
                         w::Image("Popup").Size(600, 400).Children({w::Button("Close").Text("x")}));
    popup.Close("Close");
    ScreenRegistry::Register(popup);
    CheckScreen("check-popup");
}

}  // namespace
