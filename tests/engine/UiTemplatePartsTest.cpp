// The pieces screen declarations share: part paths joined from a prefix, and buttons wired to an
// action of a component of the built screen, which outlive neither the component nor a bad path.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/ScreenTemplate.h"
#include "engine/ui/TemplateParts.h"
#include "engine/ui/WidgetDecl.h"
#include "support/UiFixture.h"

using namespace engine;
using namespace engine::ui;
namespace w = engine::ui::widget;

namespace {

constexpr float kFrame = 1.0f / 60;

TEST(UiTemplatePartsTest, PathsJoinBelowAPrefixEitherSideMayBeEmpty) {
    struct Case {
        const char* prefix;
        const char* path;
        const char* joined;
    };
    for (const Case& c : {Case{"", "", ""}, Case{"", "txtTime", "txtTime"}, Case{"Band/parentTime", "", "Band/parentTime"},
                          Case{"Band/parentTime", "Clock/txtTime", "Band/parentTime/Clock/txtTime"}})
        EXPECT_EQ(parts::At(c.prefix, c.path), c.joined) << "\"" << c.prefix << "\" + \"" << c.path << "\"";
}

class Tally : public Behaviour {
public:
    void Add() { ++count; }
    int count = 0;
};

class UiTemplatePartsClickTest : public test::UiFixture {
protected:
    // A button root ("Card") holding a panel with its own Tally and, off the middle, a button "Plus".
    GameObject* Build(void (*wire)(GameObject& root)) {
        ScreenTemplate t("tally", ScreenTemplate::Kind::Row,
                         w::Button("Card").Size(400, 300).Children({
                             w::Rect("Panel").Stretch().Add<Tally>().Children({w::Button("Plus").Anchor({0.85f, 0.85f}).Size(80, 80)}),
                         }));
        t.Add<Tally>().OnBuilt(wire);
        ScreenRegistry::Register(t);
        GameObject* built = ScreenRegistry::Build("tally", root).root.get();
        scene.Step(kFrame);
        return built;
    }
    static Tally* PanelTally(GameObject* card) {
        return card->transform().Find("Panel")->gameObject()->GetComponent<Tally>();
    }
};

TEST_F(UiTemplatePartsClickTest, AButtonCallsTheActionOfTheComponentAtItsOwnerPath) {
    GameObject* card = Build([](GameObject& r) {
        parts::OnClick(r, "Panel/Plus", "Panel", &Tally::Add);
        parts::OnClick(r, "", "", &Tally::Add);  // the root is a button too
    });
    ASSERT_TRUE(ui.Click("Canvas/Card/Panel/Plus"));
    ASSERT_TRUE(ui.Click("Canvas/Card/Panel/Plus"));
    EXPECT_EQ(PanelTally(card)->count, 2);
    EXPECT_EQ(card->GetComponent<Tally>()->count, 0);
    ASSERT_TRUE(ui.Click("Canvas/Card"));
    EXPECT_EQ(card->GetComponent<Tally>()->count, 1);
}

TEST_F(UiTemplatePartsClickTest, AMissingButtonOrOwnerWiresNothingAndAGoneOwnerIsNotCalled) {
    GameObject* card = Build([](GameObject& r) {
        parts::OnClick(r, "Panel/Minus", "Panel", &Tally::Add);  // no such button
        parts::OnClick(r, "Panel/Plus", "Side", &Tally::Add);    // no such owner
        parts::OnClick(r, "Panel", "", &Tally::Add);             // not a button
        parts::OnClick(r, "Panel/Plus", "", &Tally::Add);
    });
    ASSERT_TRUE(ui.Click("Canvas/Card/Panel/Plus"));
    EXPECT_EQ(PanelTally(card)->count, 0);
    EXPECT_EQ(card->GetComponent<Tally>()->count, 1);

    Destroy(card->GetComponent<Tally>());
    scene.Step(kFrame);
    ASSERT_EQ(card->GetComponent<Tally>(), nullptr);
    EXPECT_TRUE(ui.Click("Canvas/Card/Panel/Plus"));  // the listener stays, the component is gone
    EXPECT_EQ(PanelTally(card)->count, 0);
}

}  // namespace
