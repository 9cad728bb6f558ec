// Every screen the client registers, drawn offscreen as `--screen NAME --screenshot` draws it:
// the picture is written as a PNG and shows more than the empty frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "ClientScreens.h"
#include "engine/GameObject.h"
#include "engine/PngHeader.h"
#include "engine/Rect.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/sdl/FrameRenderer.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/sdl/ui/UiRenderPass.h"
#include "engine/text/FontSet.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRegistry.h"
#include "support/TempDir.h"

using namespace engine;
using namespace engine::ui;

namespace {

std::vector<std::string> ClientScreenNames() {
    game::ClientScreens::RegisterAll();
    std::vector<std::string> names = ScreenRegistry::Names();
    ScreenRegistry::Clear();
    return names;
}

class ScreenRenderTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        if (!text::FontSet::Default().loaded(text::FontSet::Arabic)) GTEST_SKIP() << "Noto fonts missing";
        game::ClientScreens::RegisterAll();
    }
};

TEST_P(ScreenRenderTest, IsWrittenToAPictureThatShowsIt) {
    Scene scene;
    ASSERT_TRUE(ScreenRegistry::Preview(scene, GetParam()));
    scene.Run(0.25f);
    OffscreenRenderer target(Screen::kReferenceWidth / 4, Screen::kReferenceHeight / 4);
    ASSERT_TRUE(target.ok()) << target.error();
    target.frame()->AddPass(std::make_shared<UiRenderPass>());
    ASSERT_TRUE(target.Render(scene));

    // Something besides the frame's clear colour: the corner pixel is the background. A row as
    // small as a marker covers fewer pixels than a screen: half of its own area is enough.
    int enough = 100;
    if (const ScreenTemplate* t = ScreenRegistry::Find(GetParam()); t && t->kind() == ScreenTemplate::Kind::Row) {
        GameObject* row = scene.Find("Preview/" + t->tree().name);
        ASSERT_NE(row, nullptr);
        Rect r = RectTransform::Of(row)->rect();
        enough = std::min(enough, static_cast<int>(r.width * r.height / 16 / 2));
    }
    Color corner = target.PixelAt(0, target.height() - 1);
    int other = 0;
    for (int y = 0; y < target.height(); ++y)
        for (int x = 0; x < target.width(); ++x)
            if (!(target.PixelAt(x, y) == corner)) ++other;
    EXPECT_GT(other, enough) << "the picture is empty";

    test::TempDir dir;
    std::string path = dir.File("screen.png");
    std::string error;
    ASSERT_TRUE(target.SavePng(path, &error)) << error;
    std::optional<PngHeader> png = PngHeader::ReadFile(path, &error);
    ASSERT_TRUE(png) << error;
    EXPECT_EQ(png->width, target.width());
    EXPECT_EQ(png->height, target.height());
}

INSTANTIATE_TEST_SUITE_P(Client, ScreenRenderTest, ::testing::ValuesIn(ClientScreenNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string id = info.param;
                             for (char& c : id)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return id;
                         });

}  // namespace
