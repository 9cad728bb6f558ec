// The theme colour table and the settings page's slide switch.
#include <gtest/gtest.h>

#include "battle/actors/EffectType.h"
#include "data/EnumText.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "shell/Data_Color.h"
#include "shell/SlideBtnController.h"
#include "support/LogCapture.h"

using namespace game;

namespace {

TEST(ThemeColoursTest, TheFirstEntryOfAKeyCountsInAnyCaseAndUnknownKeysAreWhite) {
    auto json = engine::Json::Parse(R"({"data": [
        {"key": "Background", "Color": {"r": 10, "g": 20, "b": 30, "a": 40}},
        {"key": "background", "Color": {"r": 99, "g": 99, "b": 99, "a": 99}},
        "not an entry",
        {"key": "Loud", "Color": {"r": 300, "g": -5, "b": "x"}}]})");
    ASSERT_TRUE(json);
    Data_Color table{JsonNode(*json)};
    ASSERT_EQ(table.data.size(), 3u);
    EXPECT_EQ(table.GetColor("BACKGROUND"), (Color32{10, 20, 30, 40}));
    EXPECT_EQ(table.GetColor("loud"), (Color32{255, 0, 0, 255})) << "clamped; unreadable 0; missing 255";
    EXPECT_EQ(table.GetColor("missing"), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(Data_Color{}.GetColor("background"), (Color32{}));
}

TEST(ThemeColoursTest, TheShippedTableColoursEveryLightningFlash) {
    test::LogCapture log;
    auto table = Data_Color::LoadShipped();
    for (EffectType kind : {EffectType::Tesla, EffectType::LightningMage}) {
        std::string key = "EffectLight_" + EnumText::Name(kind);
        Color32 white;
        bool found = false;
        for (const BaseColor& entry : table->data) found = found || entry.key == key;
        EXPECT_TRUE(found) << key;
        EXPECT_NE(table->GetColor(key), white) << key;
    }
    EXPECT_EQ(log.Count(engine::Log::Level::Error), 0u) << log.Text();
}

TEST(SlideSwitchTest, ShowsItsStateAtOnceOrSlidesThere) {
    engine::Scene scene;
    engine::GameObject* o = scene.CreateObject("Switch");
    auto* back = o->AddComponent<engine::ui::Image>();
    auto* knob = engine::GameObject::Create("Knob", &o->transform())->AddComponent<engine::ui::Image>();
    auto* slide = o->AddComponent<SlideBtnController>();
    slide->active = {0, 1, 0, 1};
    slide->deactive = {1, 0, 0, 1};
    slide->isSlided = true;
    slide->SetDeffult();
    EXPECT_EQ(slide->slid.get(), knob);
    EXPECT_EQ(slide->background.get(), back);
    EXPECT_FLOAT_EQ(knob->transform().localPosition().x, -30);
    EXPECT_EQ(back->color(), slide->deactive);

    slide->isSlided = false;
    slide->Refresh();
    scene.Run(0.05f, 1.0f / 60);
    EXPECT_LT(knob->transform().localPosition().x, 30) << "moving";
    scene.Run(0.15f, 1.0f / 60);
    EXPECT_FLOAT_EQ(knob->transform().localPosition().x, 30);
    EXPECT_EQ(back->color(), slide->active);
}

}  // namespace
