// The theme colour table, themed panels and the settings page's slide switch.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "battle/actors/EffectType.h"
#include "data/EnumText.h"
#include "data/Rarity.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "shell/ColorCtrl.h"
#include "shell/Data_Color.h"
#include "shell/SetTheme.h"
#include "shell/SlideBtnController.h"
#include "support/JsonText.h"
#include "support/LogCapture.h"

using namespace game;

namespace {

// Covers the way from a colour table to painted images, and a switch with two colours of its own.
// The table tests parse a small sample and then the shipped data, looking keys up by name. The
// SetTheme tests put a table into the scene through ColorCtrl and enable a panel, which paints it
// and its inner panel; the order of adding the table, filling the fields and enabling decides
// which colours are used. The slide switch works without a table.
TEST(ThemeColoursTest, TheFirstEntryOfAKeyCountsInAnyCaseAndUnknownKeysAreWhite) {
    auto json = engine::Json::Parse(R"({"data": [
        {"key": "Background", "Color": {"r": 10, "g": 20, "b": 30, "a": 40}},
        {"key": "background", "Color": {"r": 99, "g": 99, "b": 99, "a": 99}},
        "not an entry",
        {"key": "Loud", "Color": {"r": 300, "g": -5, "b": "x"}}]})");
    ASSERT_TRUE(json);
    Data_Color table{JsonNode(*json)};
    // Only the plain string is dropped. The second "background" is stored like the others, but the
    // lookup stops at the first match and so never returns its 99s.
    ASSERT_EQ(table.data.size(), 3u);
    EXPECT_EQ(table.GetColor("BACKGROUND"), (Color32{10, 20, 30, 40}));
    EXPECT_EQ(table.GetColor("loud"), (Color32{255, 0, 0, 255})) << "clamped; unreadable 0; missing 255";
    EXPECT_EQ(table.GetColor("missing"), (Color32{255, 255, 255, 255}));
    // A table without entries gives the default Color32, which the next test uses as its white.
    EXPECT_EQ(Data_Color{}.GetColor("background"), (Color32{}));
}

TEST(ThemeColoursTest, TheShippedTableColoursEveryLightningFlash) {
    test::LogCapture log;
    auto table = Data_Color::LoadShipped();
    for (EffectType kind : {EffectType::Tesla, EffectType::LightningMage}) {
        std::string key = "EffectLight_" + EnumText::Name(kind);
        Color32 white;
        bool found = false;
        // The entry is searched for directly because GetColor answers white for an unknown key,
        // which would hide a missing row. The colour check after it then rules out a row that is
        // itself white.
        for (const BaseColor& entry : table->data) found = found || entry.key == key;
        EXPECT_TRUE(found) << key;
        EXPECT_NE(table->GetColor(key), white) << key;
    }
    // The capture began before the table was loaded, so errors from loading count as well.
    EXPECT_EQ(log.Count(engine::Log::Level::Error), 0u) << log.Text();
}

TEST(ThemeColoursTest, TheShippedTableHoldsEveryKeyTheGameLooksUpInAnyCase) {
    test::LogCapture log;
    auto table = Data_Color::LoadShipped();
    std::vector<std::string> keys = {"background", "onbackground", "OnBackgroundFixed", "OnBackgroundUpgrade",
                                     "OnBackgroundUpgradeCardLvl", "Taked_SocialNetwork_True",
                                     "Taked_SocialNetwork_False"};
    for (Rarity rarity : {Rarity::common, Rarity::rare, Rarity::epic, Rarity::Legendary}) {
        // Built from the enum's names, so renaming a rarity without its rows in the table fails
        // here.
        keys.push_back("BackGroundLevelUnit" + EnumText::Name(rarity));
        keys.push_back("UnitFrame" + EnumText::Name(rarity));
    }
    for (EffectType kind : {EffectType::Tesla, EffectType::LightningMage}) keys.push_back("EffectLight_" + EnumText::Name(kind));
    for (const std::string& key : keys) {
        std::string lower, upper;
        for (char c : key) {
            // The cast matters: std::tolower and std::toupper are undefined for negative values,
            // which a plain char may hold.
            lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        bool found = false;
        // Asked with the lower-case form although many of the keys are mixed case, so a match also
        // shows that IsCheck ignores case.
        for (const BaseColor& entry : table->data) found = found || entry.IsCheck(lower);
        EXPECT_TRUE(found) << key;
        EXPECT_EQ(table->GetColor(upper), table->GetColor(lower)) << key;
    }
    // Frames of different rarities tell apart.
    EXPECT_NE(table->GetColor("unitframelegendary"), table->GetColor("UnitFrameEpic"));
    EXPECT_EQ(log.Count(engine::Log::Level::Error), 0u) << log.Text();
}

// A panel with its inner panel under a scene colour table.
class SetThemeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only prepared here. Each test decides when a ColorCtrl receives the table, since that
        // moment is part of what is tested.
        colours = std::make_shared<Data_Color>(JsonNode(test::Parse(R"({"data": [
            {"key": "Background", "Color": {"r": 10, "g": 20, "b": 30, "a": 255}},
            {"key": "OnBackground", "Color": {"r": 40, "g": 50, "b": 60, "a": 255}}]})")));
    }
    engine::ui::Image* Panel(engine::ui::Image** inner) {
        engine::GameObject* o = scene.CreateObject("Panel");
        auto* image = o->AddComponent<engine::ui::Image>();
        // SetTheme takes this child's image as the inner panel when none has been given to it.
        engine::GameObject* child = engine::GameObject::Create("OnBackground", &o->transform());
        *inner = child->AddComponent<engine::ui::Image>();
        return image;
    }
    static engine::Color Of(Color32 c) { return c.ToColor(); }

    engine::Scene scene;
    std::shared_ptr<Data_Color> colours;
};

TEST_F(SetThemeTest, PaintsThePanelAndTheInnerPanelAndKeepsTheColoursOfItsFirstEnable) {
    auto* ctrl = scene.CreateObject("ColorCtrl")->AddComponent<ColorCtrl>();
    ctrl->data = colours;
    engine::ui::Image* inner = nullptr;
    engine::ui::Image* panel = Panel(&inner);
    // The panel is active, so adding the component enables and paints at once. The ColorCtrl and
    // its table must therefore be in the scene already.
    auto* theme = panel->gameObject()->AddComponent<SetTheme>();
    EXPECT_EQ(theme->background.get(), panel);
    EXPECT_EQ(theme->onBackground.get(), inner);
    EXPECT_EQ(theme->colorCtrl.get(), ctrl);
    EXPECT_EQ(panel->color(), Of({10, 20, 30, 255}));
    EXPECT_EQ(inner->color(), Of({40, 50, 60, 255}));

    // The table is swapped and the panel painted red, so the three possible results differ: red if
    // nothing is painted, white if the colour is looked up again, and the first colour if it was
    // kept.
    ctrl->data = std::make_shared<Data_Color>();  // every key white from now on
    panel->SetColor(engine::Color::red());
    panel->gameObject()->SetActive(false);
    panel->gameObject()->SetActive(true);
    EXPECT_EQ(panel->color(), Of({10, 20, 30, 255})) << "painted again with the kept colour";
}

TEST_F(SetThemeTest, GivenImagesAndColoursAreUsedAndWithoutATableNothingIsPainted) {
    test::LogCapture log;
    engine::ui::Image* inner = nullptr;
    engine::ui::Image* panel = Panel(&inner);
    engine::GameObject* other = scene.CreateObject("Other");
    auto* otherImage = other->AddComponent<engine::ui::Image>();
    // Switched off so that the fields below are filled before the component is first enabled;
    // otherwise it would choose its own inner image.
    panel->gameObject()->SetActive(false);
    auto* theme = panel->gameObject()->AddComponent<SetTheme>();
    theme->onBackground = otherImage;
    theme->colorBackground = Color32{1, 2, 3, 4};
    panel->gameObject()->SetActive(true);
    EXPECT_EQ(panel->color(), Of({1, 2, 3, 4}));
    EXPECT_EQ(inner->color(), engine::Color::white()) << "not the given inner image";
    EXPECT_EQ(otherImage->color(), engine::Color::white()) << "no table: its colour is not fixed";
    // The colour stays unset rather than being fixed to some fallback, which lets a later enable
    // look it up again.
    EXPECT_FALSE(theme->colorOnBackground);
    EXPECT_TRUE(log.Contains("no theme colours")) << log.Text();

    scene.CreateObject("ColorCtrl")->AddComponent<ColorCtrl>()->data = colours;
    panel->gameObject()->SetActive(false);
    panel->gameObject()->SetActive(true);
    // The missing colour is now found in the table, while the panel keeps its given {1, 2, 3, 4}
    // and not the table's {10, 20, 30}.
    EXPECT_EQ(otherImage->color(), Of({40, 50, 60, 255}));
    EXPECT_EQ(panel->color(), Of({1, 2, 3, 4}));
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
    // Places the knob without any motion. With isSlided true it rests at x = -30 in the deactive
    // colour; false is the other end, x = 30 in the active one.
    slide->SetDeffult();
    // Neither image was assigned by the test; the component found the knob among its children and
    // the background on its own object.
    EXPECT_EQ(slide->slid.get(), knob);
    EXPECT_EQ(slide->background.get(), back);
    EXPECT_FLOAT_EQ(knob->transform().localPosition().x, -30);
    EXPECT_EQ(back->color(), slide->deactive);

    slide->isSlided = false;
    // Starts a slide from -30 to 30 instead of a jump: after 0.05 s the knob is still short of the
    // end, and after 0.2 s in all it has arrived.
    slide->Refresh();
    scene.Run(0.05f, 1.0f / 60);
    EXPECT_LT(knob->transform().localPosition().x, 30) << "moving";
    scene.Run(0.15f, 1.0f / 60);
    EXPECT_FLOAT_EQ(knob->transform().localPosition().x, 30);
    EXPECT_EQ(back->color(), slide->active);
}

}  // namespace
